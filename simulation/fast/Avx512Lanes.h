#pragma once
// What the AVX-512 kernels share: the 16 lanes in one register, the generator's step and game
// draw on it, and the packing of finished units to the end of a lane log.
#include "simulation/fast/LcgJump.h"
#include "simulation/fast/WinThreshold.h"

#include <cstdint>
#include <immintrin.h>

#define FAST_AVX512 __attribute__((target("avx512f")))

namespace fast::avx512 {

// Whole-register operations use their zero-masked forms over all lanes: GCC 12 warns that the
// unmasked ones read an uninitialised register.
constexpr __mmask16 kAllLanes = 0xFFFF;

FAST_AVX512 inline __m512i Load(const void* row) {
    return _mm512_load_si512(row);
}

FAST_AVX512 inline __m512i LaneIndex() {
    return _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
}

// The generator runs doubled in the registers (the state shifted left by one), since doubling
// commutes with its step, 2 (a x + c) = a (2 x) + 2 c (mod 2^32): the top bit, which never
// reaches an output, falls off, and the output r becomes the top 15 bits, so a draw is one
// unsigned comparison. Only the top bit is lost on the way back, which changes no later output.
FAST_AVX512 inline __m512i LoadRandom(const uint32_t* row) {
    return _mm512_maskz_slli_epi32(kAllLanes, Load(row), 1);
}

FAST_AVX512 inline void StoreRandom(uint32_t* row, __m512i doubled) {
    _mm512_store_si512(row, _mm512_maskz_srli_epi32(kAllLanes, doubled, 1));
}

struct GameDraw {
    __m512i multiplier, increment, threshold;
};

FAST_AVX512 inline GameDraw MakeGameDraw(uint32_t threshold) {
    // r < T is 2 x < T << 17; a doubled state is even, so below 2^32 - 1 when every draw wins.
    const uint32_t doubledThreshold = threshold >= kGeneratorOutputs ? ~0u : threshold << 17;
    return {_mm512_set1_epi32(static_cast<int>(kLcgMultiplier)),
            _mm512_set1_epi32(static_cast<int>(2 * kLcgIncrement)),
            _mm512_set1_epi32(static_cast<int>(doubledThreshold))};
}

// In-place updates. GCC 12 gives the result of a merge-masked intrinsic, and of most operations
// on a value carried from game to game, a register of its own and copies it back at the end of
// every step, a third of the instructions of a game; an asm operand that is read and written
// keeps a counter in its register.

// Steps every lane's doubled generator once; the lanes whose draw wins the game.
FAST_AVX512 inline __mmask16 DrawWins(const GameDraw& d, __m512i& doubled) {
    asm("vpmulld %[a], %[x], %[x]\n\tvpaddd %[c], %[x], %[x]"
        : [x] "+v"(doubled)
        : [a] "vm"(d.multiplier), [c] "vm"(d.increment));
    return _mm512_cmplt_epu32_mask(doubled, d.threshold);
}

// x += y in the lanes of `where`.
FAST_AVX512 inline void AddWhere(__m512i& x, __mmask16 where, __m512i y) {
    asm("vpaddd %[y], %[x], %[x]%{%[where]%}" : [x] "+v"(x) : [y] "v"(y), [where] "Yk"(where));
}

// x -= y in the lanes of `where`.
FAST_AVX512 inline void SubtractWhere(__m512i& x, __mmask16 where, __m512i y) {
    asm("vpsubd %[y], %[x], %[x]%{%[where]%}" : [x] "+v"(x) : [y] "v"(y), [where] "Yk"(where));
}

// ifAllOnes where a lane of `select` is all ones, otherwise the lane of `otherwise`.
FAST_AVX512 inline __m512i Select(__m512i select, __m512i ifAllOnes, __m512i otherwise) {
    return _mm512_ternarylogic_epi32(select, ifAllOnes, otherwise, 0xCA);
}

// x = y in the lanes where `select` is all ones.
FAST_AVX512 inline void ReplaceWhere(__m512i& x, __m512i select, __m512i y) {
    asm("vpternlogd $0xB8, %[y], %[select], %[x]" : [x] "+v"(x) : [select] "v"(select), [y] "v"(y));
}

// x = y in the lanes of `where`.
FAST_AVX512 inline void MoveWhere(__m512i& x, __mmask16 where, __m512i y) {
    asm("vmovdqa32 %[y], %[x]%{%[where]%}" : [x] "+v"(x) : [y] "v"(y), [where] "Yk"(where));
}

// x = 0 in the lanes of `where`.
FAST_AVX512 inline void ClearWhere(__m512i& x, __mmask16 where) {
    asm("vpxord %[x], %[x], %[x]%{%[where]%}" : [x] "+v"(x) : [where] "Yk"(where));
}

// Packs the values of the lanes in `kept` to the end of a log row.
FAST_AVX512 inline void AppendRow(int32_t* row, int32_t at, __mmask16 kept, __m512i values) {
    _mm512_storeu_si512(row + at, _mm512_maskz_compress_epi32(kept, values));
}

} // namespace fast::avx512
