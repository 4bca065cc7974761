// The AVX2 world kernel for challenges of four games or more: games go in pairs, and a lane ends
// at most one challenge in a pair, so challenge ends are acted on once per pair; the next pair
// ends no challenge in a lane whose world ended, so the world is finished after it. The 16 lanes
// are played as two halves of 8, one after the other.
#include "simulation/fast/WorldKernelsAvx2.h"
#include "simulation/fast/WorldLanesAvx2.h"

namespace fast {

namespace {

using namespace avx2;
using Constants = WorldConstants;

// Games won and games played are counted across challenges and worlds, games lost being the
// difference; a challenge ends when the games won or lost reach their target, and the next
// challenge's targets are N past the counts at its end. The end of a world only moves where the
// next world starts. Masks are all ones in the lanes where they hold.
struct Registers {
    __m256i random, wins, games, winTarget, lossTarget, challengesLost;
    // Where the world in progress began, and where it gives up.
    __m256i winsBefore, lossesBefore, giveUpAt;
    __m256i worldsLeft;
};

FAST_AVX2 inline __m256i Losses(const Registers& r) {
    return _mm256_sub_epi32(r.games, r.wins);
}

FAST_AVX2 inline Registers LoadHalf(const Constants& k, const WorldLaneState& s, int first) {
    const __m256i gamesWon = Load(s.gamesWon + first);
    const __m256i gamesLost = Load(s.gamesLost + first);
    const __m256i wins = _mm256_add_epi32(gamesWon, Load(s.matchWins + first));
    const __m256i losses = _mm256_add_epi32(gamesLost, Load(s.matchLosses + first));
    return {LoadRandom(s.random + first),
            wins,
            _mm256_add_epi32(wins, losses),
            _mm256_add_epi32(gamesWon, k.firstTo),
            _mm256_add_epi32(gamesLost, k.firstTo),
            Load(s.challengesLost + first),
            k.zero,
            k.zero,
            k.challengesToGiveUp,
            Load(s.worldsLeft + first)};
}

FAST_AVX2 inline __m256i ChallengesLost(const Constants& k, const Registers& r) {
    return _mm256_sub_epi32(r.challengesLost, _mm256_sub_epi32(r.giveUpAt, k.challengesToGiveUp));
}

FAST_AVX2 inline void StoreHalf(const Constants& k, WorldLaneState& s, int first,
                                const Registers& r) {
    const __m256i challengeWinsFrom = _mm256_sub_epi32(r.winTarget, k.firstTo);
    const __m256i challengeLossesFrom = _mm256_sub_epi32(r.lossTarget, k.firstTo);
    StoreRandom(s.random + first, r.random);
    Store(s.worldsLeft + first, r.worldsLeft);
    Store(s.matchWins + first, _mm256_sub_epi32(r.wins, challengeWinsFrom));
    Store(s.matchLosses + first, _mm256_sub_epi32(Losses(r), challengeLossesFrom));
    Store(s.gamesWon + first, _mm256_sub_epi32(challengeWinsFrom, r.winsBefore));
    Store(s.gamesLost + first, _mm256_sub_epi32(challengeLossesFrom, r.lossesBefore));
    StoreChallengesLost(k, s, first, ChallengesLost(k, r));
}

// Acts on the challenges that ended in a pair, given the wins after its first game and whether
// its second game was won; the lanes whose world did not end. A count at or past its target ends
// a challenge. Where both counts are, the second game went to the side that had not reached its
// target and started the next challenge. The side that ended a challenge has its target N
// further on; the other side's target is N past its count after the first game: a challenge
// that ended with the second game did not change that count in it.
FAST_AVX2 inline __m256i EndPair(const Constants& k, Registers& r, __m256i winsAfterFirst,
                                 __m256i wonSecond) {
    const __m256i winsShort = _mm256_cmpgt_epi32(r.winTarget, r.wins);
    const __m256i lossesShort = _mm256_cmpgt_epi32(r.lossTarget, Losses(r));
    const __m256i notEnded = _mm256_and_si256(winsShort, lossesShort);
    const __m256i notWon = _mm256_or_si256(winsShort, _mm256_andnot_si256(lossesShort, wonSecond));
    const __m256i lost = _mm256_andnot_si256(notEnded, notWon);
    const __m256i lossesAfterFirst =
        _mm256_sub_epi32(_mm256_sub_epi32(r.games, winsAfterFirst), k.one);
    const __m256i targetStep = _mm256_andnot_si256(notEnded, k.firstTo);
    r.winTarget =
        _mm256_add_epi32(_mm256_blendv_epi8(r.winTarget, winsAfterFirst, lost), targetStep);
    r.lossTarget =
        _mm256_add_epi32(_mm256_blendv_epi8(lossesAfterFirst, r.lossTarget, notWon), targetStep);
    r.challengesLost = _mm256_sub_epi32(r.challengesLost, lost);
    const __m256i gaveUp = _mm256_and_si256(lost, _mm256_cmpeq_epi32(r.challengesLost, r.giveUpAt));
    return _mm256_andnot_si256(gaveUp, notWon);
}

// One game, counted in every lane; the lanes that won it.
FAST_AVX2 inline __m256i PlayCountedGame(const Constants& k, Registers& r, __m256i random) {
    const __m256i won = Wins(k.draw, random);
    r.wins = _mm256_sub_epi32(r.wins, won);
    return won;
}

FAST_AVX2 inline __m256i AllOnes() {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_cmpeq_epi32(zero, zero);
}

FAST_AVX2 inline bool AnyEnded(__m256i notEnded) {
    return !_mm256_testc_si256(notEnded, AllOnes());
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended (those not in notEnded), one pair after the pair it ended in. No
// challenge ended in that lane since, so the world ended at the counts where the challenge in
// progress began, and it was won unless its challenges lost reached the limit. False once every
// lane has played its quota.
[[gnu::always_inline]] FAST_AVX2 inline bool FinishWorlds(const Constants& k, Registers& r,
                                                          __m256i notEnded, const WorldHalf& half) {
    const __m256i ended = _mm256_xor_si256(notEnded, AllOnes());
    const __m256i kept = _mm256_and_si256(ended, _mm256_cmpgt_epi32(r.worldsLeft, k.zero));
    const __m256i won =
        _mm256_andnot_si256(_mm256_cmpeq_epi32(r.challengesLost, r.giveUpAt), ended);
    const __m256i winsAtEnd = _mm256_sub_epi32(r.winTarget, k.firstTo);
    const __m256i lossesAtEnd = _mm256_sub_epi32(r.lossTarget, k.firstTo);
    AppendWorlds(k, half, LaneBits(kept), won, ChallengesLost(k, r),
                 _mm256_sub_epi32(winsAtEnd, r.winsBefore),
                 _mm256_sub_epi32(lossesAtEnd, r.lossesBefore));
    r.worldsLeft = _mm256_add_epi32(r.worldsLeft, kept);
    r.winsBefore = _mm256_blendv_epi8(r.winsBefore, winsAtEnd, ended);
    r.lossesBefore = _mm256_blendv_epi8(r.lossesBefore, lossesAtEnd, ended);
    r.giveUpAt = _mm256_blendv_epi8(
        r.giveUpAt, _mm256_add_epi32(r.challengesLost, k.challengesToGiveUp), ended);
    return LaneBits(_mm256_cmpgt_epi32(r.worldsLeft, k.zero)) != 0;
}

// Plays up to `games` games, two at a time; an odd last game is a pair whose first game changed
// nothing. The worlds that ended in a pair are finished after the next pair: the branch then
// waits for nothing, and is cheap when it goes the way not foreseen.
FAST_AVX2 inline uint32_t PlayGamePairs(const Constants& k, Registers& r, const WorldHalf& half,
                                        uint32_t games) {
    const __m256i two = _mm256_add_epi32(k.one, k.one);
    uint32_t played = 0;
    __m256i notEnded = AllOnes();
    bool anyLeft = true;
    while (anyLeft && played + 2 <= games) {
        played += 2;
        PlayCountedGame(k, r, Advance(k.draw.one, r.random));
        const __m256i winsAfterFirst = r.wins;
        r.random = Advance(k.draw.two, r.random);
        const __m256i wonSecond = PlayCountedGame(k, r, r.random);
        r.games = _mm256_add_epi32(r.games, two);
        const __m256i notEndedNow = EndPair(k, r, winsAfterFirst, wonSecond);
        if (__builtin_expect(AnyEnded(notEnded), 0)) {
            anyLeft = FinishWorlds(k, r, notEnded, half);
        }
        notEnded = notEndedNow;
    }
    if (anyLeft && played < games) {
        ++played;
        const __m256i winsBefore = r.wins;
        r.random = Advance(k.draw.one, r.random);
        const __m256i won = PlayCountedGame(k, r, r.random);
        r.games = _mm256_add_epi32(r.games, k.one);
        const __m256i notEndedNow = EndPair(k, r, winsBefore, won);
        if (AnyEnded(notEnded)) {
            FinishWorlds(k, r, notEnded, half);
        }
        notEnded = notEndedNow;
    }
    if (AnyEnded(notEnded)) {
        FinishWorlds(k, r, notEnded, half);
    }
    return played;
}

FAST_AVX2 uint32_t PlayHalf(const WorldLaneRules& rules, WorldLaneState& state,
                            WorldLaneOutput& log, int firstLane, uint32_t maxSteps) {
    const Constants k = MakeWorldConstants(rules);
    Registers r = LoadHalf(k, state, firstLane);
    const uint32_t played = PlayGamePairs(k, r, {firstLane, log}, maxSteps);
    StoreHalf(k, state, firstLane, r);
    return played;
}

} // namespace

FAST_AVX2 uint32_t PlayWorldLanesAvx2GamePairs(const WorldLaneRules& rules, WorldLaneState& state,
                                               WorldLaneOutput& output, uint32_t maxSteps) {
    return PlayHalves(PlayHalf, rules, state, output, maxSteps);
}

} // namespace fast
