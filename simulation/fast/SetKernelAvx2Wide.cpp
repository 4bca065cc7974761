// The AVX2 kernel for any set: every counter in a 32-bit lane, every game of every lane played
// with vector operations on masks, the end of a set included. The 16 lanes are played as two
// halves of 8, one after the other.
#include "simulation/fast/Avx2Lanes.h"
#include "simulation/fast/SetKernelsAvx2.h"

namespace fast {

namespace {

using namespace avx2;

// The match in progress is counted down: the wins still needed and the losses still allowed,
// each minus one, so that a side reaching its target turns its count negative. The games of the
// set include those of the match in progress. Masks are all ones in the lanes where they hold.
struct Registers {
    __m256i random, winsNeeded, lossesLeft, gamesWon, gamesLost, matchesWon;
    __m256i matchesLost, sweepsWon, sweepsLost, gameWinStreak, gameLossStreak, longestGameWin;
    __m256i longestGameLoss, matchWinStreak, matchLossStreak, longestMatchWin, longestMatchLoss;
};

struct Constants {
    GameDraw draw;
    __m256i winsNeededAtStart, lossesLeftAtStart, matchesPerSet, zero;
};

FAST_AVX2 inline Constants MakeConstants(const SetLaneRules& rules) {
    return {MakeGameDraw(rules.threshold), _mm256_set1_epi32(rules.winTarget - 1),
            _mm256_set1_epi32(rules.lossTarget - 1), _mm256_set1_epi32(rules.matchesPerSet),
            _mm256_setzero_si256()};
}

FAST_AVX2 inline Registers LoadHalf(const Constants& k, const SetLaneState& s, int first) {
    const __m256i matchWins = Load(s.matchWins + first);
    const __m256i matchLosses = Load(s.matchLosses + first);
    const __m256i matchesWon = Load(s.matchesWon + first);
    return {LoadRandom(s.random + first),
            _mm256_sub_epi32(k.winsNeededAtStart, matchWins),
            _mm256_sub_epi32(k.lossesLeftAtStart, matchLosses),
            _mm256_add_epi32(Load(s.gamesWon + first), matchWins),
            _mm256_add_epi32(Load(s.gamesLost + first), matchLosses),
            matchesWon,
            _mm256_sub_epi32(Load(s.matchesPlayed + first), matchesWon),
            Load(s.sweepsWon + first),
            Load(s.sweepsLost + first),
            Load(s.gameWinStreak + first),
            Load(s.gameLossStreak + first),
            Load(s.longestGameWin + first),
            Load(s.longestGameLoss + first),
            Load(s.matchWinStreak + first),
            Load(s.matchLossStreak + first),
            Load(s.longestMatchWin + first),
            Load(s.longestMatchLoss + first)};
}

FAST_AVX2 inline void StoreHalf(const Constants& k, SetLaneState& s, int first,
                                const Registers& r) {
    const __m256i matchWins = _mm256_sub_epi32(k.winsNeededAtStart, r.winsNeeded);
    const __m256i matchLosses = _mm256_sub_epi32(k.lossesLeftAtStart, r.lossesLeft);
    StoreRandom(s.random + first, r.random);
    Store(s.matchWins + first, matchWins);
    Store(s.matchLosses + first, matchLosses);
    Store(s.gamesWon + first, _mm256_sub_epi32(r.gamesWon, matchWins));
    Store(s.gamesLost + first, _mm256_sub_epi32(r.gamesLost, matchLosses));
    Store(s.matchesWon + first, r.matchesWon);
    Store(s.matchesPlayed + first, _mm256_add_epi32(r.matchesWon, r.matchesLost));
    Store(s.sweepsWon + first, r.sweepsWon);
    Store(s.sweepsLost + first, r.sweepsLost);
    Store(s.gameWinStreak + first, r.gameWinStreak);
    Store(s.gameLossStreak + first, r.gameLossStreak);
    Store(s.longestGameWin + first, r.longestGameWin);
    Store(s.longestGameLoss + first, r.longestGameLoss);
    Store(s.matchWinStreak + first, r.matchWinStreak);
    Store(s.matchLossStreak + first, r.matchLossStreak);
    Store(s.longestMatchWin + first, r.longestMatchWin);
    Store(s.longestMatchLoss + first, r.longestMatchLoss);
}

// Plays one game in every lane of the half; subtracting a mask adds one. A count turned negative
// ends the match: the sign bits of the result are the lanes whose match ended.
FAST_AVX2 inline __m256i PlayGame(const Constants& k, Registers& r) {
    const __m256i won = DrawWins(k.draw, r.random);
    const __m256i lost = _mm256_cmpeq_epi32(won, k.zero);
    r.winsNeeded = _mm256_add_epi32(r.winsNeeded, won);
    r.lossesLeft = _mm256_add_epi32(r.lossesLeft, lost);
    r.gamesWon = _mm256_sub_epi32(r.gamesWon, won);
    r.gamesLost = _mm256_sub_epi32(r.gamesLost, lost);
    r.gameWinStreak = _mm256_and_si256(_mm256_sub_epi32(r.gameWinStreak, won), won);
    r.gameLossStreak = _mm256_and_si256(_mm256_sub_epi32(r.gameLossStreak, lost), lost);
    r.longestGameWin = _mm256_max_epi32(r.longestGameWin, r.gameWinStreak);
    r.longestGameLoss = _mm256_max_epi32(r.longestGameLoss, r.gameLossStreak);
    return _mm256_or_si256(r.winsNeeded, r.lossesLeft);
}

// Counts the matches that ended (their lanes in the sign bits of `ended`) and starts the next
// ones; the lanes whose set ended with them.
FAST_AVX2 inline __m256i CountMatches(const Constants& k, Registers& r, __m256i ended) {
    const __m256i wonMatch = _mm256_cmpgt_epi32(k.zero, r.winsNeeded);
    const __m256i lostMatch = _mm256_cmpgt_epi32(k.zero, r.lossesLeft);
    const __m256i sweptWin =
        _mm256_and_si256(wonMatch, _mm256_cmpeq_epi32(r.lossesLeft, k.lossesLeftAtStart));
    const __m256i sweptLoss =
        _mm256_and_si256(lostMatch, _mm256_cmpeq_epi32(r.winsNeeded, k.winsNeededAtStart));
    r.sweepsWon = _mm256_sub_epi32(r.sweepsWon, sweptWin);
    r.sweepsLost = _mm256_sub_epi32(r.sweepsLost, sweptLoss);
    r.matchesWon = _mm256_sub_epi32(r.matchesWon, wonMatch);
    r.matchesLost = _mm256_sub_epi32(r.matchesLost, lostMatch);
    r.matchWinStreak = _mm256_andnot_si256(lostMatch, _mm256_sub_epi32(r.matchWinStreak, wonMatch));
    r.matchLossStreak =
        _mm256_andnot_si256(wonMatch, _mm256_sub_epi32(r.matchLossStreak, lostMatch));
    r.longestMatchWin = _mm256_max_epi32(r.longestMatchWin, r.matchWinStreak);
    r.longestMatchLoss = _mm256_max_epi32(r.longestMatchLoss, r.matchLossStreak);
    const __m256 restart = _mm256_castsi256_ps(ended);
    r.winsNeeded = _mm256_castps_si256(_mm256_blendv_ps(
        _mm256_castsi256_ps(r.winsNeeded), _mm256_castsi256_ps(k.winsNeededAtStart), restart));
    r.lossesLeft = _mm256_castps_si256(_mm256_blendv_ps(
        _mm256_castsi256_ps(r.lossesLeft), _mm256_castsi256_ps(k.lossesLeftAtStart), restart));
    // A set's counts are cleared when it ends, so its match count reaches the set's matches only
    // in the step its last match ended.
    return _mm256_cmpeq_epi32(_mm256_add_epi32(r.matchesWon, r.matchesLost), k.matchesPerSet);
}

struct HalfOutput {
    int firstLane;
    int32_t* setsLeft;
    SetLaneOutput& log;
};

// Logs the finished sets of the lanes still within their quota and clears the counters of every
// lane whose set ended.
[[gnu::always_inline]] FAST_AVX2 inline void FinishSets(const Constants& k, Registers& r,
                                                        __m256i setEnded, const HalfOutput& out) {
    const __m256i setsLeft = Load(out.setsLeft);
    const __m256i kept = _mm256_and_si256(setEnded, _mm256_cmpgt_epi32(setsLeft, k.zero));
    uint32_t rows[kSetValueCount][kHalf];
    StoreRows(rows, r.gamesWon, r.gamesLost, r.matchesWon, r.matchesLost, r.sweepsWon, r.sweepsLost,
              r.longestGameWin, r.longestGameLoss, r.longestMatchWin, r.longestMatchLoss);
    ForEachLane(LaneBits(kept), [&](int lane) {
        int32_t values[kSetValueCount];
        for (int value = 0; value < kSetValueCount; ++value) {
            values[value] = static_cast<int32_t>(rows[value][lane]);
        }
        out.log.Append(out.firstLane + lane, values);
    });
    Store(out.setsLeft, _mm256_add_epi32(setsLeft, kept));
    // One by one: a loop over their addresses would keep every register in memory.
    r.gamesWon = _mm256_andnot_si256(setEnded, r.gamesWon);
    r.gamesLost = _mm256_andnot_si256(setEnded, r.gamesLost);
    r.matchesWon = _mm256_andnot_si256(setEnded, r.matchesWon);
    r.matchesLost = _mm256_andnot_si256(setEnded, r.matchesLost);
    r.sweepsWon = _mm256_andnot_si256(setEnded, r.sweepsWon);
    r.sweepsLost = _mm256_andnot_si256(setEnded, r.sweepsLost);
    r.gameWinStreak = _mm256_andnot_si256(setEnded, r.gameWinStreak);
    r.gameLossStreak = _mm256_andnot_si256(setEnded, r.gameLossStreak);
    r.longestGameWin = _mm256_andnot_si256(setEnded, r.longestGameWin);
    r.longestGameLoss = _mm256_andnot_si256(setEnded, r.longestGameLoss);
    r.matchWinStreak = _mm256_andnot_si256(setEnded, r.matchWinStreak);
    r.matchLossStreak = _mm256_andnot_si256(setEnded, r.matchLossStreak);
    r.longestMatchWin = _mm256_andnot_si256(setEnded, r.longestMatchWin);
    r.longestMatchLoss = _mm256_andnot_si256(setEnded, r.longestMatchLoss);
}

// Where every match lasts many games, the matches are counted only in the steps where one ended,
// and the counters that counting changes need no register of their own in the others; where
// matches are short, that branch would go either way at random, and every step counts them.
FAST_AVX2 inline bool MatchesEndRarely(const SetLaneRules& rules) {
    constexpr int32_t kShortestRareMatch = 32;
    return rules.winTarget >= kShortestRareMatch && rules.lossTarget >= kShortestRareMatch;
}

template <bool RareMatchEnds>
FAST_AVX2 uint32_t PlayHalf(const SetLaneRules& rules, SetLaneState& state, SetLaneOutput& log,
                            int firstLane, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    const HalfOutput out{firstLane, state.setsLeft + firstLane, log};
    Registers r = LoadHalf(k, state, firstLane);
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        const __m256i matchEnded = PlayGame(k, r);
        if (RareMatchEnds && __builtin_expect(LaneBits(matchEnded) == 0, 1)) {
            continue;
        }
        const __m256i setEnded = CountMatches(k, r, matchEnded);
        if (__builtin_expect(!_mm256_testz_si256(setEnded, setEnded), 0)) {
            FinishSets(k, r, setEnded, out);
            if (LaneBits(_mm256_cmpgt_epi32(Load(out.setsLeft), k.zero)) == 0) {
                break;
            }
        }
    }
    StoreHalf(k, state, firstLane, r);
    return step;
}

} // namespace

FAST_AVX2 uint32_t PlaySetLanesAvx2Wide(const SetLaneRules& rules, SetLaneState& state,
                                        SetLaneOutput& output, uint32_t maxSteps) {
    return PlayHalves(MatchesEndRarely(rules) ? PlayHalf<true> : PlayHalf<false>, rules, state,
                      output, maxSteps);
}

} // namespace fast
