#pragma once
// What the AVX-512 kernels share: the 16 lanes in one register, the generator's step and game
// draw on it, and the packing of finished units to the end of a lane log.
#include "simulation/fast/LcgJump.h"

#include <cstdint>
#include <immintrin.h>

#define FAST_AVX512 __attribute__((target("avx512f")))

namespace fast::avx512 {

constexpr __mmask16 kAllLanes = 0xFFFF;

FAST_AVX512 inline __m512i Load(const void* row) {
    return _mm512_load_si512(row);
}

FAST_AVX512 inline __m512i LaneIndex() {
    return _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
}

struct GameDraw {
    __m512i multiplier, increment, lowBits, threshold;
};

FAST_AVX512 inline GameDraw MakeGameDraw(uint32_t threshold) {
    // Comparing the state's low 31 bits with T << 16 is comparing the output r with T.
    return {_mm512_set1_epi32(static_cast<int>(kLcgMultiplier)),
            _mm512_set1_epi32(static_cast<int>(kLcgIncrement)), _mm512_set1_epi32(0x7FFFFFFF),
            _mm512_set1_epi32(static_cast<int>(threshold << 16))};
}

// Steps every lane's generator once; the lanes whose draw wins the game.
FAST_AVX512 inline __mmask16 DrawWins(const GameDraw& d, __m512i& random) {
    random = _mm512_add_epi32(_mm512_mullo_epi32(random, d.multiplier), d.increment);
    return _mm512_cmplt_epu32_mask(_mm512_and_si512(random, d.lowBits), d.threshold);
}

// Packs the values of the lanes in `kept` to the end of a log row.
FAST_AVX512 inline void AppendRow(int32_t* row, int32_t at, __mmask16 kept, __m512i values) {
    _mm512_storeu_si512(row + at, _mm512_maskz_compress_epi32(kept, values));
}

} // namespace fast::avx512
