#pragma once
// What the AVX2 kernels share: a half of the 16 lanes in one register, the generator's step and
// game draw on it, and the writing of a half's finished units into a lane log.
#include "simulation/fast/LaneLog.h"
#include "simulation/fast/LcgJump.h"

#include <cstdint>
#include <immintrin.h>

#define FAST_AVX2 __attribute__((target("avx2")))

namespace fast::avx2 {

constexpr int kHalf = 8;

FAST_AVX2 inline __m256i Load(const void* row) {
    return _mm256_load_si256(static_cast<const __m256i*>(row));
}

FAST_AVX2 inline void Store(void* row, __m256i value) {
    _mm256_store_si256(static_cast<__m256i*>(row), value);
}

struct GameDraw {
    __m256i multiplier, increment, outputMask, threshold;
};

FAST_AVX2 inline GameDraw MakeGameDraw(uint32_t threshold) {
    return {_mm256_set1_epi32(static_cast<int>(kLcgMultiplier)),
            _mm256_set1_epi32(static_cast<int>(kLcgIncrement)), _mm256_set1_epi32(0x7FFF),
            _mm256_set1_epi32(static_cast<int>(threshold))};
}

// Steps every lane's generator once; -1 (all ones) in the lanes whose draw wins the game, 0
// elsewhere.
FAST_AVX2 inline __m256i DrawWins(const GameDraw& d, __m256i& random) {
    random = _mm256_add_epi32(_mm256_mullo_epi32(random, d.multiplier), d.increment);
    const __m256i output = _mm256_and_si256(_mm256_srli_epi32(random, 16), d.outputMask);
    return _mm256_cmpgt_epi32(d.threshold, output);
}

// Appends the values of the lanes where kept is set, lane by lane (units end rarely next to
// games, so a scalar loop costs nothing).
template <int N>
FAST_AVX2 inline void AppendKeptLanes(const __m256i (&values)[N], __m256i kept, int firstLane,
                                      LaneLog<N>& log) {
    alignas(32) int32_t rows[N + 1][kHalf];
    for (int row = 0; row < N; ++row) {
        Store(rows[row], values[row]);
    }
    Store(rows[N], kept);
    for (int lane = 0; lane < kHalf; ++lane) {
        if (rows[N][lane] != 0) {
            int32_t unit[N];
            for (int value = 0; value < N; ++value) {
                unit[value] = rows[value][lane];
            }
            log.Append(firstLane + lane, unit);
        }
    }
}

} // namespace fast::avx2
