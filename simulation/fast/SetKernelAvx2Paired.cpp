// The AVX2 kernel for short sets: the win side and the loss side of each counter share one 32-bit
// lane, one in each 16-bit half, so one subtraction of a game's side mask counts the game on
// whichever side it fell, and one maximum serves both longest streaks. Where no match is shorter
// than two games, the games also go in pairs, and the ends of matches are acted on once per pair.
// The 16 lanes are played as two halves of 8, one after the other.
#include "simulation/fast/Avx2Lanes.h"
#include "simulation/fast/SetKernelsAvx2.h"

namespace fast {

namespace {

using namespace avx2;

// Pairs of counts hold the win side in the low half and the loss side in the high half, except
// the sweeps, which are counted in the half of the side that lost the match. The match's pair
// starts each side at 0x8000 minus its target, so that a side's top bit is set once it reaches
// its target. The games of the set include those of the match in progress. Masks are all ones
// in the lanes, or the halves, where they hold.
struct Registers {
    __m256i random, match, games, gameStreaks, longestGameStreaks;
    __m256i matches, sweeps, matchStreaks, longestMatchStreaks;
};

struct Constants {
    GameDraw draw;
    __m256i matchAtStart, lossHalf, lowHalf, oneInEachHalf, matchesPerSet, zero;
};

FAST_AVX2 inline Constants MakeConstants(const SetLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm256_set1_epi32((0x8000 - rules.winTarget) | (0x8000 - rules.lossTarget) << 16),
            _mm256_set1_epi32(static_cast<int>(0xFFFF0000u)),
            _mm256_set1_epi32(0x0000FFFF),
            _mm256_set1_epi32(0x00010001),
            _mm256_set1_epi32(rules.matchesPerSet),
            _mm256_setzero_si256()};
}

FAST_AVX2 inline __m256i Pair(__m256i low, __m256i high) {
    return _mm256_or_si256(low, _mm256_slli_epi32(high, 16));
}

FAST_AVX2 inline __m256i Pair(const int32_t* low, const int32_t* high) {
    return Pair(Load(low), Load(high));
}

FAST_AVX2 inline __m256i Low(const Constants& k, __m256i pair) {
    return _mm256_and_si256(pair, k.lowHalf);
}

FAST_AVX2 inline __m256i High(__m256i pair) {
    return _mm256_srli_epi32(pair, 16);
}

FAST_AVX2 inline Registers LoadHalf(const Constants& k, const SetLaneState& s, int first) {
    const __m256i matchGames = Pair(s.matchWins + first, s.matchLosses + first);
    const __m256i matchesWon = Load(s.matchesWon + first);
    return {LoadRandom(s.random + first),
            _mm256_add_epi32(k.matchAtStart, matchGames),
            _mm256_add_epi32(Pair(s.gamesWon + first, s.gamesLost + first), matchGames),
            Pair(s.gameWinStreak + first, s.gameLossStreak + first),
            Pair(s.longestGameWin + first, s.longestGameLoss + first),
            Pair(matchesWon, _mm256_sub_epi32(Load(s.matchesPlayed + first), matchesWon)),
            Pair(s.sweepsLost + first, s.sweepsWon + first),
            Pair(s.matchWinStreak + first, s.matchLossStreak + first),
            Pair(s.longestMatchWin + first, s.longestMatchLoss + first)};
}

// Stores the low and the high half of each lane of a pair in two rows.
FAST_AVX2 inline void StorePair(const Constants& k, int32_t* low, int32_t* high, __m256i pair) {
    Store(low, Low(k, pair));
    Store(high, High(pair));
}

FAST_AVX2 inline void StoreHalf(const Constants& k, SetLaneState& s, int first,
                                const Registers& r) {
    const __m256i matchGames = _mm256_sub_epi32(r.match, k.matchAtStart);
    StoreRandom(s.random + first, r.random);
    StorePair(k, s.matchWins + first, s.matchLosses + first, matchGames);
    StorePair(k, s.gamesWon + first, s.gamesLost + first, _mm256_sub_epi32(r.games, matchGames));
    StorePair(k, s.gameWinStreak + first, s.gameLossStreak + first, r.gameStreaks);
    StorePair(k, s.longestGameWin + first, s.longestGameLoss + first, r.longestGameStreaks);
    Store(s.matchesWon + first, Low(k, r.matches));
    Store(s.matchesPlayed + first, _mm256_add_epi32(Low(k, r.matches), High(r.matches)));
    StorePair(k, s.sweepsLost + first, s.sweepsWon + first, r.sweeps);
    StorePair(k, s.matchWinStreak + first, s.matchLossStreak + first, r.matchStreaks);
    StorePair(k, s.longestMatchWin + first, s.longestMatchLoss + first, r.longestMatchStreaks);
}

// The half of each lane on the side the game fell: the win half where the draw won.
FAST_AVX2 inline __m256i GameSide(const Constants& k, __m256i won) {
    return _mm256_xor_si256(won, k.lossHalf);
}

// Counts a game on its side everywhere but in the match; subtracting a mask adds one.
FAST_AVX2 inline void CountGame(Registers& r, __m256i side) {
    r.games = _mm256_sub_epi16(r.games, side);
    r.gameStreaks = _mm256_and_si256(_mm256_sub_epi16(r.gameStreaks, side), side);
}

FAST_AVX2 inline void KeepLongestGameStreaks(Registers& r) {
    r.longestGameStreaks = _mm256_max_epu16(r.longestGameStreaks, r.gameStreaks);
}

// Counts the matches that ended at the counts atEnd (a match's pair at its end); the lanes where
// none ended.
FAST_AVX2 inline __m256i CountMatches(const Constants& k, Registers& r, __m256i atEnd) {
    const __m256i reached = _mm256_srai_epi16(atEnd, 15); // the winner's half
    const __m256i notEnded = _mm256_cmpeq_epi32(reached, k.zero);
    // All ones but in the loser's half of a lane whose match ended.
    const __m256i kept = _mm256_xor_si256(reached, notEnded);
    // The loser still at its start: the winner took the match without losing a game.
    const __m256i swept = _mm256_andnot_si256(kept, _mm256_cmpeq_epi16(atEnd, k.matchAtStart));
    r.matches = _mm256_sub_epi16(r.matches, reached);
    r.sweeps = _mm256_sub_epi16(r.sweeps, swept);
    r.matchStreaks = _mm256_and_si256(kept, _mm256_sub_epi16(r.matchStreaks, reached));
    r.longestMatchStreaks = _mm256_max_epu16(r.longestMatchStreaks, r.matchStreaks);
    return notEnded;
}

// A set ends with its last match, and its counts are cleared at once, so its match count reaches
// the set's matches only in the step its last match ended.
FAST_AVX2 inline __m256i SetsEnded(const Constants& k, const Registers& r) {
    return _mm256_cmpeq_epi32(_mm256_madd_epi16(r.matches, k.oneInEachHalf), k.matchesPerSet);
}

FAST_AVX2 inline bool AnySetsLeft(const Constants& k, const int32_t* setsLeftRow) {
    return LaneBits(_mm256_cmpgt_epi32(Load(setsLeftRow), k.zero)) != 0;
}

struct HalfOutput {
    int firstLane;
    int32_t* setsLeft;
    SetLaneOutput& log;
};

// Logs the finished sets of the lanes still within their quota, with longestGameStreaks as their
// longest game streaks, and clears the counters of every lane whose set ended.
[[gnu::always_inline]] FAST_AVX2 inline void FinishSets(const Constants& k, Registers& r,
                                                        __m256i setEnded,
                                                        __m256i longestGameStreaks,
                                                        const HalfOutput& out) {
    const __m256i setsLeft = Load(out.setsLeft);
    const __m256i kept = _mm256_and_si256(setEnded, _mm256_cmpgt_epi32(setsLeft, k.zero));
    uint32_t rows[5][kHalf];
    StoreRows(rows, r.games, r.matches, r.sweeps, longestGameStreaks, r.longestMatchStreaks);
    ForEachLane(LaneBits(kept), [&](int lane) {
        const auto low = [&](int row) { return static_cast<int32_t>(rows[row][lane] & 0xFFFF); };
        const auto high = [&](int row) { return static_cast<int32_t>(rows[row][lane] >> 16); };
        out.log.Append(out.firstLane + lane, {low(0), high(0), low(1), high(1), high(2), low(2),
                                              low(3), high(3), low(4), high(4)});
    });
    Store(out.setsLeft, _mm256_add_epi32(setsLeft, kept));
    // One by one: a loop over their addresses would keep every register in memory.
    r.games = _mm256_andnot_si256(setEnded, r.games);
    r.gameStreaks = _mm256_andnot_si256(setEnded, r.gameStreaks);
    r.longestGameStreaks = _mm256_andnot_si256(setEnded, r.longestGameStreaks);
    r.matches = _mm256_andnot_si256(setEnded, r.matches);
    r.sweeps = _mm256_andnot_si256(setEnded, r.sweeps);
    r.matchStreaks = _mm256_andnot_si256(setEnded, r.matchStreaks);
    r.longestMatchStreaks = _mm256_andnot_si256(setEnded, r.longestMatchStreaks);
}

// Plays single games from `step` on; returns the step it stopped at.
FAST_AVX2 inline uint32_t PlayGames(const Constants& k, Registers& r, const HalfOutput& out,
                                    uint32_t step, uint32_t maxSteps) {
    while (step < maxSteps) {
        ++step;
        const __m256i side = GameSide(k, DrawWins(k.draw, r.random));
        r.match = _mm256_sub_epi16(r.match, side);
        CountGame(r, side);
        KeepLongestGameStreaks(r);
        const __m256i notEnded = CountMatches(k, r, r.match);
        r.match = _mm256_blendv_epi8(k.matchAtStart, r.match, notEnded);
        const __m256i setEnded = SetsEnded(k, r);
        if (__builtin_expect(!_mm256_testz_si256(setEnded, setEnded), 0)) {
            FinishSets(k, r, setEnded, r.longestGameStreaks, out);
            if (!AnySetsLeft(k, out.setsLeft)) {
                break;
            }
        }
    }
    return step;
}

// Where no match can end in fewer than two games, the games go in pairs: a lane ends at most one
// match in a pair, so match ends are looked for, and match results counted, once per pair.
FAST_AVX2 inline bool MatchesLastTwoGames(const SetLaneRules& rules) {
    return rules.winTarget >= 2 && rules.lossTarget >= 2;
}

// A lane whose set ended with the first game of a pair has played the second game into it: that
// game is the first of the lane's next set. The finished set is logged without it (its longest
// game streaks do not count it yet), and the next set starts with it.
[[gnu::always_inline]] FAST_AVX2 inline void
FinishSetsOfPair(const Constants& k, Registers& r, __m256i setEnded, __m256i notEndedFirst,
                 __m256i secondSide, const HalfOutput& out) {
    const __m256i endedFirst = _mm256_andnot_si256(notEndedFirst, setEnded);
    const __m256i secondGame = _mm256_and_si256(secondSide, endedFirst);
    r.games = _mm256_add_epi16(r.games, secondGame);
    const __m256i longestAtEnd =
        _mm256_max_epu16(r.longestGameStreaks, _mm256_andnot_si256(endedFirst, r.gameStreaks));
    FinishSets(k, r, setEnded, longestAtEnd, out);
    r.games = _mm256_sub_epi16(r.games, secondGame);
    r.gameStreaks = _mm256_sub_epi16(r.gameStreaks, secondGame);
}

// Plays up to `pairs` pairs of games; returns the games played. The longest game streaks take in
// the second game of a pair only once the pair's sets are finished.
FAST_AVX2 inline uint32_t PlayGamePairs(const Constants& k, Registers& r, const HalfOutput& out,
                                        uint32_t pairs) {
    uint32_t pair = 0;
    while (pair < pairs) {
        ++pair;
        const __m256i firstSide = GameSide(k, Wins(k.draw, Advance(k.draw.one, r.random)));
        r.random = Advance(k.draw.two, r.random);
        const __m256i secondSide = GameSide(k, Wins(k.draw, r.random));
        const __m256i afterFirst = _mm256_sub_epi16(r.match, firstSide);
        r.match = _mm256_sub_epi16(afterFirst, secondSide);
        CountGame(r, firstSide);
        KeepLongestGameStreaks(r);
        CountGame(r, secondSide);

        const __m256i notEndedFirst = _mm256_cmpeq_epi32(_mm256_srai_epi16(afterFirst, 15), k.zero);
        const __m256i atEnd = _mm256_blendv_epi8(afterFirst, r.match, notEndedFirst);
        const __m256i notEnded = CountMatches(k, r, atEnd);
        // A match that ended with the first game has the second one counted into the next.
        const __m256i restart =
            _mm256_sub_epi16(k.matchAtStart, _mm256_andnot_si256(notEndedFirst, secondSide));
        r.match = _mm256_blendv_epi8(restart, r.match, notEnded);
        const __m256i setEnded = SetsEnded(k, r);
        if (__builtin_expect(!_mm256_testz_si256(setEnded, setEnded), 0)) {
            FinishSetsOfPair(k, r, setEnded, notEndedFirst, secondSide, out);
            if (!AnySetsLeft(k, out.setsLeft)) {
                KeepLongestGameStreaks(r);
                break;
            }
        }
        KeepLongestGameStreaks(r);
    }
    return 2 * pair;
}

FAST_AVX2 uint32_t PlayHalf(const SetLaneRules& rules, SetLaneState& state, SetLaneOutput& log,
                            int firstLane, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    const HalfOutput out{firstLane, state.setsLeft + firstLane, log};
    Registers r = LoadHalf(k, state, firstLane);
    uint32_t step = 0;
    if (MatchesLastTwoGames(rules)) {
        step = PlayGamePairs(k, r, out, maxSteps / 2);
    }
    if (AnySetsLeft(k, out.setsLeft)) {
        step = PlayGames(k, r, out, step, maxSteps);
    }
    StoreHalf(k, state, firstLane, r);
    return step;
}

} // namespace

FAST_AVX2 uint32_t PlaySetLanesAvx2Paired(const SetLaneRules& rules, SetLaneState& state,
                                          SetLaneOutput& output, uint32_t maxSteps) {
    return PlayHalves(PlayHalf, rules, state, output, maxSteps);
}

} // namespace fast
