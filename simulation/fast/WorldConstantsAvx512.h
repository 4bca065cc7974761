#pragma once
// What the AVX-512 world kernels share: their constants, the week of a challenge, and how a
// finished world is logged.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/WorldLanes.h"

namespace fast::avx512 {

// Every element of the halves of a register that hold eight 64-bit values.
constexpr __mmask8 kAllOfEight = 0xFF;

struct WorldConstants {
    GameDraw draw;
    __m512i firstTo, countAtStart, challengesToGiveUp, challengesPerWeek, one, zero, laneIndex;
    __m512d perWeekInverse;
};

FAST_AVX512 inline WorldConstants MakeWorldConstants(const WorldLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm512_set1_epi32(rules.firstTo),
            _mm512_set1_epi32(rules.firstTo - 1),
            _mm512_set1_epi32(rules.challengesPerWeek * rules.weeks),
            _mm512_set1_epi32(rules.challengesPerWeek),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512(),
            LaneIndex(),
            _mm512_set1_pd(1.0 / rules.challengesPerWeek)};
}

// Whole weeks of K challenges in `lost`, through doubles: (lost + 1/2) / K stays 1/(2K) clear of
// any whole number, far more than a double's rounding, so truncation gives the exact quotient.
FAST_AVX512 inline __m256i WholeWeeks(const WorldConstants& k, __m256i lost) {
    const __m512d middle =
        _mm512_add_pd(_mm512_maskz_cvtepi32_pd(kAllOfEight, lost), _mm512_set1_pd(0.5));
    return _mm512_maskz_cvttpd_epi32(kAllOfEight, _mm512_mul_pd(middle, k.perWeekInverse));
}

// The week of each lane's challenge in progress and its number in that week, both from 1, from
// the challenges lost before it.
FAST_AVX512 inline void WeekOfChallenge(const WorldConstants& k, __m512i lost, __m512i& week,
                                        __m512i& numberInWeek) {
    const __m256i low = WholeWeeks(k, _mm512_maskz_extracti64x4_epi64(kAllOfEight, lost, 0));
    const __m256i high = WholeWeeks(k, _mm512_maskz_extracti64x4_epi64(kAllOfEight, lost, 1));
    const __m512i weeksBefore = _mm512_maskz_inserti64x4(
        kAllOfEight, _mm512_maskz_inserti64x4(kAllOfEight, k.zero, low, 0), high, 1);
    week = _mm512_add_epi32(weeksBefore, k.one);
    numberInWeek = _mm512_add_epi32(
        _mm512_sub_epi32(lost, _mm512_mullo_epi32(weeksBefore, k.challengesPerWeek)), k.one);
}

// Stores the challenges lost in the world in progress, and the week and number of the challenge
// they lead to.
FAST_AVX512 inline void StoreChallengesLost(const WorldConstants& k, WorldLaneState& s,
                                            __m512i challengesLost) {
    __m512i week;
    __m512i numberInWeek;
    WeekOfChallenge(k, challengesLost, week, numberInWeek);
    _mm512_store_si512(s.challengesLost, challengesLost);
    _mm512_store_si512(s.week, week);
    _mm512_store_si512(s.numberInWeek, numberInWeek);
}

// Appends the worlds of the lanes in `kept` to the log: `won` are the lanes that won their world.
FAST_AVX512 inline void AppendWorlds(const WorldConstants& k, WorldLaneOutput& out, __mmask16 kept,
                                     __mmask16 won, __m512i challengesLost, __m512i gamesWon,
                                     __m512i gamesLost) {
    __m512i week;
    __m512i numberInWeek;
    WeekOfChallenge(k, challengesLost, week, numberInWeek);
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, k.laneIndex);
    AppendRow(out.value[0], at, kept,
              _mm512_mask_add_epi32(challengesLost, won, challengesLost, k.one));
    AppendRow(out.value[1], at, kept, gamesWon);
    AppendRow(out.value[2], at, kept, gamesLost);
    AppendRow(out.value[3], at, kept, _mm512_maskz_mov_epi32(won, k.one));
    AppendRow(out.value[4], at, kept, _mm512_maskz_mov_epi32(won, week));
    AppendRow(out.value[5], at, kept, challengesLost);
    AppendRow(out.value[6], at, kept, _mm512_maskz_mov_epi32(won, numberInWeek));
    out.count = at + __builtin_popcount(kept);
}

} // namespace fast::avx512
