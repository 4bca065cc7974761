// The AVX-512 world kernel: the 16 lanes side by side in one register per quantity, every game
// of every lane played with masked vector operations, the end of a world included.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/WorldLanes.h"

namespace fast {

namespace {

using namespace avx512;

struct Registers {
    __m512i random, worldsLeft, matchWins, matchLosses, gamesWon, gamesLost, challengesLost;
    __m512i numberInWeek, week;
};

FAST_AVX512 inline Registers LoadRegisters(const WorldLaneState& s) {
    return {Load(s.random),         Load(s.worldsLeft),   Load(s.matchWins),
            Load(s.matchLosses),    Load(s.gamesWon),     Load(s.gamesLost),
            Load(s.challengesLost), Load(s.numberInWeek), Load(s.week)};
}

FAST_AVX512 inline void StoreRegisters(WorldLaneState& s, const Registers& r) {
    _mm512_store_si512(s.random, r.random);
    _mm512_store_si512(s.worldsLeft, r.worldsLeft);
    _mm512_store_si512(s.matchWins, r.matchWins);
    _mm512_store_si512(s.matchLosses, r.matchLosses);
    _mm512_store_si512(s.gamesWon, r.gamesWon);
    _mm512_store_si512(s.gamesLost, r.gamesLost);
    _mm512_store_si512(s.challengesLost, r.challengesLost);
    _mm512_store_si512(s.numberInWeek, r.numberInWeek);
    _mm512_store_si512(s.week, r.week);
}

struct Constants {
    GameDraw draw;
    __m512i firstTo, challengesPerWeek, weeks, one, zero, laneIndex;
};

FAST_AVX512 inline Constants MakeConstants(const WorldLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm512_set1_epi32(rules.firstTo),
            _mm512_set1_epi32(rules.challengesPerWeek),
            _mm512_set1_epi32(rules.weeks),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512(),
            LaneIndex()};
}

// Plays one game in every lane; sets the lanes whose challenge was won and those that gave up.
FAST_AVX512 inline void PlayGame(const Constants& k, Registers& r, __mmask16& wonChallenge,
                                 __mmask16& gaveUp) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    r.matchWins = _mm512_mask_add_epi32(r.matchWins, won, r.matchWins, k.one);
    r.matchLosses = _mm512_mask_add_epi32(r.matchLosses, _knot_mask16(won), r.matchLosses, k.one);
    wonChallenge = _mm512_cmpge_epi32_mask(r.matchWins, k.firstTo);
    const __mmask16 lost = _mm512_cmpge_epi32_mask(r.matchLosses, k.firstTo);
    const __mmask16 ended = _kor_mask16(wonChallenge, lost);
    r.gamesWon = _mm512_mask_add_epi32(r.gamesWon, ended, r.gamesWon, r.matchWins);
    r.gamesLost = _mm512_mask_add_epi32(r.gamesLost, ended, r.gamesLost, r.matchLosses);
    r.matchWins = _mm512_mask_mov_epi32(r.matchWins, ended, k.zero);
    r.matchLosses = _mm512_mask_mov_epi32(r.matchLosses, ended, k.zero);
    r.challengesLost = _mm512_mask_add_epi32(r.challengesLost, lost, r.challengesLost, k.one);
    r.numberInWeek = _mm512_mask_add_epi32(r.numberInWeek, lost, r.numberInWeek, k.one);
    const __mmask16 nextWeek =
        _mm512_mask_cmpgt_epi32_mask(lost, r.numberInWeek, k.challengesPerWeek);
    r.numberInWeek = _mm512_mask_mov_epi32(r.numberInWeek, nextWeek, k.one);
    r.week = _mm512_mask_add_epi32(r.week, nextWeek, r.week, k.one);
    gaveUp = _mm512_mask_cmpgt_epi32_mask(nextWeek, r.week, k.weeks);
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended.
FAST_AVX512 inline void FinishWorlds(const Constants& k, Registers& r, __mmask16 won,
                                     __mmask16 ended, WorldLaneOutput& out) {
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(ended, r.worldsLeft, k.zero);
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, k.laneIndex);
    AppendRow(out.value[0], at, kept,
              _mm512_mask_add_epi32(r.challengesLost, won, r.challengesLost, k.one));
    AppendRow(out.value[1], at, kept, r.gamesWon);
    AppendRow(out.value[2], at, kept, r.gamesLost);
    AppendRow(out.value[3], at, kept, _mm512_maskz_mov_epi32(won, k.one));
    AppendRow(out.value[4], at, kept, _mm512_maskz_mov_epi32(won, r.week));
    AppendRow(out.value[5], at, kept, r.challengesLost);
    AppendRow(out.value[6], at, kept, _mm512_maskz_mov_epi32(won, r.numberInWeek));
    out.count = at + __builtin_popcount(kept);
    r.worldsLeft = _mm512_mask_sub_epi32(r.worldsLeft, kept, r.worldsLeft, k.one);
    r.gamesWon = _mm512_mask_mov_epi32(r.gamesWon, ended, k.zero);
    r.gamesLost = _mm512_mask_mov_epi32(r.gamesLost, ended, k.zero);
    r.challengesLost = _mm512_mask_mov_epi32(r.challengesLost, ended, k.zero);
    r.numberInWeek = _mm512_mask_mov_epi32(r.numberInWeek, ended, k.one);
    r.week = _mm512_mask_mov_epi32(r.week, ended, k.one);
}

} // namespace

FAST_AVX512 uint32_t PlayWorldLanesAvx512(const WorldLaneRules& rules, WorldLaneState& state,
                                          WorldLaneOutput& output, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    Registers r = LoadRegisters(state);
    output.count = 0;
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        __mmask16 won;
        __mmask16 gaveUp;
        PlayGame(k, r, won, gaveUp);
        const __mmask16 ended = _kor_mask16(won, gaveUp);
        if (__builtin_expect(ended != 0, 0)) {
            FinishWorlds(k, r, won, ended, output);
            if (_mm512_cmpgt_epi32_mask(r.worldsLeft, k.zero) == 0) {
                break;
            }
        }
    }
    StoreRegisters(state, r);
    return step;
}

} // namespace fast
