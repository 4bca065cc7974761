#pragma once
// What the AVX2 world kernels share: their constants, where a half writes its worlds, the week
// of a challenge, and how a finished world is logged.
#include "simulation/fast/Avx2Lanes.h"
#include "simulation/fast/WorldLanes.h"

namespace fast::avx2 {

struct WorldConstants {
    GameDraw draw;
    __m256i firstTo, countAtStart, challengesToGiveUp, one, zero;
    int32_t challengesPerWeek;
};

FAST_AVX2 inline WorldConstants MakeWorldConstants(const WorldLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm256_set1_epi32(rules.firstTo),
            _mm256_set1_epi32(rules.firstTo - 1),
            _mm256_set1_epi32(rules.challengesPerWeek * rules.weeks),
            _mm256_set1_epi32(1),
            _mm256_setzero_si256(),
            rules.challengesPerWeek};
}

struct WorldHalf {
    int firstLane;
    WorldLaneOutput& log;
};

// Stores the challenges lost in each lane's world in progress, and the week and the number in
// that week of the challenge they lead to (a store at the end of a kernel call, so the divisions
// are scalar).
FAST_AVX2 inline void StoreChallengesLost(const WorldConstants& k, WorldLaneState& s, int first,
                                          __m256i challengesLost) {
    Store(s.challengesLost + first, challengesLost);
    for (int lane = first; lane < first + kHalf; ++lane) {
        s.week[lane] = s.challengesLost[lane] / k.challengesPerWeek + 1;
        s.numberInWeek[lane] = s.challengesLost[lane] % k.challengesPerWeek + 1;
    }
}

// Appends the worlds of keptLanes (one bit each) to the log: `won` are the lanes that won their
// world, with the challenge after the challenges lost.
FAST_AVX2 inline void AppendWorlds(const WorldConstants& k, const WorldHalf& half, int keptLanes,
                                   __m256i won, __m256i challengesLost, __m256i gamesWon,
                                   __m256i gamesLost) {
    uint32_t rows[4][kHalf];
    StoreRows(rows, won, challengesLost, gamesWon, gamesLost);
    ForEachLane(keptLanes, [&](int lane) {
        const int32_t wonOne = rows[0][lane] != 0 ? 1 : 0;
        const auto lost = static_cast<int32_t>(rows[1][lane]);
        const int32_t week = lost / k.challengesPerWeek + 1;
        const int32_t numberInWeek = lost % k.challengesPerWeek + 1;
        half.log.Append(half.firstLane + lane, {lost + wonOne, static_cast<int32_t>(rows[2][lane]),
                                                static_cast<int32_t>(rows[3][lane]), wonOne,
                                                wonOne * week, lost, wonOne * numberInWeek});
    });
}

} // namespace fast::avx2
