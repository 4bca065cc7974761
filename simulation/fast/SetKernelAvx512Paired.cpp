// The AVX-512 kernel for short sets: the win side and the loss side of each counter share one
// 32-bit lane, one in each 16-bit half, so one masked operation counts a game on whichever side
// it fell, and one maximum serves both longest streaks. Where no match is shorter than two games,
// the games also go in pairs, and the ends of matches are acted on once per pair.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/SetKernelsAvx512.h"

#define FAST_AVX512BW __attribute__((target("avx512f,avx512bw")))

namespace fast {

namespace {

using namespace avx512;

// Pairs of game counts hold the win side in the low half. The match's pair starts each side at
// 0x8000 minus its target, so that a side's top bit is set when it reaches its target. Pairs of
// match counts hold the loss side in the low half: they are counted through the match's pair
// turned by half a lane, which lines each side up with the other side's start for the sweeps.
struct Registers {
    __m512i random, match, games, gameStreaks, longestGameStreaks;
    __m512i matches, sweeps, matchStreaks, longestMatchStreaks;
};

struct Constants {
    GameDraw draw;
    __m512i matchAtStart, topOfEachHalf, oneInEachHalf, winHalf, lossHalf, lowHalf;
    __m512i matchesPerSet, one, zero;
};

FAST_AVX512 inline __m512i Pair(__m512i low, __m512i high) {
    return _mm512_or_si512(low, _mm512_maskz_slli_epi32(kAllLanes, high, 16));
}

FAST_AVX512 inline __m512i Low(const Constants& k, __m512i pair) {
    return _mm512_and_si512(pair, k.lowHalf);
}

FAST_AVX512 inline __m512i High(__m512i pair) {
    return _mm512_maskz_srli_epi32(kAllLanes, pair, 16);
}

// In-place updates, for the reason given at DrawWins.
// x += y in the 16-bit halves of `where`.
FAST_AVX512BW inline void AddHalvesWhere(__m512i& x, __mmask32 where, __m512i y) {
    asm("vpaddw %[y], %[x], %[x]%{%[where]%}" : [x] "+v"(x) : [y] "v"(y), [where] "Yk"(where));
}

// x += y in the 16-bit halves of `where`, x = 0 in the others.
FAST_AVX512BW inline void AddHalvesWhereElseClear(__m512i& x, __mmask32 where, __m512i y) {
    asm("vpaddw %[y], %[x], %[x]%{%[where]%}%{z%}" : [x] "+v"(x) : [y] "v"(y), [where] "Yk"(where));
}

// Each half of `longest` raised to the same half of `current`.
FAST_AVX512BW inline void KeepLongest(__m512i& longest, __m512i current) {
    asm("vpmaxuw %[y], %[x], %[x]" : [x] "+v"(longest) : [y] "v"(current));
}

FAST_AVX512 inline Constants MakeConstants(const SetLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            Pair(_mm512_set1_epi32(0x8000 - rules.winTarget),
                 _mm512_set1_epi32(0x8000 - rules.lossTarget)),
            _mm512_set1_epi32(static_cast<int>(0x80008000u)),
            _mm512_set1_epi32(0x00010001),
            _mm512_set1_epi32(0x0000FFFF),
            _mm512_set1_epi32(static_cast<int>(0xFFFF0000u)),
            _mm512_set1_epi32(0x0000FFFF),
            _mm512_set1_epi32(rules.matchesPerSet),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512()};
}

FAST_AVX512 inline Registers LoadRegisters(const Constants& k, const SetLaneState& s) {
    const __m512i matchGames = Pair(Load(s.matchWins), Load(s.matchLosses));
    const __m512i matchesWon = Load(s.matchesWon);
    return {LoadRandom(s.random),
            _mm512_add_epi32(k.matchAtStart, matchGames),
            _mm512_add_epi32(Pair(Load(s.gamesWon), Load(s.gamesLost)), matchGames),
            Pair(Load(s.gameWinStreak), Load(s.gameLossStreak)),
            Pair(Load(s.longestGameWin), Load(s.longestGameLoss)),
            Pair(_mm512_sub_epi32(Load(s.matchesPlayed), matchesWon), matchesWon),
            Pair(Load(s.sweepsLost), Load(s.sweepsWon)),
            Pair(Load(s.matchLossStreak), Load(s.matchWinStreak)),
            Pair(Load(s.longestMatchLoss), Load(s.longestMatchWin))};
}

FAST_AVX512 inline void StoreRegisters(const Constants& k, SetLaneState& s, const Registers& r) {
    const __m512i matchGames = _mm512_sub_epi32(r.match, k.matchAtStart);
    const __m512i setGames = _mm512_sub_epi32(r.games, matchGames);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.matchWins, Low(k, matchGames));
    _mm512_store_si512(s.matchLosses, High(matchGames));
    _mm512_store_si512(s.gamesWon, Low(k, setGames));
    _mm512_store_si512(s.gamesLost, High(setGames));
    _mm512_store_si512(s.matchesWon, High(r.matches));
    _mm512_store_si512(s.matchesPlayed, _mm512_add_epi32(Low(k, r.matches), High(r.matches)));
    _mm512_store_si512(s.sweepsWon, High(r.sweeps));
    _mm512_store_si512(s.sweepsLost, Low(k, r.sweeps));
    _mm512_store_si512(s.gameWinStreak, Low(k, r.gameStreaks));
    _mm512_store_si512(s.gameLossStreak, High(r.gameStreaks));
    _mm512_store_si512(s.longestGameWin, Low(k, r.longestGameStreaks));
    _mm512_store_si512(s.longestGameLoss, High(r.longestGameStreaks));
    _mm512_store_si512(s.matchWinStreak, High(r.matchStreaks));
    _mm512_store_si512(s.matchLossStreak, Low(k, r.matchStreaks));
    _mm512_store_si512(s.longestMatchWin, High(r.longestMatchStreaks));
    _mm512_store_si512(s.longestMatchLoss, Low(k, r.longestMatchStreaks));
}

