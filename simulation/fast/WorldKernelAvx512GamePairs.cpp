// The AVX-512 world kernel for challenges of four games or more: games go in pairs, and a lane
// ends at most one challenge in a pair, so challenge ends are acted on once per pair; the next
// pair ends no challenge in a lane whose world ended, so the world is finished after it.
#include "simulation/fast/WorldConstantsAvx512.h"
#include "simulation/fast/WorldKernelsAvx512.h"

namespace fast {

namespace {

using namespace avx512;
using Constants = WorldConstants;

// Games won and games played are counted across challenges and worlds, games lost being the
// difference; a challenge ends when the games won or lost reach their target, and the next
// challenge's targets are N past the counts at its end. The end of a world only moves where the
// next world starts.
struct Registers {
    __m512i random, wins, games, winTarget, lossTarget, challengesLost;
    // Where the world in progress began, and where it gives up.
    __m512i winsBefore, lossesBefore, giveUpAt;
    __m512i worldsLeft;
};

FAST_AVX512 inline __m512i Losses(const Registers& r) {
    return _mm512_sub_epi32(r.games, r.wins);
}

FAST_AVX512 inline Registers LoadRegisters(const Constants& k, const WorldLaneState& s) {
    const __m512i gamesWon = Load(s.gamesWon);
    const __m512i gamesLost = Load(s.gamesLost);
    const __m512i wins = _mm512_add_epi32(gamesWon, Load(s.matchWins));
    const __m512i losses = _mm512_add_epi32(gamesLost, Load(s.matchLosses));
    return {LoadRandom(s.random),
            wins,
            _mm512_add_epi32(wins, losses),
            _mm512_add_epi32(gamesWon, k.firstTo),
            _mm512_add_epi32(gamesLost, k.firstTo),
            Load(s.challengesLost),
            k.zero,
            k.zero,
            k.challengesToGiveUp,
            Load(s.worldsLeft)};
}

FAST_AVX512 inline __m512i ChallengesLost(const Constants& k, const Registers& r) {
    return _mm512_sub_epi32(r.challengesLost, _mm512_sub_epi32(r.giveUpAt, k.challengesToGiveUp));
}

FAST_AVX512 inline void StoreRegisters(const Constants& k, WorldLaneState& s, const Registers& r) {
    const __m512i challengeWinsFrom = _mm512_sub_epi32(r.winTarget, k.firstTo);
    const __m512i challengeLossesFrom = _mm512_sub_epi32(r.lossTarget, k.firstTo);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.worldsLeft, r.worldsLeft);
    _mm512_store_si512(s.matchWins, _mm512_sub_epi32(r.wins, challengeWinsFrom));
    _mm512_store_si512(s.matchLosses, _mm512_sub_epi32(Losses(r), challengeLossesFrom));
    _mm512_store_si512(s.gamesWon, _mm512_sub_epi32(challengeWinsFrom, r.winsBefore));
    _mm512_store_si512(s.gamesLost, _mm512_sub_epi32(challengeLossesFrom, r.lossesBefore));
    StoreChallengesLost(k, s, ChallengesLost(k, r));
}

// One game, counted in every lane; the lanes that won it.
FAST_AVX512 inline __mmask16 PlayCountedGame(const Constants& k, Registers& r) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    AddWhere(r.wins, won, k.one);
    return won;
}

// The challenges won and lost in a pair: a count at or past its target. Where both counts are, the
// second game went to the side that had not reached its target and started the next challenge.
struct ChallengeEnds {
    __mmask16 won, lost;
};

FAST_AVX512 inline ChallengeEnds EndsOfPair(const Registers& r, __mmask16 wonSecond) {
    const __mmask16 winsReached = _mm512_cmpge_epi32_mask(r.wins, r.winTarget);
    const __mmask16 lossesReached = _mm512_cmpge_epi32_mask(Losses(r), r.lossTarget);
    const __mmask16 both = _kand_mask16(winsReached, lossesReached);
    return {_kandn_mask16(_kand_mask16(both, wonSecond), winsReached),
            _kandn_mask16(_kandn_mask16(wonSecond, both), lossesReached)};
}

