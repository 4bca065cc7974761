#pragma once
// What the AVX2 kernels share: a half of the 16 lanes in one register, the generator's step and
// game draw on it, and the writing of a half's finished units into a lane log. Every load and
// store is unaligned: some compilers cannot keep 32-byte alignment of the stack.
#include "simulation/fast/LaneLog.h"
#include "simulation/fast/LcgJump.h"
#include "simulation/fast/WinThreshold.h"

#include <cstdint>
#include <immintrin.h>

#define FAST_AVX2 __attribute__((target("avx2")))

namespace fast::avx2 {

constexpr int kHalf = 8;

FAST_AVX2 inline __m256i Load(const void* row) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(row));
}

FAST_AVX2 inline void Store(void* row, __m256i value) {
    _mm256_storeu_si256(static_cast<__m256i*>(row), value);
}

// The generator runs doubled in the registers with its top bit flipped: y = 2 x + 2^31. Doubling
// commutes with the step, 2 (a x + c) = a (2 x) + 2 c (mod 2^32), and so does the flip, since a
// is odd: a (y - 2^31) = a y - 2^31. The output r becomes the top 15 bits of 2 x, so r < T is
// 2 x < T << 17 unsigned, which is y < (T << 17) + 2^31 signed: one comparison. Only x's top bit
// is lost on the way back, and it never reaches an output.
constexpr uint32_t kTopBit = 0x80000000u;

FAST_AVX2 inline __m256i LoadRandom(const uint32_t* row) {
    return _mm256_xor_si256(_mm256_slli_epi32(Load(row), 1),
                            _mm256_set1_epi32(static_cast<int>(kTopBit)));
}

FAST_AVX2 inline void StoreRandom(uint32_t* row, __m256i flipped) {
    Store(row, _mm256_srli_epi32(
                   _mm256_xor_si256(flipped, _mm256_set1_epi32(static_cast<int>(kTopBit))), 1));
}

// The generator's step in the registers' form.
struct Step {
    __m256i multiplier, increment;
};

FAST_AVX2 inline Step MakeStep(const LcgJump& jump) {
    return {_mm256_set1_epi32(static_cast<int>(jump.multiplier)),
            _mm256_set1_epi32(static_cast<int>(2 * jump.increment))};
}

FAST_AVX2 inline __m256i Advance(const Step& step, __m256i flipped) {
    return _mm256_add_epi32(_mm256_mullo_epi32(flipped, step.multiplier), step.increment);
}

// One step, and two steps at once: the two games of a pair are drawn from the same state, so
// the second does not wait for the first.
struct GameDraw {
    Step one, two;
    __m256i threshold;
};

FAST_AVX2 inline GameDraw MakeGameDraw(uint32_t threshold) {
    // Below (T << 17) + 2^31; every even state is below 2^31 - 1 when every draw wins.
    const uint32_t limit = threshold >= kGeneratorOutputs ? ~0u : threshold << 17;
    return {MakeStep(MakeLcgJump(1)), MakeStep(MakeLcgJump(2)),
            _mm256_set1_epi32(static_cast<int>(limit ^ kTopBit))};
}

// -1 (all ones) in the lanes whose draw from this state wins the game, 0 elsewhere.
FAST_AVX2 inline __m256i Wins(const GameDraw& d, __m256i flipped) {
    return _mm256_cmpgt_epi32(d.threshold, flipped);
}

// Steps every lane's generator once; the lanes whose draw wins the game.
FAST_AVX2 inline __m256i DrawWins(const GameDraw& d, __m256i& flipped) {
    flipped = Advance(d.one, flipped);
    return Wins(d, flipped);
}

// The lanes of a mask, one bit each.
FAST_AVX2 inline int LaneBits(__m256i mask) {
    return _mm256_movemask_ps(_mm256_castsi256_ps(mask));
}

// The lanes of registers, one row each, for scalar code: units end rarely next to games, so the
// values of finished units are read lane by lane. (Each register is stored where it stands: an
// array of registers made for the purpose leads GCC to keep a copy of it in memory at every
// game.)
template <typename... Registers>
FAST_AVX2 inline void StoreRows(uint32_t (&rows)[sizeof...(Registers)][kHalf],
                                Registers... registers) {
    int row = 0;
    (Store(rows[row++], registers), ...);
}

// One call of a kernel: the log emptied, then the two halves of the 16 lanes played one after the
// other with playHalf(rules, state, log, firstLane, maxSteps). The games played per lane.
template <typename Rules, typename State, typename Log>
inline uint32_t PlayHalves(uint32_t (*playHalf)(const Rules&, State&, Log&, int, uint32_t),
                           const Rules& rules, State& state, Log& log, uint32_t maxSteps) {
    log.count = 0;
    const uint32_t first = playHalf(rules, state, log, 0, maxSteps);
    const uint32_t second = playHalf(rules, state, log, kHalf, maxSteps);
    return first > second ? first : second;
}

// Calls forLane(lane) for each lane of laneBits (one bit each), lowest first.
template <typename ForLane> inline void ForEachLane(int laneBits, ForLane forLane) {
    for (; laneBits != 0; laneBits &= laneBits - 1) {
        forLane(__builtin_ctz(static_cast<unsigned>(laneBits)));
    }
}

} // namespace fast::avx2
