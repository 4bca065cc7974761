// The AVX2 world kernel for any challenge length: every game of every lane played with vector
// operations on masks, the end of a world included, the 16 lanes as two halves of 8 played one
// after the other; and the one place that picks the AVX2 world kernel for a run.
#include "simulation/fast/WorldKernelsAvx2.h"
#include "simulation/fast/WorldLanesAvx2.h"

namespace fast {

namespace {

using namespace avx2;
using Constants = WorldConstants;

// A game updates only the challenge count-down, the wins and the challenges lost. The challenge
// in progress is counted down: the wins still needed and the losses still allowed, each minus
// one, so that a side reaching N turns its count negative. Wins and challenges lost are counted
// across worlds, and the end of a world only moves where the next world starts: a world's own
// counts are those since its start, and its games are the steps since its start. Masks are all
// ones in the lanes where they hold.
struct Registers {
    __m256i random, winsNeeded, lossesLeft, wins, challengesLost;
    // Where the world in progress began, and where it gives up.
    __m256i worldStart, winsBefore, giveUpAt;
    __m256i worldsLeft;
};

// Steps count from 0 at the start of a call, so a world begun earlier began at minus its games.
FAST_AVX2 inline Registers LoadHalf(const Constants& k, const WorldLaneState& s, int first) {
    const __m256i matchWins = Load(s.matchWins + first);
    const __m256i matchLosses = Load(s.matchLosses + first);
    const __m256i gamesWon = _mm256_add_epi32(Load(s.gamesWon + first), matchWins);
    const __m256i gamesLost = _mm256_add_epi32(Load(s.gamesLost + first), matchLosses);
    return {LoadRandom(s.random + first),
            _mm256_sub_epi32(k.countAtStart, matchWins),
            _mm256_sub_epi32(k.countAtStart, matchLosses),
            gamesWon,
            Load(s.challengesLost + first),
            _mm256_sub_epi32(k.zero, _mm256_add_epi32(gamesWon, gamesLost)),
            k.zero,
            k.challengesToGiveUp,
            Load(s.worldsLeft + first)};
}

FAST_AVX2 inline __m256i GamesWon(const Registers& r) {
    return _mm256_sub_epi32(r.wins, r.winsBefore);
}

FAST_AVX2 inline __m256i GamesLost(const Registers& r, uint32_t step) {
    const __m256i played =
        _mm256_sub_epi32(_mm256_set1_epi32(static_cast<int>(step)), r.worldStart);
    return _mm256_sub_epi32(played, GamesWon(r));
}

FAST_AVX2 inline __m256i ChallengesLost(const Constants& k, const Registers& r) {
    return _mm256_sub_epi32(r.challengesLost, _mm256_sub_epi32(r.giveUpAt, k.challengesToGiveUp));
}

FAST_AVX2 inline void StoreHalf(const Constants& k, WorldLaneState& s, int first,
                                const Registers& r, uint32_t step) {
    const __m256i matchWins = _mm256_sub_epi32(k.countAtStart, r.winsNeeded);
    const __m256i matchLosses = _mm256_sub_epi32(k.countAtStart, r.lossesLeft);
    StoreRandom(s.random + first, r.random);
    Store(s.worldsLeft + first, r.worldsLeft);
    Store(s.matchWins + first, matchWins);
    Store(s.matchLosses + first, matchLosses);
    Store(s.gamesWon + first, _mm256_sub_epi32(GamesWon(r), matchWins));
    Store(s.gamesLost + first, _mm256_sub_epi32(GamesLost(r, step), matchLosses));
    StoreChallengesLost(k, s, first, ChallengesLost(k, r));
}

// x where the sign bit of `where` is clear, y where it is set.
FAST_AVX2 inline __m256i SelectBySign(__m256i x, __m256i y, __m256i where) {
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(x), _mm256_castsi256_ps(y),
                                                _mm256_castsi256_ps(where)));
}

