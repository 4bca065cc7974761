// The AVX-512 world kernel: the 16 lanes side by side in one register per quantity, every game
// of every lane played with masked vector operations, the end of a world included.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/WorldLanes.h"

namespace fast {

namespace {

using namespace avx512;

// The challenge in progress is counted down: the wins still needed and the losses still allowed,
// each minus one, so that a side reaching N turns its count negative. The games of the world
// include those of the challenge in progress.
struct Registers {
    __m512i random, worldsLeft, winsNeeded, lossesLeft, gamesWon, gamesLost, challengesLost;
    __m512i numberInWeek, week;
};

FAST_AVX512 inline Registers LoadRegisters(const WorldLaneState& s, __m512i countAtStart) {
    const __m512i matchWins = Load(s.matchWins);
    const __m512i matchLosses = Load(s.matchLosses);
    return {LoadRandom(s.random),
            Load(s.worldsLeft),
            _mm512_sub_epi32(countAtStart, matchWins),
            _mm512_sub_epi32(countAtStart, matchLosses),
            _mm512_add_epi32(Load(s.gamesWon), matchWins),
            _mm512_add_epi32(Load(s.gamesLost), matchLosses),
            Load(s.challengesLost),
            Load(s.numberInWeek),
            Load(s.week)};
}

FAST_AVX512 inline void StoreRegisters(WorldLaneState& s, const Registers& r,
                                       __m512i countAtStart) {
    const __m512i matchWins = _mm512_sub_epi32(countAtStart, r.winsNeeded);
    const __m512i matchLosses = _mm512_sub_epi32(countAtStart, r.lossesLeft);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.worldsLeft, r.worldsLeft);
    _mm512_store_si512(s.matchWins, matchWins);
    _mm512_store_si512(s.matchLosses, matchLosses);
    _mm512_store_si512(s.gamesWon, _mm512_sub_epi32(r.gamesWon, matchWins));
    _mm512_store_si512(s.gamesLost, _mm512_sub_epi32(r.gamesLost, matchLosses));
    _mm512_store_si512(s.challengesLost, r.challengesLost);
    _mm512_store_si512(s.numberInWeek, r.numberInWeek);
    _mm512_store_si512(s.week, r.week);
}

struct Constants {
    GameDraw draw;
    __m512i countAtStart, challengesPerWeek, weeks, one, zero, laneIndex;
};

FAST_AVX512 inline Constants MakeConstants(const WorldLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm512_set1_epi32(rules.firstTo - 1),
            _mm512_set1_epi32(rules.challengesPerWeek),
            _mm512_set1_epi32(rules.weeks),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512(),
            LaneIndex()};
}

// Plays one game in every lane; sets the lanes whose challenge was won and those that gave up.
// The count-down stays in vector registers, as in the set kernel: it is the chain from game to
// game.
FAST_AVX512 inline void PlayGame(const Constants& k, Registers& r, __mmask16& wonChallenge,
                                 __mmask16& gaveUp) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    const __mmask16 lostGame = _knot_mask16(won);
    SubtractWhere(r.winsNeeded, won, k.one);
    SubtractWhere(r.lossesLeft, lostGame, k.one);
    AddWhere(r.gamesWon, won, k.one);
    AddWhere(r.gamesLost, lostGame, k.one);
    wonChallenge = _mm512_cmplt_epi32_mask(r.winsNeeded, k.zero);
    const __mmask16 lost = _mm512_cmplt_epi32_mask(r.lossesLeft, k.zero);
    const __m512i endedLanes =
        _mm512_maskz_srai_epi32(kAllLanes, _mm512_or_si512(r.winsNeeded, r.lossesLeft), 31);
    r.winsNeeded = Select(endedLanes, k.countAtStart, r.winsNeeded);
    r.lossesLeft = Select(endedLanes, k.countAtStart, r.lossesLeft);
    AddWhere(r.challengesLost, lost, k.one);
    AddWhere(r.numberInWeek, lost, k.one);
    const __mmask16 nextWeek =
        _mm512_mask_cmpgt_epi32_mask(lost, r.numberInWeek, k.challengesPerWeek);
    r.numberInWeek = _mm512_mask_mov_epi32(r.numberInWeek, nextWeek, k.one);
    AddWhere(r.week, nextWeek, k.one);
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
    Registers r = LoadRegisters(state, k.countAtStart);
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
    StoreRegisters(state, r, k.countAtStart);
    return step;
}

} // namespace fast
