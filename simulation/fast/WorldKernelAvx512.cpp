// The AVX-512 world kernel for any challenge length: the 16 lanes side by side in one register per
// quantity, every game of every lane played with masked vector operations, the end of a world
// included; and the one place that picks the AVX-512 world kernel for a run.
#include "simulation/fast/WorldConstantsAvx512.h"
#include "simulation/fast/WorldKernelsAvx512.h"

namespace fast {

namespace {

using namespace avx512;
using Constants = WorldConstants;

// A game updates only the challenge count-down, the wins and the challenges lost. The challenge
// in progress is counted down: the wins still needed and the losses still allowed, each minus
// one, so that a side reaching N turns its count negative. Wins and challenges lost are counted
// across worlds, and the end of a world only moves where the next world starts: a world's own
// counts are those since its start, and its games are the steps since its start. The week and
// the number in it follow from the challenges lost, K to a week.
struct Registers {
    __m512i random, winsNeeded, lossesLeft, wins, challengesLost;
    // Where the world in progress began, and where it gives up.
    __m512i worldStart, winsBefore, giveUpAt;
    __m512i worldsLeft;
};

// Steps count from 0 at the start of a call, so a world begun earlier began at minus its games.
FAST_AVX512 inline Registers LoadRegisters(const Constants& k, const WorldLaneState& s) {
    const __m512i matchWins = Load(s.matchWins);
    const __m512i matchLosses = Load(s.matchLosses);
    const __m512i gamesWon = _mm512_add_epi32(Load(s.gamesWon), matchWins);
    const __m512i gamesLost = _mm512_add_epi32(Load(s.gamesLost), matchLosses);
    return {LoadRandom(s.random),
            _mm512_sub_epi32(k.countAtStart, matchWins),
            _mm512_sub_epi32(k.countAtStart, matchLosses),
            gamesWon,
            Load(s.challengesLost),
            _mm512_sub_epi32(k.zero, _mm512_add_epi32(gamesWon, gamesLost)),
            k.zero,
            k.challengesToGiveUp,
            Load(s.worldsLeft)};
}

FAST_AVX512 inline __m512i GamesWon(const Registers& r) {
    return _mm512_sub_epi32(r.wins, r.winsBefore);
}

FAST_AVX512 inline __m512i GamesLost(const Registers& r, uint32_t step) {
    const __m512i played =
        _mm512_sub_epi32(_mm512_set1_epi32(static_cast<int>(step)), r.worldStart);
    return _mm512_sub_epi32(played, GamesWon(r));
}

FAST_AVX512 inline __m512i ChallengesLost(const Constants& k, const Registers& r) {
    return _mm512_sub_epi32(r.challengesLost, _mm512_sub_epi32(r.giveUpAt, k.challengesToGiveUp));
}

FAST_AVX512 inline void StoreRegisters(const Constants& k, WorldLaneState& s, const Registers& r,
                                       uint32_t step) {
    const __m512i matchWins = _mm512_sub_epi32(k.countAtStart, r.winsNeeded);
    const __m512i matchLosses = _mm512_sub_epi32(k.countAtStart, r.lossesLeft);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.worldsLeft, r.worldsLeft);
    _mm512_store_si512(s.matchWins, matchWins);
    _mm512_store_si512(s.matchLosses, matchLosses);
    _mm512_store_si512(s.gamesWon, _mm512_sub_epi32(GamesWon(r), matchWins));
    _mm512_store_si512(s.gamesLost, _mm512_sub_epi32(GamesLost(r, step), matchLosses));
    StoreChallengesLost(k, s, ChallengesLost(k, r));
}

// Plays one game in every lane; sets the lanes whose challenge was won and those that gave up.
// The count-down is the chain from game to game, so it is reset through vector registers: a mask
// register between the comparison and the reset makes every game wait for the comparison.
FAST_AVX512 inline void PlayGame(const Constants& k, Registers& r, __mmask16& wonChallenge,
                                 __mmask16& gaveUp) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    SubtractWhere(r.winsNeeded, won, k.one);
    SubtractWhere(r.lossesLeft, _knot_mask16(won), k.one);
    AddWhere(r.wins, won, k.one);
    wonChallenge = _mm512_cmplt_epi32_mask(r.winsNeeded, k.zero);
    const __mmask16 lost = _mm512_cmplt_epi32_mask(r.lossesLeft, k.zero);
    const __m512i endedLanes =
        _mm512_maskz_srai_epi32(kAllLanes, _mm512_or_si512(r.winsNeeded, r.lossesLeft), 31);
    ReplaceWhere(r.winsNeeded, endedLanes, k.countAtStart);
    ReplaceWhere(r.lossesLeft, endedLanes, k.countAtStart);
    AddWhere(r.challengesLost, lost, k.one);
    gaveUp = _mm512_mask_cmpeq_epi32_mask(lost, r.challengesLost, r.giveUpAt);
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended.
FAST_AVX512 inline void FinishWorlds(const Constants& k, Registers& r, __mmask16 won,
                                     __mmask16 ended, uint32_t step, WorldLaneOutput& out) {
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(ended, r.worldsLeft, k.zero);
    const __m512i challengesLost = ChallengesLost(k, r);
    AppendWorlds(k, out, kept, won, challengesLost, GamesWon(r), GamesLost(r, step));
    SubtractWhere(r.worldsLeft, kept, k.one);
    MoveWhere(r.worldStart, ended, _mm512_set1_epi32(static_cast<int>(step)));
    MoveWhere(r.winsBefore, ended, r.wins);
    MoveWhere(r.giveUpAt, ended, _mm512_add_epi32(r.challengesLost, k.challengesToGiveUp));
}

} // namespace

FAST_AVX512 uint32_t PlayWorldLanesAvx512Single(const WorldLaneRules& rules, WorldLaneState& state,
                                                WorldLaneOutput& output, uint32_t maxSteps) {
    const Constants k = MakeWorldConstants(rules);
    output.count = 0;
    Registers r = LoadRegisters(k, state);
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        __mmask16 won;
        __mmask16 gaveUp;
        PlayGame(k, r, won, gaveUp);
        const __mmask16 ended = _kor_mask16(won, gaveUp);
        if (__builtin_expect(ended != 0, 0)) {
            FinishWorlds(k, r, won, ended, step, output);
            if (_mm512_cmpgt_epi32_mask(r.worldsLeft, k.zero) == 0) {
                break;
            }
        }
    }
    StoreRegisters(k, state, r, step);
    return step;
}

uint32_t PlayWorldLanesAvx512(const WorldLaneRules& rules, WorldLaneState& state,
                              WorldLaneOutput& output, uint32_t maxSteps) {
    if (rules.firstTo >= kGamePairsFirstTo) {
        return PlayWorldLanesAvx512GamePairs(rules, state, output, maxSteps);
    }
    return PlayWorldLanesAvx512Single(rules, state, output, maxSteps);
}

} // namespace fast