// Plays one game in every lane; sets the lanes whose challenge was won and those that gave up.
// Subtracting a mask adds one.
FAST_AVX2 inline void PlayGame(const Constants& k, Registers& r, __m256i& wonChallenge,
                               __m256i& gaveUp) {
    const __m256i won = DrawWins(k.draw, r.random);
    r.winsNeeded = _mm256_add_epi32(r.winsNeeded, won);
    r.lossesLeft = _mm256_add_epi32(r.lossesLeft, _mm256_cmpeq_epi32(won, k.zero));
    r.wins = _mm256_sub_epi32(r.wins, won);
    wonChallenge = _mm256_cmpgt_epi32(k.zero, r.winsNeeded);
    const __m256i lost = _mm256_cmpgt_epi32(k.zero, r.lossesLeft);
    const __m256i ended = _mm256_or_si256(r.winsNeeded, r.lossesLeft);
    r.winsNeeded = SelectBySign(r.winsNeeded, k.countAtStart, ended);
    r.lossesLeft = SelectBySign(r.lossesLeft, k.countAtStart, ended);
    r.challengesLost = _mm256_sub_epi32(r.challengesLost, lost);
    gaveUp = _mm256_and_si256(lost, _mm256_cmpeq_epi32(r.challengesLost, r.giveUpAt));
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended.
[[gnu::always_inline]] FAST_AVX2 inline void FinishWorlds(const Constants& k, Registers& r,
                                                          __m256i won, __m256i ended, uint32_t step,
                                                          const WorldHalf& half) {
    const __m256i kept = _mm256_and_si256(ended, _mm256_cmpgt_epi32(r.worldsLeft, k.zero));
    AppendWorlds(k, half, LaneBits(kept), won, ChallengesLost(k, r), GamesWon(r),
                 GamesLost(r, step));
    r.worldsLeft = _mm256_add_epi32(r.worldsLeft, kept);
    r.worldStart =
        _mm256_blendv_epi8(r.worldStart, _mm256_set1_epi32(static_cast<int>(step)), ended);
    r.winsBefore = _mm256_blendv_epi8(r.winsBefore, r.wins, ended);
    r.giveUpAt = _mm256_blendv_epi8(
        r.giveUpAt, _mm256_add_epi32(r.challengesLost, k.challengesToGiveUp), ended);
}

FAST_AVX2 uint32_t PlayHalf(const WorldLaneRules& rules, WorldLaneState& state,
                            WorldLaneOutput& log, int firstLane, uint32_t maxSteps) {
    const Constants k = MakeWorldConstants(rules);
    const WorldHalf half{firstLane, log};
    Registers r = LoadHalf(k, state, firstLane);
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        __m256i won;
        __m256i gaveUp;
        PlayGame(k, r, won, gaveUp);
        const __m256i ended = _mm256_or_si256(won, gaveUp);
        if (__builtin_expect(!_mm256_testz_si256(ended, ended), 0)) {
            FinishWorlds(k, r, won, ended, step, half);
            if (LaneBits(_mm256_cmpgt_epi32(r.worldsLeft, k.zero)) == 0) {
                break;
            }
        }
    }
    StoreHalf(k, state, firstLane, r, step);
    return step;
}

} // namespace

FAST_AVX2 uint32_t PlayWorldLanesAvx2Single(const WorldLaneRules& rules, WorldLaneState& state,
                                            WorldLaneOutput& output, uint32_t maxSteps) {
    return PlayHalves(PlayHalf, rules, state, output, maxSteps);
}

uint32_t PlayWorldLanesAvx2(const WorldLaneRules& rules, WorldLaneState& state,
                            WorldLaneOutput& output, uint32_t maxSteps) {
    if (rules.firstTo >= kGamePairsFirstTo) {
        return PlayWorldLanesAvx2GamePairs(rules, state, output, maxSteps);
    }
    return PlayWorldLanesAvx2Single(rules, state, output, maxSteps);
}

} // namespace fast