// One bit per 16-bit half: set in the win half of the lanes that won the game and in the loss
// half of the others.
FAST_AVX512BW inline __mmask32 GameSides(const Constants& k, __mmask16 won) {
    const __m512i side = _mm512_mask_blend_epi32(won, k.lossHalf, k.winHalf);
    return _mm512_test_epi16_mask(side, side);
}

FAST_AVX512BW inline void PlayGame(const Constants& k, Registers& r, __mmask16& matchEnded) {
    const __mmask32 gameSide = GameSides(k, DrawWins(k.draw, r.random));
    AddHalvesWhere(r.match, gameSide, k.oneInEachHalf);
    AddHalvesWhere(r.games, gameSide, k.oneInEachHalf);
    AddHalvesWhereElseClear(r.gameStreaks, gameSide, k.oneInEachHalf);
    KeepLongest(r.longestGameStreaks, r.gameStreaks);

    const __mmask16 ended = _mm512_test_epi32_mask(r.match, k.topOfEachHalf);
    const __m512i turned = _mm512_maskz_rol_epi32(kAllLanes, r.match, 16);
    // Loss half of the lanes that lost the match, win half of those that won it.
    const __mmask32 matchSide = _mm512_test_epi16_mask(turned, k.topOfEachHalf);
    // The side that took the match while the other side is still at its start.
    const __mmask32 swept = _mm512_mask_cmpeq_epi16_mask(matchSide, r.match, k.matchAtStart);
    AddHalvesWhere(r.sweeps, swept, k.oneInEachHalf);
    AddHalvesWhere(r.matches, matchSide, k.oneInEachHalf);
    MoveWhere(r.matchStreaks, ended,
              _mm512_maskz_add_epi16(matchSide, r.matchStreaks, k.oneInEachHalf));
    KeepLongest(r.longestMatchStreaks, r.matchStreaks);
    MoveWhere(r.match, ended, k.matchAtStart);
    matchEnded = ended;
}

FAST_AVX512BW inline __mmask16 SetsEnded(const Constants& k, const Registers& r,
                                         __mmask16 matchEnded) {
    const __m512i matchesPlayed = _mm512_madd_epi16(r.matches, k.oneInEachHalf);
    return _mm512_mask_cmpeq_epi32_mask(matchEnded, matchesPlayed, k.matchesPerSet);
}

