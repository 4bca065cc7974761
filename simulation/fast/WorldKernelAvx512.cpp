// The AVX-512 world kernel: the 16 lanes side by side in one register per quantity, every game
// of every lane played with masked vector operations, the end of a world included.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/WorldLanes.h"

namespace fast {

namespace {

using namespace avx512;

// Every element of the halves of a register that hold eight 64-bit values.
constexpr __mmask8 kAllOfEight = 0xFF;

// A game updates only the challenge count-down, the wins and the challenges lost. The challenge
// in progress is counted down: the wins still needed and the losses still allowed, each minus
// one, so that a side reaching N turns its count negative. Wins and challenges lost are counted
// across worlds, and the end of a world only moves where the next world starts: a world's own
// counts are those since its start, and its games are the steps since its start. The week and
// the number in it follow from the challenges lost, K to a week.
struct Registers {
    __m512i random, winsNeeded, lossesLeft, wins, challengesLost;
    // Where the world in progress began, and where it gives up.
    __m512i worldStart, winsBefore, giveUpAt;
    __m512i worldsLeft;
};

struct Constants {
    GameDraw draw;
    __m512i countAtStart, challengesToGiveUp, challengesPerWeek, one, zero, laneIndex;
    __m512d perWeekInverse;
};

FAST_AVX512 inline Constants MakeConstants(const WorldLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm512_set1_epi32(rules.firstTo - 1),
            _mm512_set1_epi32(rules.challengesPerWeek * rules.weeks),
            _mm512_set1_epi32(rules.challengesPerWeek),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512(),
            LaneIndex(),
            _mm512_set1_pd(1.0 / rules.challengesPerWeek)};
}

// Steps count from 0 at the start of a call, so a world begun earlier began at minus its games.
FAST_AVX512 inline Registers LoadRegisters(const Constants& k, const WorldLaneState& s) {
    const __m512i matchWins = Load(s.matchWins);
    const __m512i matchLosses = Load(s.matchLosses);
    const __m512i gamesWon = _mm512_add_epi32(Load(s.gamesWon), matchWins);
    const __m512i gamesLost = _mm512_add_epi32(Load(s.gamesLost), matchLosses);
    return {LoadRandom(s.random),
            _mm512_sub_epi32(k.countAtStart, matchWins),
            _mm512_sub_epi32(k.countAtStart, matchLosses),
            gamesWon,
            Load(s.challengesLost),
            _mm512_sub_epi32(k.zero, _mm512_add_epi32(gamesWon, gamesLost)),
            k.zero,
            k.challengesToGiveUp,
            Load(s.worldsLeft)};
}

FAST_AVX512 inline __m512i GamesWon(const Registers& r) {
    return _mm512_sub_epi32(r.wins, r.winsBefore);
}

FAST_AVX512 inline __m512i GamesLost(const Registers& r, uint32_t step) {
    const __m512i played =
        _mm512_sub_epi32(_mm512_set1_epi32(static_cast<int>(step)), r.worldStart);
    return _mm512_sub_epi32(played, GamesWon(r));
}

FAST_AVX512 inline __m512i ChallengesLost(const Constants& k, const Registers& r) {
    return _mm512_sub_epi32(r.challengesLost, _mm512_sub_epi32(r.giveUpAt, k.challengesToGiveUp));
}

// Whole weeks of K challenges in `lost`, through doubles: (lost + 1/2) / K stays 1/(2K) clear of
// any whole number, far more than a double's rounding, so truncation gives the exact quotient.
FAST_AVX512 inline __m256i WholeWeeks(const Constants& k, __m256i lost) {
    const __m512d middle =
        _mm512_add_pd(_mm512_maskz_cvtepi32_pd(kAllOfEight, lost), _mm512_set1_pd(0.5));
    return _mm512_maskz_cvttpd_epi32(kAllOfEight, _mm512_mul_pd(middle, k.perWeekInverse));
}

// The week of each lane's challenge in progress and its number in that week, both from 1, from
// the challenges lost before it.
FAST_AVX512 inline void WeekOfChallenge(const Constants& k, __m512i lost, __m512i& week,
                                        __m512i& numberInWeek) {
    const __m256i low = WholeWeeks(k, _mm512_maskz_extracti64x4_epi64(kAllOfEight, lost, 0));
    const __m256i high = WholeWeeks(k, _mm512_maskz_extracti64x4_epi64(kAllOfEight, lost, 1));
    const __m512i weeksBefore = _mm512_maskz_inserti64x4(
        kAllOfEight, _mm512_maskz_inserti64x4(kAllOfEight, k.zero, low, 0), high, 1);
    week = _mm512_add_epi32(weeksBefore, k.one);
    numberInWeek = _mm512_add_epi32(
        _mm512_sub_epi32(lost, _mm512_mullo_epi32(weeksBefore, k.challengesPerWeek)), k.one);
}

FAST_AVX512 inline void StoreRegisters(const Constants& k, WorldLaneState& s, const Registers& r,
                                       uint32_t step) {
    const __m512i matchWins = _mm512_sub_epi32(k.countAtStart, r.winsNeeded);
    const __m512i matchLosses = _mm512_sub_epi32(k.countAtStart, r.lossesLeft);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.worldsLeft, r.worldsLeft);
    _mm512_store_si512(s.matchWins, matchWins);
    _mm512_store_si512(s.matchLosses, matchLosses);
    _mm512_store_si512(s.gamesWon, _mm512_sub_epi32(GamesWon(r), matchWins));
    _mm512_store_si512(s.gamesLost, _mm512_sub_epi32(GamesLost(r, step), matchLosses));
    const __m512i challengesLost = ChallengesLost(k, r);
    __m512i week;
    __m512i numberInWeek;
    WeekOfChallenge(k, challengesLost, week, numberInWeek);
    _mm512_store_si512(s.challengesLost, challengesLost);
    _mm512_store_si512(s.week, week);
    _mm512_store_si512(s.numberInWeek, numberInWeek);
}