// The side that ended a challenge has its target N further on; the other side's target is N past
// its count at the end, which is its count after the first game: a challenge that ended with the
// second game did not change that count in it. Games lost after the first game are the games of
// the pair's end minus one minus the wins after the first game.
FAST_AVX512 inline void StartChallenges(const Constants& k, Registers& r, const ChallengeEnds& ends,
                                        __m512i winsAfterFirst) {
    const __m512i lossesAfterFirstAndOne = _mm512_sub_epi32(r.games, winsAfterFirst);
    r.winTarget = _mm512_mask_add_epi32(r.winTarget, ends.won, r.winTarget, k.firstTo);
    r.winTarget = _mm512_mask_add_epi32(r.winTarget, ends.lost, winsAfterFirst, k.firstTo);
    r.lossTarget = _mm512_mask_add_epi32(r.lossTarget, ends.lost, r.lossTarget, k.firstTo);
    r.lossTarget =
        _mm512_mask_add_epi32(r.lossTarget, ends.won, lossesAfterFirstAndOne, k.countAtStart);
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended, one pair after the pair it ended in. No challenge ended in that
// lane since, so the world ended at the counts where the challenge in progress began, and it was
// won unless its challenges lost reached the limit. False once every lane has played its quota.
[[gnu::always_inline]] FAST_AVX512 inline bool FinishWorlds(const Constants& k, Registers& r,
                                                            __mmask16 ended, WorldLaneOutput& out) {
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(ended, r.worldsLeft, k.zero);
    const __mmask16 won = _mm512_mask_cmpneq_epi32_mask(ended, r.challengesLost, r.giveUpAt);
    const __m512i challengesLost = ChallengesLost(k, r);
    const __m512i winsAtEnd = _mm512_sub_epi32(r.winTarget, k.firstTo);
    const __m512i lossesAtEnd = _mm512_sub_epi32(r.lossTarget, k.firstTo);
    AppendWorlds(k, out, kept, won, challengesLost, _mm512_sub_epi32(winsAtEnd, r.winsBefore),
                 _mm512_sub_epi32(lossesAtEnd, r.lossesBefore));
    SubtractWhere(r.worldsLeft, kept, k.one);
    MoveWhere(r.winsBefore, ended, winsAtEnd);
    MoveWhere(r.lossesBefore, ended, lossesAtEnd);
    MoveWhere(r.giveUpAt, ended, _mm512_add_epi32(r.challengesLost, k.challengesToGiveUp));
    return _mm512_cmpgt_epi32_mask(r.worldsLeft, k.zero) != 0;
}

// Acts on the challenges that ended in a pair; the lanes whose world ended.
FAST_AVX512 inline __mmask16 EndPair(const Constants& k, Registers& r, __m512i winsAfterFirst,
                                     __mmask16 wonSecond) {
    const ChallengeEnds ends = EndsOfPair(r, wonSecond);
    AddWhere(r.challengesLost, ends.lost, k.one);
    StartChallenges(k, r, ends, winsAfterFirst);
    return _kor_mask16(ends.won,
                       _mm512_mask_cmpeq_epi32_mask(ends.lost, r.challengesLost, r.giveUpAt));
}

// Plays up to `games` games, two at a time; an odd last game is a pair whose first game changed
// nothing. The worlds that ended in a pair are finished after the next pair: the branch then
// waits for nothing, and is cheap when it goes the way not foreseen.
FAST_AVX512 inline uint32_t PlayGamePairs(const Constants& k, Registers& r, WorldLaneOutput& output,
                                          uint32_t games) {
    const __m512i two = _mm512_add_epi32(k.one, k.one);
    uint32_t played = 0;
    __mmask16 ended = 0;
    bool anyLeft = true;
    while (anyLeft && played + 2 <= games) {
        played += 2;
        PlayCountedGame(k, r);
        const __m512i winsAfterFirst = r.wins;
        const __mmask16 wonSecond = PlayCountedGame(k, r);
        r.games = _mm512_add_epi32(r.games, two);
        const __mmask16 endedNow = EndPair(k, r, winsAfterFirst, wonSecond);
        if (__builtin_expect(ended != 0, 0)) {
            anyLeft = FinishWorlds(k, r, ended, output);
        }
        ended = endedNow;
    }
    if (anyLeft && played < games) {
        ++played;
        const __m512i winsBefore = r.wins;
        const __mmask16 won = PlayCountedGame(k, r);
        r.games = _mm512_add_epi32(r.games, k.one);
        const __mmask16 endedNow = EndPair(k, r, winsBefore, won);
        if (ended != 0) {
            FinishWorlds(k, r, ended, output);
        }
        ended = endedNow;
    }
    if (ended != 0) {
        FinishWorlds(k, r, ended, output);
    }
    return played;
}

} // namespace

FAST_AVX512 uint32_t PlayWorldLanesAvx512GamePairs(const WorldLaneRules& rules,
                                                   WorldLaneState& state, WorldLaneOutput& output,
                                                   uint32_t maxSteps) {
    const Constants k = MakeWorldConstants(rules);
    output.count = 0;
    Registers r = LoadRegisters(k, state);
    const uint32_t played = PlayGamePairs(k, r, output, maxSteps);
    StoreRegisters(k, state, r);
    return played;
}

} // namespace fast