// Logs the finished sets of the lanes still within their quota and clears the counters of every
// lane whose set ended.
FAST_AVX512 inline void FinishSets(const Constants& k, Registers& r, __mmask16 setEnded,
                                   int32_t* setsLeftRow, SetLaneOutput& out) {
    const __m512i setsLeft = Load(setsLeftRow);
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(setEnded, setsLeft, k.zero);
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, LaneIndex());
    AppendRow(out.value[0], at, kept, Low(k, r.games));
    AppendRow(out.value[1], at, kept, High(r.games));
    AppendRow(out.value[2], at, kept, High(r.matches));
    AppendRow(out.value[3], at, kept, Low(k, r.matches));
    AppendRow(out.value[4], at, kept, High(r.sweeps));
    AppendRow(out.value[5], at, kept, Low(k, r.sweeps));
    AppendRow(out.value[6], at, kept, Low(k, r.longestGameStreaks));
    AppendRow(out.value[7], at, kept, High(r.longestGameStreaks));
    AppendRow(out.value[8], at, kept, High(r.longestMatchStreaks));
    AppendRow(out.value[9], at, kept, Low(k, r.longestMatchStreaks));
    out.count = at + __builtin_popcount(kept);
    _mm512_store_si512(setsLeftRow, _mm512_mask_sub_epi32(setsLeft, kept, setsLeft, k.one));
    const __mmask16 go = _knot_mask16(setEnded);
    r.games = _mm512_maskz_mov_epi32(go, r.games);
    r.gameStreaks = _mm512_maskz_mov_epi32(go, r.gameStreaks);
    r.longestGameStreaks = _mm512_maskz_mov_epi32(go, r.longestGameStreaks);
    r.matches = _mm512_maskz_mov_epi32(go, r.matches);
    r.sweeps = _mm512_maskz_mov_epi32(go, r.sweeps);
    r.matchStreaks = _mm512_maskz_mov_epi32(go, r.matchStreaks);
    r.longestMatchStreaks = _mm512_maskz_mov_epi32(go, r.longestMatchStreaks);
}

// Where no match can end in fewer than two games, the games go in pairs: a lane ends at most one
// match in a pair, so match ends are looked for, and match results counted, once per pair.
FAST_AVX512 inline bool MatchesLastTwoGames(const SetLaneRules& rules) {
    return rules.winTarget >= 2 && rules.lossTarget >= 2;
}

// One game of a pair: counts it everywhere but at the end of a match. Returns its side.
FAST_AVX512BW inline __mmask32 PlayGameOfPair(const Constants& k, Registers& r) {
    const __mmask32 side = GameSides(k, DrawWins(k.draw, r.random));
    AddHalvesWhere(r.match, side, k.oneInEachHalf);
    AddHalvesWhere(r.games, side, k.oneInEachHalf);
    AddHalvesWhereElseClear(r.gameStreaks, side, k.oneInEachHalf);
    KeepLongest(r.longestGameStreaks, r.gameStreaks);
    return side;
}

struct GamePairEnds {
    __mmask16 first, second;
    __m512i matchAtEnd; // the counts of the match ended in the pair, zero where none ended
};

// Ends the matches of a pair of games. A match that ended with the first game has the second
// game counted into it (`second`, one on its side): that game starts the next match.
FAST_AVX512BW inline GamePairEnds EndMatches(const Constants& k, Registers& r, __m512i second) {
    const __m512i afterFirst = _mm512_sub_epi32(r.match, second);
    const __mmask16 first = _mm512_test_epi32_mask(afterFirst, k.topOfEachHalf);
    const __mmask16 later = _kandn_mask16(first, _mm512_test_epi32_mask(r.match, k.topOfEachHalf));
    const __m512i matchAtEnd =
        _mm512_mask_mov_epi32(_mm512_maskz_mov_epi32(later, r.match), first, afterFirst);
    MoveWhere(r.match, later, k.matchAtStart);
    r.match = _mm512_mask_add_epi32(r.match, first, k.matchAtStart, second);
    return {first, later, matchAtEnd};
}