// Plays one game in every lane; sets the lanes whose challenge was won and those that gave up.
// The count-down is the chain from game to game, so it is reset through vector registers: a mask
// register between the comparison and the reset makes every game wait for the comparison.
FAST_AVX512 inline void PlayGame(const Constants& k, Registers& r, __mmask16& wonChallenge,
                                 __mmask16& gaveUp) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    SubtractWhere(r.winsNeeded, won, k.one);
    SubtractWhere(r.lossesLeft, _knot_mask16(won), k.one);
    AddWhere(r.wins, won, k.one);
    wonChallenge = _mm512_cmplt_epi32_mask(r.winsNeeded, k.zero);
    const __mmask16 lost = _mm512_cmplt_epi32_mask(r.lossesLeft, k.zero);
    const __m512i endedLanes =
        _mm512_maskz_srai_epi32(kAllLanes, _mm512_or_si512(r.winsNeeded, r.lossesLeft), 31);
    ReplaceWhere(r.winsNeeded, endedLanes, k.countAtStart);
    ReplaceWhere(r.lossesLeft, endedLanes, k.countAtStart);
    AddWhere(r.challengesLost, lost, k.one);
    gaveUp = _mm512_mask_cmpeq_epi32_mask(lost, r.challengesLost, r.giveUpAt);
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended.
FAST_AVX512 inline void FinishWorlds(const Constants& k, Registers& r, __mmask16 won,
                                     __mmask16 ended, uint32_t step, WorldLaneOutput& out) {
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(ended, r.worldsLeft, k.zero);
    const __m512i challengesLost = ChallengesLost(k, r);
    __m512i week;
    __m512i numberInWeek;
    WeekOfChallenge(k, challengesLost, week, numberInWeek);
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, k.laneIndex);
    AppendRow(out.value[0], at, kept,
              _mm512_mask_add_epi32(challengesLost, won, challengesLost, k.one));
    AppendRow(out.value[1], at, kept, GamesWon(r));
    AppendRow(out.value[2], at, kept, GamesLost(r, step));
    AppendRow(out.value[3], at, kept, _mm512_maskz_mov_epi32(won, k.one));
    AppendRow(out.value[4], at, kept, _mm512_maskz_mov_epi32(won, week));
    AppendRow(out.value[5], at, kept, challengesLost);
    AppendRow(out.value[6], at, kept, _mm512_maskz_mov_epi32(won, numberInWeek));
    out.count = at + __builtin_popcount(kept);
    SubtractWhere(r.worldsLeft, kept, k.one);
    MoveWhere(r.worldStart, ended, _mm512_set1_epi32(static_cast<int>(step)));
    MoveWhere(r.winsBefore, ended, r.wins);
    MoveWhere(r.giveUpAt, ended, _mm512_add_epi32(r.challengesLost, k.challengesToGiveUp));
}

// Where no challenge ends in fewer than two games, the games go in pairs: a lane ends at most one
// challenge in a pair, so challenge ends are acted on once per pair. Games won and lost are
// counted across challenges and worlds; a challenge ends when either count reaches its target,
// and the next challenge's targets are N past the counts at its end.
struct PairRegisters {
    __m512i random, wins, losses, winTarget, lossTarget, challengesLost;
    // Where the world in progress began, and where it gives up.
    __m512i winsBefore, lossesBefore, giveUpAt;
    __m512i worldsLeft;
};

