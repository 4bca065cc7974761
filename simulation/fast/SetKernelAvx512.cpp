// The AVX-512 kernel: the 16 lanes side by side in one register per quantity, every game of
// every lane played with masked vector operations, the end of a set included.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/SetLanes.h"

namespace fast {

namespace {

using namespace avx512;

struct Registers {
    __m512i random, setsLeft, matchWins, matchLosses, gamesWon, gamesLost, matchesWon;
    __m512i matchesPlayed, sweepsWon, sweepsLost, gameWinStreak, gameLossStreak, longestGameWin;
    __m512i longestGameLoss, matchWinStreak, matchLossStreak, longestMatchWin, longestMatchLoss;
};

FAST_AVX512 inline Registers LoadRegisters(const SetLaneState& s) {
    return {Load(s.random),          Load(s.setsLeft),        Load(s.matchWins),
            Load(s.matchLosses),     Load(s.gamesWon),        Load(s.gamesLost),
            Load(s.matchesWon),      Load(s.matchesPlayed),   Load(s.sweepsWon),
            Load(s.sweepsLost),      Load(s.gameWinStreak),   Load(s.gameLossStreak),
            Load(s.longestGameWin),  Load(s.longestGameLoss), Load(s.matchWinStreak),
            Load(s.matchLossStreak), Load(s.longestMatchWin), Load(s.longestMatchLoss)};
}

FAST_AVX512 inline void StoreRegisters(SetLaneState& s, const Registers& r) {
    _mm512_store_si512(s.random, r.random);
    _mm512_store_si512(s.setsLeft, r.setsLeft);
    _mm512_store_si512(s.matchWins, r.matchWins);
    _mm512_store_si512(s.matchLosses, r.matchLosses);
    _mm512_store_si512(s.gamesWon, r.gamesWon);
    _mm512_store_si512(s.gamesLost, r.gamesLost);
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

struct Constants {
    GameDraw draw;
    __m512i winTarget, lossTarget, matchesPerSet, one, zero, laneIndex;
};

FAST_AVX512 inline Constants MakeConstants(const SetLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm512_set1_epi32(rules.winTarget),
            _mm512_set1_epi32(rules.lossTarget),
            _mm512_set1_epi32(rules.matchesPerSet),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512(),
            LaneIndex()};
}

FAST_AVX512 inline void PlayGame(const Constants& k, Registers& r, __mmask16& matchEnded) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    const __mmask16 lost = _knot_mask16(won);
    r.matchWins = _mm512_mask_add_epi32(r.matchWins, won, r.matchWins, k.one);
    r.matchLosses = _mm512_mask_add_epi32(r.matchLosses, lost, r.matchLosses, k.one);
    r.gameWinStreak = _mm512_maskz_add_epi32(won, r.gameWinStreak, k.one);
    r.gameLossStreak = _mm512_maskz_add_epi32(lost, r.gameLossStreak, k.one);
    r.longestGameWin = _mm512_maskz_max_epi32(kAllLanes, r.longestGameWin, r.gameWinStreak);
    r.longestGameLoss = _mm512_maskz_max_epi32(kAllLanes, r.longestGameLoss, r.gameLossStreak);

    const __mmask16 wonMatch = _mm512_cmpge_epi32_mask(r.matchWins, k.winTarget);
    const __mmask16 lostMatch = _mm512_cmpge_epi32_mask(r.matchLosses, k.lossTarget);
    const __mmask16 ended = _kor_mask16(wonMatch, lostMatch);
    const __mmask16 sweptWin = _mm512_mask_cmpeq_epi32_mask(wonMatch, r.matchLosses, k.zero);
    const __mmask16 sweptLoss = _mm512_mask_cmpeq_epi32_mask(lostMatch, r.matchWins, k.zero);
    r.sweepsWon = _mm512_mask_add_epi32(r.sweepsWon, sweptWin, r.sweepsWon, k.one);
    r.sweepsLost = _mm512_mask_add_epi32(r.sweepsLost, sweptLoss, r.sweepsLost, k.one);
    r.matchesWon = _mm512_mask_add_epi32(r.matchesWon, wonMatch, r.matchesWon, k.one);
    r.matchWinStreak = _mm512_mask_add_epi32(r.matchWinStreak, wonMatch, r.matchWinStreak, k.one);
    r.matchWinStreak = _mm512_mask_mov_epi32(r.matchWinStreak, lostMatch, k.zero);
    r.matchLossStreak =
        _mm512_mask_add_epi32(r.matchLossStreak, lostMatch, r.matchLossStreak, k.one);
    r.matchLossStreak = _mm512_mask_mov_epi32(r.matchLossStreak, wonMatch, k.zero);
    r.longestMatchWin = _mm512_maskz_max_epi32(kAllLanes, r.longestMatchWin, r.matchWinStreak);
    r.longestMatchLoss = _mm512_maskz_max_epi32(kAllLanes, r.longestMatchLoss, r.matchLossStreak);
    r.gamesWon = _mm512_mask_add_epi32(r.gamesWon, ended, r.gamesWon, r.matchWins);
    r.gamesLost = _mm512_mask_add_epi32(r.gamesLost, ended, r.gamesLost, r.matchLosses);
    r.matchWins = _mm512_mask_mov_epi32(r.matchWins, ended, k.zero);
    r.matchLosses = _mm512_mask_mov_epi32(r.matchLosses, ended, k.zero);
    r.matchesPlayed = _mm512_mask_add_epi32(r.matchesPlayed, ended, r.matchesPlayed, k.one);
    matchEnded = ended;
}

// Logs the finished sets of the lanes still within their quota and clears the counters of every
// lane whose set ended.
FAST_AVX512 inline void FinishSets(const Constants& k, Registers& r, __mmask16 setEnded,
                                   SetLaneOutput& out) {
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(setEnded, r.setsLeft, k.zero);
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, k.laneIndex);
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
    r.setsLeft = _mm512_mask_sub_epi32(r.setsLeft, kept, r.setsLeft, k.one);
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

FAST_AVX512 uint32_t PlaySetLanesAvx512(const SetLaneRules& rules, SetLaneState& state,
                                        SetLaneOutput& output, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    Registers r = LoadRegisters(state);
    output.count = 0;
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        __mmask16 matchEnded;
        PlayGame(k, r, matchEnded);
        const __mmask16 setEnded =
            _mm512_mask_cmpeq_epi32_mask(matchEnded, r.matchesPlayed, k.matchesPerSet);
        if (__builtin_expect(setEnded != 0, 0)) {
            FinishSets(k, r, setEnded, output);
            if (_mm512_cmpgt_epi32_mask(r.setsLeft, k.zero) == 0) {
                break;
            }
        }
    }
    StoreRegisters(state, r);
    return step;
}

} // namespace fast
