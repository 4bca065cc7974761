// The AVX2 world kernel: the 16 lanes as two halves of 8, each half played in one register per
// quantity with all-ones lanes as masks; a half's worlds are written lane by lane.
#include "simulation/fast/Avx2Lanes.h"
#include "simulation/fast/WorldLanes.h"

namespace fast {

namespace {

using namespace avx2;

struct Registers {
    __m256i random, worldsLeft, matchWins, matchLosses, gamesWon, gamesLost, challengesLost;
    __m256i numberInWeek, week;
};

FAST_AVX2 inline Registers LoadHalf(const WorldLaneState& s, int first) {
    return {Load(s.random + first),         Load(s.worldsLeft + first),   Load(s.matchWins + first),
            Load(s.matchLosses + first),    Load(s.gamesWon + first),     Load(s.gamesLost + first),
            Load(s.challengesLost + first), Load(s.numberInWeek + first), Load(s.week + first)};
}

FAST_AVX2 inline void StoreHalf(WorldLaneState& s, int first, const Registers& r) {
    Store(s.random + first, r.random);
    Store(s.worldsLeft + first, r.worldsLeft);
    Store(s.matchWins + first, r.matchWins);
    Store(s.matchLosses + first, r.matchLosses);
    Store(s.gamesWon + first, r.gamesWon);
    Store(s.gamesLost + first, r.gamesLost);
    Store(s.challengesLost + first, r.challengesLost);
    Store(s.numberInWeek + first, r.numberInWeek);
    Store(s.week + first, r.week);
}

struct Constants {
    GameDraw draw;
    __m256i lastBeforeTarget, challengesPerWeek, weeks, one, zero;
};

FAST_AVX2 inline Constants MakeConstants(const WorldLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm256_set1_epi32(rules.firstTo - 1),
            _mm256_set1_epi32(rules.challengesPerWeek),
            _mm256_set1_epi32(rules.weeks),
            _mm256_set1_epi32(1),
            _mm256_setzero_si256()};
}

// Masks are -1 (all ones) in the lanes where they hold, 0 elsewhere. Plays one game in every
// lane of the half; sets the lanes whose challenge was won and those that gave up.
FAST_AVX2 inline void PlayGame(const Constants& k, Registers& r, __m256i& wonChallenge,
                               __m256i& gaveUp) {
    const __m256i won = DrawWins(k.draw, r.random);
    r.matchWins = _mm256_sub_epi32(r.matchWins, won);
    r.matchLosses = _mm256_add_epi32(r.matchLosses, _mm256_add_epi32(won, k.one));
    wonChallenge = _mm256_cmpgt_epi32(r.matchWins, k.lastBeforeTarget);
    const __m256i lost = _mm256_cmpgt_epi32(r.matchLosses, k.lastBeforeTarget);
    const __m256i ended = _mm256_or_si256(wonChallenge, lost);
    r.gamesWon = _mm256_add_epi32(r.gamesWon, _mm256_and_si256(r.matchWins, ended));
    r.gamesLost = _mm256_add_epi32(r.gamesLost, _mm256_and_si256(r.matchLosses, ended));
    r.matchWins = _mm256_andnot_si256(ended, r.matchWins);
    r.matchLosses = _mm256_andnot_si256(ended, r.matchLosses);
    r.challengesLost = _mm256_sub_epi32(r.challengesLost, lost);
    r.numberInWeek = _mm256_sub_epi32(r.numberInWeek, lost);
    const __m256i nextWeek = _mm256_cmpgt_epi32(r.numberInWeek, k.challengesPerWeek);
    r.numberInWeek =
        _mm256_sub_epi32(r.numberInWeek, _mm256_and_si256(nextWeek, k.challengesPerWeek));
    r.week = _mm256_sub_epi32(r.week, nextWeek);
    gaveUp = _mm256_cmpgt_epi32(r.week, k.weeks);
}

// Writes the finished worlds of the lanes still within their quota, lane by lane (world ends are
// rare next to games), and starts the next world in every lane whose world ended.
FAST_AVX2 inline void FinishWorlds(const Constants& k, Registers& r, __m256i won, __m256i ended,
                                   int firstLane, WorldLaneOutput& output) {
    const __m256i kept = _mm256_and_si256(ended, _mm256_cmpgt_epi32(r.worldsLeft, k.zero));
    const __m256i wonOne = _mm256_and_si256(won, k.one);
    const __m256i values[kWorldValueCount] = {_mm256_add_epi32(r.challengesLost, wonOne),
                                              r.gamesWon,
                                              r.gamesLost,
                                              wonOne,
                                              _mm256_and_si256(won, r.week),
                                              r.challengesLost,
                                              _mm256_and_si256(won, r.numberInWeek)};
    AppendKeptLanes(values, kept, firstLane, output);
    r.worldsLeft = _mm256_add_epi32(r.worldsLeft, kept);
    r.gamesWon = _mm256_andnot_si256(ended, r.gamesWon);
    r.gamesLost = _mm256_andnot_si256(ended, r.gamesLost);
    r.challengesLost = _mm256_andnot_si256(ended, r.challengesLost);
    r.numberInWeek = _mm256_blendv_epi8(r.numberInWeek, k.one, ended);
    r.week = _mm256_blendv_epi8(r.week, k.one, ended);
}

FAST_AVX2 uint32_t PlayHalf(const WorldLaneRules& rules, WorldLaneState& state,
                            WorldLaneOutput& output, int firstLane, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    Registers r = LoadHalf(state, firstLane);
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        __m256i won;
        __m256i gaveUp;
        PlayGame(k, r, won, gaveUp);
        const __m256i ended = _mm256_or_si256(won, gaveUp);
        if (__builtin_expect(!_mm256_testz_si256(ended, ended), 0)) {
            FinishWorlds(k, r, won, ended, firstLane, output);
            if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(r.worldsLeft, k.zero)) == 0) {
                break;
            }
        }
    }
    StoreHalf(state, firstLane, r);
    return step;
}

} // namespace

FAST_AVX2 uint32_t PlayWorldLanesAvx2(const WorldLaneRules& rules, WorldLaneState& state,
                                      WorldLaneOutput& output, uint32_t maxSteps) {
    output.count = 0;
    const uint32_t first = PlayHalf(rules, state, output, 0, maxSteps);
    const uint32_t second = PlayHalf(rules, state, output, kHalf, maxSteps);
    return first > second ? first : second;
}

} // namespace fast