// Counts the matches ended in a pair of games from their counts at their end; zero in the lanes
// that ended none.
FAST_AVX512BW inline void CountMatches(const Constants& k, Registers& r, __m512i matchAtEnd,
                                       __mmask16 ended) {
    const __m512i turned = _mm512_maskz_rol_epi32(kAllLanes, matchAtEnd, 16);
    const __mmask32 matchSide = _mm512_test_epi16_mask(turned, k.topOfEachHalf);
    const __mmask32 swept = _mm512_mask_cmpeq_epi16_mask(matchSide, matchAtEnd, k.matchAtStart);
    AddHalvesWhere(r.sweeps, swept, k.oneInEachHalf);
    AddHalvesWhere(r.matches, matchSide, k.oneInEachHalf);
    MoveWhere(r.matchStreaks, ended,
              _mm512_maskz_add_epi16(matchSide, r.matchStreaks, k.oneInEachHalf));
    KeepLongest(r.longestMatchStreaks, r.matchStreaks);
}

// A lane whose set ended with the first game of a pair has played the second game into it: that
// game is the first of the lane's next set. The finished set is logged without it, and the next
// set starts with it.
struct SecondGame {
    __mmask16 lanes;
    __m512i counted;
};

FAST_AVX512 inline SecondGame TakeOutSecondGame(Registers& r, __mmask16 lanes, __m512i second,
                                                __m512i longestBefore) {
    r.games = _mm512_mask_sub_epi32(r.games, lanes, r.games, second);
    r.longestGameStreaks = _mm512_mask_mov_epi32(r.longestGameStreaks, lanes, longestBefore);
    return {lanes, second};
}

FAST_AVX512 inline void PutBackSecondGame(Registers& r, const SecondGame& game) {
    r.games = _mm512_mask_mov_epi32(r.games, game.lanes, game.counted);
    r.gameStreaks = _mm512_mask_mov_epi32(r.gameStreaks, game.lanes, game.counted);
    r.longestGameStreaks = _mm512_mask_mov_epi32(r.longestGameStreaks, game.lanes, game.counted);
}

FAST_AVX512 inline bool AnySetsLeft(const Constants& k, const SetLaneState& s) {
    return _mm512_cmpgt_epi32_mask(Load(s.setsLeft), k.zero) != 0;
}

FAST_AVX512BW inline uint32_t PlayGamePairs(const Constants& k, Registers& r, SetLaneState& state,
                                            SetLaneOutput& output, uint32_t pairs) {
    uint32_t pair = 0;
    while (pair < pairs) {
        ++pair;
        PlayGameOfPair(k, r);
        const __m512i longestAfterFirst = r.longestGameStreaks;
        const __m512i second = _mm512_maskz_mov_epi16(PlayGameOfPair(k, r), k.oneInEachHalf);
        const GamePairEnds ends = EndMatches(k, r, second);
        const __mmask16 ended = _kor_mask16(ends.first, ends.second);
        CountMatches(k, r, ends.matchAtEnd, ended);
        const __mmask16 setEnded = SetsEnded(k, r, ended);
        if (__builtin_expect(setEnded != 0, 0)) {
            const SecondGame game =
                TakeOutSecondGame(r, _kand_mask16(setEnded, ends.first), second, longestAfterFirst);
            FinishSets(k, r, setEnded, state.setsLeft, output);
            PutBackSecondGame(r, game);
            if (!AnySetsLeft(k, state)) {
                break;
            }
        }
    }
    return 2 * pair;
}

// Plays single games from `step` on; returns the step it stopped at.
FAST_AVX512BW inline uint32_t PlayGames(const Constants& k, Registers& r, SetLaneState& state,
                                        SetLaneOutput& output, uint32_t step, uint32_t maxSteps) {
    while (step < maxSteps) {
        ++step;
        __mmask16 matchEnded;
        PlayGame(k, r, matchEnded);
        const __mmask16 setEnded = SetsEnded(k, r, matchEnded);
        if (__builtin_expect(setEnded != 0, 0)) {
            FinishSets(k, r, setEnded, state.setsLeft, output);
            if (!AnySetsLeft(k, state)) {
                break;
            }
        }
    }
    return step;
}

} // namespace

FAST_AVX512BW uint32_t PlaySetLanesAvx512Paired(const SetLaneRules& rules, SetLaneState& state,
                                                SetLaneOutput& output, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    Registers r = LoadRegisters(k, state);
    output.count = 0;
    uint32_t step = 0;
    if (MatchesLastTwoGames(rules)) {
        step = PlayGamePairs(k, r, state, output, maxSteps / 2);
    }
    if (AnySetsLeft(k, state)) {
        step = PlayGames(k, r, state, output, step, maxSteps);
    }
    StoreRegisters(k, state, r);
    return step;
}

} // namespace fast
