// The AVX-512 world kernel: the 16 lanes side by side in one register per quantity, every game
// of every lane played with masked vector operations, the end of a world included.
#include "simulation/fast/Avx512Lanes.h"
#include "simulation/fast/WorldLanes.h"

namespace fast {

namespace {

using namespace avx512;

// Only what a game can change is carried per game. The challenge in progress is counted down:
// the wins still needed and the losses still allowed, each minus one, so that a side reaching N
// turns its count negative. The games won include those of the challenge in progress; the games
// lost follow from the games played, counted by the step at which the world began. The week and
// the number in it follow from the challenges lost, K to a week.
struct Registers {
    __m512i random, worldsLeft, winsNeeded, lossesLeft, gamesWon, worldStart, challengesLost;
};

struct Constants {
    GameDraw draw;
    __m512i countAtStart, challengesToGiveUp, one, zero, laneIndex;
    int32_t challengesPerWeek;
};

FAST_AVX512 inline Constants MakeConstants(const WorldLaneRules& rules) {
    return {MakeGameDraw(rules.threshold),
            _mm512_set1_epi32(rules.firstTo - 1),
            _mm512_set1_epi32(rules.challengesPerWeek * rules.weeks),
            _mm512_set1_epi32(1),
            _mm512_setzero_si512(),
            LaneIndex(),
            rules.challengesPerWeek};
}

// Steps count from 0 at the start of a call, so a world begun earlier began at minus its games.
FAST_AVX512 inline Registers LoadRegisters(const Constants& k, const WorldLaneState& s) {
    const __m512i matchWins = Load(s.matchWins);
    const __m512i matchLosses = Load(s.matchLosses);
    const __m512i gamesWon = _mm512_add_epi32(Load(s.gamesWon), matchWins);
    const __m512i gamesLost = _mm512_add_epi32(Load(s.gamesLost), matchLosses);
    return {LoadRandom(s.random),
            Load(s.worldsLeft),
            _mm512_sub_epi32(k.countAtStart, matchWins),
            _mm512_sub_epi32(k.countAtStart, matchLosses),
            gamesWon,
            _mm512_sub_epi32(k.zero, _mm512_add_epi32(gamesWon, gamesLost)),
            Load(s.challengesLost)};
}

FAST_AVX512 inline __m512i GamesPlayed(const Registers& r, uint32_t step) {
    return _mm512_sub_epi32(_mm512_set1_epi32(static_cast<int>(step)), r.worldStart);
}

// The week of a lane's challenge in progress and its number in that week, both from 1.
void WeekOfChallenge(const Constants& k, const int32_t* challengesLost, int lane, int32_t* week,
                     int32_t* numberInWeek) {
    week[lane] = challengesLost[lane] / k.challengesPerWeek + 1;
    numberInWeek[lane] = challengesLost[lane] % k.challengesPerWeek + 1;
}

FAST_AVX512 inline void StoreRegisters(const Constants& k, WorldLaneState& s, const Registers& r,
                                       uint32_t step) {
    const __m512i matchWins = _mm512_sub_epi32(k.countAtStart, r.winsNeeded);
    const __m512i matchLosses = _mm512_sub_epi32(k.countAtStart, r.lossesLeft);
    const __m512i gamesLost = _mm512_sub_epi32(GamesPlayed(r, step), r.gamesWon);
    StoreRandom(s.random, r.random);
    _mm512_store_si512(s.worldsLeft, r.worldsLeft);
    _mm512_store_si512(s.matchWins, matchWins);
    _mm512_store_si512(s.matchLosses, matchLosses);
    _mm512_store_si512(s.gamesWon, _mm512_sub_epi32(r.gamesWon, matchWins));
    _mm512_store_si512(s.gamesLost, _mm512_sub_epi32(gamesLost, matchLosses));
    _mm512_store_si512(s.challengesLost, r.challengesLost);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        WeekOfChallenge(k, s.challengesLost, lane, s.week, s.numberInWeek);
    }
}

// Plays one game in every lane; sets the lanes whose challenge was won and those that gave up.
// The count-down stays in vector registers, as in the set kernel: it is the chain from game to
// game.
FAST_AVX512 inline void PlayGame(const Constants& k, Registers& r, __mmask16& wonChallenge,
                                 __mmask16& gaveUp) {
    const __mmask16 won = DrawWins(k.draw, r.random);
    SubtractWhere(r.winsNeeded, won, k.one);
    SubtractWhere(r.lossesLeft, _knot_mask16(won), k.one);
    AddWhere(r.gamesWon, won, k.one);
    wonChallenge = _mm512_cmplt_epi32_mask(r.winsNeeded, k.zero);
    const __mmask16 lost = _mm512_cmplt_epi32_mask(r.lossesLeft, k.zero);
    const __m512i endedLanes =
        _mm512_maskz_srai_epi32(kAllLanes, _mm512_or_si512(r.winsNeeded, r.lossesLeft), 31);
    r.winsNeeded = Select(endedLanes, k.countAtStart, r.winsNeeded);
    r.lossesLeft = Select(endedLanes, k.countAtStart, r.lossesLeft);
    AddWhere(r.challengesLost, lost, k.one);
    gaveUp = _mm512_mask_cmpeq_epi32_mask(lost, r.challengesLost, k.challengesToGiveUp);
}

// Logs the finished worlds of the lanes still within their quota and starts the next world in
// every lane whose world ended.
FAST_AVX512 inline void FinishWorlds(const Constants& k, Registers& r, __mmask16 won,
                                     __mmask16 ended, uint32_t step, WorldLaneOutput& out) {
    const __mmask16 kept = _mm512_mask_cmpgt_epi32_mask(ended, r.worldsLeft, k.zero);
    alignas(64) int32_t challengesLost[kLaneCount];
    alignas(64) int32_t week[kLaneCount] = {};
    alignas(64) int32_t numberInWeek[kLaneCount] = {};
    _mm512_store_si512(challengesLost, r.challengesLost);
    for (unsigned winners = kept & won; winners != 0; winners &= winners - 1) {
        WeekOfChallenge(k, challengesLost, __builtin_ctz(winners), week, numberInWeek);
    }
    const int32_t at = out.count;
    AppendRow(out.lane, at, kept, k.laneIndex);
    AppendRow(out.value[0], at, kept,
              _mm512_mask_add_epi32(r.challengesLost, won, r.challengesLost, k.one));
    AppendRow(out.value[1], at, kept, r.gamesWon);
    AppendRow(out.value[2], at, kept, _mm512_sub_epi32(GamesPlayed(r, step), r.gamesWon));
    AppendRow(out.value[3], at, kept, _mm512_maskz_mov_epi32(won, k.one));
    AppendRow(out.value[4], at, kept, Load(week));
    AppendRow(out.value[5], at, kept, r.challengesLost);
    AppendRow(out.value[6], at, kept, Load(numberInWeek));
    out.count = at + __builtin_popcount(kept);
    r.worldsLeft = _mm512_mask_sub_epi32(r.worldsLeft, kept, r.worldsLeft, k.one);
    r.gamesWon = _mm512_mask_mov_epi32(r.gamesWon, ended, k.zero);
    r.worldStart =
        _mm512_mask_mov_epi32(r.worldStart, ended, _mm512_set1_epi32(static_cast<int>(step)));
    r.challengesLost = _mm512_mask_mov_epi32(r.challengesLost, ended, k.zero);
}

} // namespace

FAST_AVX512 uint32_t PlayWorldLanesAvx512(const WorldLaneRules& rules, WorldLaneState& state,
                                          WorldLaneOutput& output, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    Registers r = LoadRegisters(k, state);
    output.count = 0;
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