FAST_AVX512 inline PairRegisters LoadPairRegisters(const Constants& k, const WorldLaneState& s) {
    const __m512i gamesWon = Load(s.gamesWon);
    const __m512i gamesLost = Load(s.gamesLost);
    const __m512i firstTo = _mm512_add_epi32(k.countAtStart, k.one);
    return {LoadRandom(s.random),
            _mm512_add_epi32(gamesWon, Load(s.matchWins)),
            _mm512_add_epi32(gamesLost, Load(s.matchLosses)),
            _mm512_add_epi32(gamesWon, firstTo),
            _mm512_add_epi32(gamesLost, firstTo),
            Load(s.challengesLost),
            k.zero,
            k.zero,
            k.challengesToGiveUp,
            Load(s.worldsLeft)};
}

FAST_AVX512 inline __m512i PairChallengesLost(const Constants& k, const PairRegisters& r) {
    return _mm512_sub_epi32(r.challengesLost, _mm512_sub_epi32(r.giveUpAt, k.challengesToGiveUp));
}

FAST_AVX512 inline void StorePairRegisters(const Constants& k, WorldLaneState& s,
                                           const PairRegisters& r) {
    const __m512i firstTo = _mm512_add_epi32(k.countAtStart, k.one);
    const __m512i challengeWinsFrom = _mm512_sub_epi32(r.winTarget, firstTo);
    const __m512i challengeLossesFrom = _mm512_sub_epi32(r.lossTarget, firstTo);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.worldsLeft, r.worldsLeft);
    _mm512_store_si512(s.matchWins, _mm512_sub_epi32(r.wins, challengeWinsFrom));
    _mm512_store_si512(s.matchLosses, _mm512_sub_epi32(r.losses, challengeLossesFrom));
    _mm512_store_si512(s.gamesWon, _mm512_sub_epi32(challengeWinsFrom, r.winsBefore));
    _mm512_store_si512(s.gamesLost, _mm512_sub_epi32(challengeLossesFrom, r.lossesBefore));
    const __m512i challengesLost = PairChallengesLost(k, r);
    __m512i week;
    __m512i numberInWeek;
    WeekOfChallenge(k, challengesLost, week, numberInWeek);
    _mm512_store_si512(s.challengesLost, challengesLost);
    _mm512_store_si512(s.week, week);
    _mm512_store_si512(s.numberInWeek, numberInWeek);
}

// One game, counted in every lane; the lanes that won it.
FAST_AVX512 inline __mmask16 PlayCountedGame(const Constants& k, PairRegisters& r) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    AddWhere(r.wins, won, k.one);
    AddWhere(r.losses, _knot_mask16(won), k.one);
    return won;
}

// The counts after the first game of a pair.
struct FirstGame {
    __m512i wins, losses;
};

// The challenges won and lost in a pair: a count at or past its target. Where both counts are, the
// second game went to the side that had not reached its target and started the next challenge.
struct ChallengeEnds {
    __mmask16 won, lost;
};

FAST_AVX512 inline ChallengeEnds EndsOfPair(const PairRegisters& r, __mmask16 wonSecond) {
    const __mmask16 winsReached = _mm512_cmpge_epi32_mask(r.wins, r.winTarget);
    const __mmask16 lossesReached = _mm512_cmpge_epi32_mask(r.losses, r.lossTarget);
    const __mmask16 both = _kand_mask16(winsReached, lossesReached);
    return {_kandn_mask16(_kand_mask16(both, wonSecond), winsReached),
            _kandn_mask16(_kandn_mask16(wonSecond, both), lossesReached)};
}

