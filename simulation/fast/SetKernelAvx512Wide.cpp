// The AVX-512 kernel for any set: the 16 lanes side by side in one register per quantity, every
// game of every lane played with masked vector operations, the end of a set included.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/SetKernelsAvx512.h"

namespace fast {

namespace {

using namespace avx512;

// What changes from game to game; the sets left stay in memory, read only when a set ends.
// The match in progress is counted down: the wins still needed and the losses still allowed,
// each minus one, so that a side reaching its target turns its count negative. The games of the
// set include those of the match in progress.
struct Registers {
    __m512i random, winsNeeded, lossesLeft, gamesWon, gamesLost, matchesWon;
    __m512i matchesPlayed, sweepsWon, sweepsLost, gameWinStreak, gameLossStreak, longestGameWin;
    __m512i longestGameLoss, matchWinStreak, matchLossStreak, longestMatchWin, longestMatchLoss;
};

struct Constants {
    GameDraw draw;
    __m512i winsNeededAtStart, lossesLeftAtStart, matchesPerSet, one, zero;
};

FAST_AVX512 inline Constants MakeConstants(const SetLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm512_set1_epi32(rules.winTarget - 1),
            _mm512_set1_epi32(rules.lossTarget - 1),
            _mm512_set1_epi32(rules.matchesPerSet),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512()};
}

FAST_AVX512 inline Registers LoadRegisters(const Constants& k, const SetLaneState& s) {
    const __m512i matchWins = Load(s.matchWins);
    const __m512i matchLosses = Load(s.matchLosses);
    return {LoadRandom(s.random),
            _mm512_sub_epi32(k.winsNeededAtStart, matchWins),
            _mm512_sub_epi32(k.lossesLeftAtStart, matchLosses),
            _mm512_add_epi32(Load(s.gamesWon), matchWins),
            _mm512_add_epi32(Load(s.gamesLost), matchLosses),
            Load(s.matchesWon),
            Load(s.matchesPlayed),
            Load(s.sweepsWon),
            Load(s.sweepsLost),
            Load(s.gameWinStreak),
            Load(s.gameLossStreak),
            Load(s.longestGameWin),
            Load(s.longestGameLoss),
            Load(s.matchWinStreak),
            Load(s.matchLossStreak),
            Load(s.longestMatchWin),
            Load(s.longestMatchLoss)};
}

FAST_AVX512 inline void StoreRegisters(const Constants& k, SetLaneState& s, const Registers& r) {
    const __m512i matchWins = _mm512_sub_epi32(k.winsNeededAtStart, r.winsNeeded);
    const __m512i matchLosses = _mm512_sub_epi32(k.lossesLeftAtStart, r.lossesLeft);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.matchWins, matchWins);
    _mm512_store_si512(s.matchLosses, matchLosses);
    _mm512_store_si512(s.gamesWon, _mm512_sub_epi32(r.gamesWon, matchWins));
    _mm512_store_si512(s.gamesLost, _mm512_sub_epi32(r.gamesLost, matchLosses));
    _mm512_store_si512(s.matchesWon, r.matchesWon);
    _mm512_store_si512(s.matchesPlayed, r.matchesPlayed);
    _mm512_store_si512(s.sweepsWon, r.sweepsWon);
    _mm512_store_si512(s.sweepsLost, r.sweepsLost);
    _mm512_store_si512(s.gameWinStreak, r.gameWinStreak);
    _mm512_store_si512(s.gameLossStreak, r.gameLossStreak);
    _mm512_store_si512(s.longestGameWin, r.longestGameWin);
    _mm512_store_si512(s.longestGameLoss, r.longestGameLoss);
    _mm512_store_si512(s.matchWinStreak, r.matchWinStreak);
    _mm512_store_si512(s.matchLossStreak, r.matchLossStreak);
    _mm512_store_si512(s.longestMatchWin, r.longestMatchWin);
    _mm512_store_si512(s.longestMatchLoss, r.longestMatchLoss);
}