// The side that ended a challenge has its target N further on; the other side's target is N past
// its count at the end, which is its count after the first game: a challenge that ended with the
// second game did not change that count in it.
FAST_AVX512 inline void StartChallenges(const Constants& k, PairRegisters& r,
                                        const ChallengeEnds& ends, const FirstGame& first) {
    const __m512i firstTo = _mm512_add_epi32(k.countAtStart, k.one);
    r.winTarget = _mm512_mask_add_epi32(r.winTarget, ends.won, r.winTarget, firstTo);
    r.winTarget = _mm512_mask_add_epi32(r.winTarget, ends.lost, first.wins, firstTo);
    r.lossTarget = _mm512_mask_add_epi32(r.lossTarget, ends.lost, r.lossTarget, firstTo);
    r.lossTarget = _mm512_mask_add_epi32(r.lossTarget, ends.won, first.losses, firstTo);
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended; a world that ended with the first game of a pair ends at the
// counts after that game, and the second game is the next world's first.
FAST_AVX512 inline void FinishPairWorlds(const Constants& k, PairRegisters& r, __mmask16 won,
                                         __mmask16 ended, __mmask16 endedWithFirst,
                                         const FirstGame& first, WorldLaneOutput& out) {
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(ended, r.worldsLeft, k.zero);
    const __m512i challengesLost = PairChallengesLost(k, r);
    const __m512i winsAtEnd = _mm512_mask_mov_epi32(r.wins, endedWithFirst, first.wins);
    const __m512i lossesAtEnd = _mm512_mask_mov_epi32(r.losses, endedWithFirst, first.losses);
    __m512i week;
    __m512i numberInWeek;
    WeekOfChallenge(k, challengesLost, week, numberInWeek);
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, k.laneIndex);
    AppendRow(out.value[0], at, kept,
              _mm512_mask_add_epi32(challengesLost, won, challengesLost, k.one));
    AppendRow(out.value[1], at, kept, _mm512_sub_epi32(winsAtEnd, r.winsBefore));
    AppendRow(out.value[2], at, kept, _mm512_sub_epi32(lossesAtEnd, r.lossesBefore));
    AppendRow(out.value[3], at, kept, _mm512_maskz_mov_epi32(won, k.one));
    AppendRow(out.value[4], at, kept, _mm512_maskz_mov_epi32(won, week));
    AppendRow(out.value[5], at, kept, challengesLost);
    AppendRow(out.value[6], at, kept, _mm512_maskz_mov_epi32(won, numberInWeek));
    out.count = at + __builtin_popcount(kept);
    SubtractWhere(r.worldsLeft, kept, k.one);
    MoveWhere(r.winsBefore, ended, winsAtEnd);
    MoveWhere(r.lossesBefore, ended, lossesAtEnd);
    MoveWhere(r.giveUpAt, ended, _mm512_add_epi32(r.challengesLost, k.challengesToGiveUp));
}

// Acts on the challenges and worlds that ended in a pair; false once every lane has played its
// quota.
[[gnu::always_inline]] FAST_AVX512 inline bool EndPair(const Constants& k, PairRegisters& r,
                                                       const FirstGame& first, __mmask16 wonSecond,
                                                       WorldLaneOutput& output) {
    const ChallengeEnds ends = EndsOfPair(r, wonSecond);
    // Known before the pair's games, so that the branch below waits only for the comparisons.
    const __mmask16 lastChance =
        _mm512_cmpeq_epi32_mask(_mm512_add_epi32(r.challengesLost, k.one), r.giveUpAt);
    AddWhere(r.challengesLost, ends.lost, k.one);
    const __mmask16 ended = _kor_mask16(ends.won, _kand_mask16(ends.lost, lastChance));
    const __m512i winTargetBefore = r.winTarget;
    const __m512i lossTargetBefore = r.lossTarget;
    StartChallenges(k, r, ends, first);
    if (__builtin_expect(ended == 0, 1)) {
        return true;
    }
    const __mmask16 endedFirst =
        _kor_mask16(_mm512_mask_cmpge_epi32_mask(ended, first.wins, winTargetBefore),
                    _mm512_mask_cmpge_epi32_mask(ended, first.losses, lossTargetBefore));
    FinishPairWorlds(k, r, ends.won, ended, endedFirst, first, output);
    return _mm512_cmpgt_epi32_mask(r.worldsLeft, k.zero) != 0;
}

// Plays up to `games` games, two at a time; an odd last game is a pair whose first game changed
// nothing.
FAST_AVX512 inline uint32_t PlayPairs(const Constants& k, PairRegisters& r, WorldLaneOutput& output,
                                      uint32_t games) {
    uint32_t played = 0;
    while (played + 2 <= games) {
        played += 2;
        PlayCountedGame(k, r);
        const FirstGame first{r.wins, r.losses};
        if (!EndPair(k, r, first, PlayCountedGame(k, r), output)) {
            return played;
        }
    }
    if (played < games) {
        ++played;
        const FirstGame first{r.wins, r.losses};
        EndPair(k, r, first, PlayCountedGame(k, r), output);
    }
    return played;
}

} // namespace

FAST_AVX512 uint32_t PlayWorldLanesAvx512(const WorldLaneRules& rules, WorldLaneState& state,
                                          WorldLaneOutput& output, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    output.count = 0;
    if (rules.firstTo >= 2) {
        PairRegisters r = LoadPairRegisters(k, state);
        const uint32_t played = PlayPairs(k, r, output, maxSteps);
        StorePairRegisters(k, state, r);
        return played;
    }
    Registers r = LoadRegisters(k, state);
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        __mmask16 won;
        __mmask16 gaveUp;
        PlayGame(k, r, won, gaveUp);
        const __mmask16 ended = _kor_mask16(won, gaveUp);
        if (__builtin_expect(ended != 0, 0)) {
            FinishWorlds(k, r, won, ended, step, output);
            if (_mm512_cmpgt_epi32_mask(r.worldsLeft, k.zero) == 0) {
                break;
            }
        }
    }
    StoreRegisters(k, state, r, step);
    return step;
}

} // namespace fast