// The count-down of the match is the one chain from game to game besides the generator, so it
// stays in vector registers: a mask register between a comparison and the next game's counts
// would make every game wait for the comparison.
FAST_AVX512 inline void PlayGame(const Constants& k, Registers& r, __mmask16& matchEnded) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    const __mmask16 lost = _knot_mask16(won);
    SubtractWhere(r.winsNeeded, won, k.one);
    SubtractWhere(r.lossesLeft, lost, k.one);
    AddWhere(r.gamesWon, won, k.one);
    AddWhere(r.gamesLost, lost, k.one);
    r.gameWinStreak = _mm512_maskz_add_epi32(won, r.gameWinStreak, k.one);
    r.gameLossStreak = _mm512_maskz_add_epi32(lost, r.gameLossStreak, k.one);
    r.longestGameWin = _mm512_maskz_max_epi32(kAllLanes, r.longestGameWin, r.gameWinStreak);
    r.longestGameLoss = _mm512_maskz_max_epi32(kAllLanes, r.longestGameLoss, r.gameLossStreak);

    const __mmask16 wonMatch = _mm512_cmplt_epi32_mask(r.winsNeeded, k.zero);
    const __mmask16 lostMatch = _mm512_cmplt_epi32_mask(r.lossesLeft, k.zero);
    const __mmask16 ended = _kor_mask16(wonMatch, lostMatch);
    AddWhere(r.sweepsWon, _mm512_mask_cmpeq_epi32_mask(wonMatch, r.lossesLeft, k.lossesLeftAtStart),
             k.one);
    AddWhere(r.sweepsLost,
             _mm512_mask_cmpeq_epi32_mask(lostMatch, r.winsNeeded, k.winsNeededAtStart), k.one);
    AddWhere(r.matchesWon, wonMatch, k.one);
    AddWhere(r.matchWinStreak, wonMatch, k.one);
    ClearWhere(r.matchWinStreak, lostMatch);
    AddWhere(r.matchLossStreak, lostMatch, k.one);
    ClearWhere(r.matchLossStreak, wonMatch);
    r.longestMatchWin = _mm512_maskz_max_epi32(kAllLanes, r.longestMatchWin, r.matchWinStreak);
    r.longestMatchLoss = _mm512_maskz_max_epi32(kAllLanes, r.longestMatchLoss, r.matchLossStreak);
    AddWhere(r.matchesPlayed, ended, k.one);
    const __m512i endedLanes =
        _mm512_maskz_srai_epi32(kAllLanes, _mm512_or_si512(r.winsNeeded, r.lossesLeft), 31);
    r.winsNeeded = Select(endedLanes, k.winsNeededAtStart, r.winsNeeded);
    r.lossesLeft = Select(endedLanes, k.lossesLeftAtStart, r.lossesLeft);
    matchEnded = ended;
}

// Logs the finished sets of the lanes still within their quota and clears the counters of every
// lane whose set ended.
FAST_AVX512 inline void FinishSets(const Constants& k, Registers& r, __mmask16 setEnded,
                                   int32_t* setsLeftRow, SetLaneOutput& out) {
    const __m512i setsLeft = Load(setsLeftRow);
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(setEnded, setsLeft, k.zero);
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, LaneIndex());
    AppendRow(out.value[0], at, kept, r.gamesWon);
    AppendRow(out.value[1], at, kept, r.gamesLost);
    AppendRow(out.value[2], at, kept, r.matchesWon);
    AppendRow(out.value[3], at, kept, _mm512_sub_epi32(r.matchesPlayed, r.matchesWon));
    AppendRow(out.value[4], at, kept, r.sweepsWon);
    AppendRow(out.value[5], at, kept, r.sweepsLost);
    AppendRow(out.value[6], at, kept, r.longestGameWin);
    AppendRow(out.value[7], at, kept, r.longestGameLoss);
    AppendRow(out.value[8], at, kept, r.longestMatchWin);
    AppendRow(out.value[9], at, kept, r.longestMatchLoss);
    out.count = at + __builtin_popcount(kept);
    _mm512_store_si512(setsLeftRow, _mm512_mask_sub_epi32(setsLeft, kept, setsLeft, k.one));
    const __mmask16 go = _knot_mask16(setEnded);
    r.gamesWon = _mm512_maskz_mov_epi32(go, r.gamesWon);
    r.gamesLost = _mm512_maskz_mov_epi32(go, r.gamesLost);
    r.matchesWon = _mm512_maskz_mov_epi32(go, r.matchesWon);
    r.matchesPlayed = _mm512_maskz_mov_epi32(go, r.matchesPlayed);
    r.sweepsWon = _mm512_maskz_mov_epi32(go, r.sweepsWon);
    r.sweepsLost = _mm512_maskz_mov_epi32(go, r.sweepsLost);
    r.gameWinStreak = _mm512_maskz_mov_epi32(go, r.gameWinStreak);
    r.gameLossStreak = _mm512_maskz_mov_epi32(go, r.gameLossStreak);
    r.longestGameWin = _mm512_maskz_mov_epi32(go, r.longestGameWin);
    r.longestGameLoss = _mm512_maskz_mov_epi32(go, r.longestGameLoss);
    r.matchWinStreak = _mm512_maskz_mov_epi32(go, r.matchWinStreak);
    r.matchLossStreak = _mm512_maskz_mov_epi32(go, r.matchLossStreak);
    r.longestMatchWin = _mm512_maskz_mov_epi32(go, r.longestMatchWin);
    r.longestMatchLoss = _mm512_maskz_mov_epi32(go, r.longestMatchLoss);
}

} // namespace

FAST_AVX512 uint32_t PlaySetLanesAvx512Wide(const SetLaneRules& rules, SetLaneState& state,
                                            SetLaneOutput& output, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    Registers r = LoadRegisters(k, state);
    output.count = 0;
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        __mmask16 matchEnded;
        PlayGame(k, r, matchEnded);
        const __mmask16 setEnded =
            _mm512_mask_cmpeq_epi32_mask(matchEnded, r.matchesPlayed, k.matchesPerSet);
        if (__builtin_expect(setEnded != 0, 0)) {
            FinishSets(k, r, setEnded, state.setsLeft, output);
            if (_mm512_cmpgt_epi32_mask(Load(state.setsLeft), k.zero) == 0) {
                break;
            }
        }
    }
    StoreRegisters(k, state, r);
    return step;
}

} // namespace fast
