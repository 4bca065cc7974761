// The AVX2 kernel: the 16 lanes as two halves of 8, each half played in one register per
// quantity with all-ones lanes as masks; a half's sets are written lane by lane.
#include "simulation/fast/Avx2Lanes.h"
#include "simulation/fast/SetLanes.h"

namespace fast {

namespace {

using namespace avx2;

struct Registers {
    __m256i random, setsLeft, matchWins, matchLosses, gamesWon, gamesLost, matchesWon;
    __m256i matchesPlayed, sweepsWon, sweepsLost, gameWinStreak, gameLossStreak, longestGameWin;
    __m256i longestGameLoss, matchWinStreak, matchLossStreak, longestMatchWin, longestMatchLoss;
};

FAST_AVX2 inline Registers LoadHalf(const SetLaneState& s, int firstLane) {
    return {Load(s.random + firstLane),          Load(s.setsLeft + firstLane),
            Load(s.matchWins + firstLane),       Load(s.matchLosses + firstLane),
            Load(s.gamesWon + firstLane),        Load(s.gamesLost + firstLane),
            Load(s.matchesWon + firstLane),      Load(s.matchesPlayed + firstLane),
            Load(s.sweepsWon + firstLane),       Load(s.sweepsLost + firstLane),
            Load(s.gameWinStreak + firstLane),   Load(s.gameLossStreak + firstLane),
            Load(s.longestGameWin + firstLane),  Load(s.longestGameLoss + firstLane),
            Load(s.matchWinStreak + firstLane),  Load(s.matchLossStreak + firstLane),
            Load(s.longestMatchWin + firstLane), Load(s.longestMatchLoss + firstLane)};
}

FAST_AVX2 inline void StoreHalf(SetLaneState& s, int firstLane, const Registers& r) {
    Store(s.random + firstLane, r.random);
    Store(s.setsLeft + firstLane, r.setsLeft);
    Store(s.matchWins + firstLane, r.matchWins);
    Store(s.matchLosses + firstLane, r.matchLosses);
    Store(s.gamesWon + firstLane, r.gamesWon);
    Store(s.gamesLost + firstLane, r.gamesLost);
    Store(s.matchesWon + firstLane, r.matchesWon);
    Store(s.matchesPlayed + firstLane, r.matchesPlayed);
    Store(s.sweepsWon + firstLane, r.sweepsWon);
    Store(s.sweepsLost + firstLane, r.sweepsLost);
    Store(s.gameWinStreak + firstLane, r.gameWinStreak);
    Store(s.gameLossStreak + firstLane, r.gameLossStreak);
    Store(s.longestGameWin + firstLane, r.longestGameWin);
    Store(s.longestGameLoss + firstLane, r.longestGameLoss);
    Store(s.matchWinStreak + firstLane, r.matchWinStreak);
    Store(s.matchLossStreak + firstLane, r.matchLossStreak);
    Store(s.longestMatchWin + firstLane, r.longestMatchWin);
    Store(s.longestMatchLoss + firstLane, r.longestMatchLoss);
}

struct Constants {
    GameDraw draw;
    __m256i winTarget, lossTarget, matchesPerSet, one, zero;
};

FAST_AVX2 inline Constants MakeConstants(const SetLaneRules& rules) {
    // Targets minus one, so "reached" is one signed greater-than.
    return {MakeGameDraw(rules.threshold),
            _mm256_set1_epi32(rules.winTarget - 1),
            _mm256_set1_epi32(rules.lossTarget - 1),
            _mm256_set1_epi32(rules.matchesPerSet),
            _mm256_set1_epi32(1),
            _mm256_setzero_si256()};
}

// Masks are -1 (all ones) in the lanes where they hold, 0 elsewhere, so subtracting a mask
// adds one and AND-ing with one keeps or clears a value.
FAST_AVX2 inline __m256i PlayGame(const Constants& k, Registers& r) {
    const __m256i won = DrawWins(k.draw, r.random);
    r.matchWins = _mm256_sub_epi32(r.matchWins, won);
    r.matchLosses = _mm256_add_epi32(r.matchLosses, _mm256_add_epi32(won, k.one));
    r.gameWinStreak = _mm256_and_si256(_mm256_sub_epi32(r.gameWinStreak, won), won);
    r.gameLossStreak = _mm256_andnot_si256(won, _mm256_add_epi32(r.gameLossStreak, k.one));
    r.longestGameWin = _mm256_max_epi32(r.longestGameWin, r.gameWinStreak);
    r.longestGameLoss = _mm256_max_epi32(r.longestGameLoss, r.gameLossStreak);

    const __m256i wonMatch = _mm256_cmpgt_epi32(r.matchWins, k.winTarget);
    const __m256i lostMatch = _mm256_cmpgt_epi32(r.matchLosses, k.lossTarget);
    const __m256i ended = _mm256_or_si256(wonMatch, lostMatch);
    const __m256i sweptWin = _mm256_and_si256(wonMatch, _mm256_cmpeq_epi32(r.matchLosses, k.zero));
    const __m256i sweptLoss = _mm256_and_si256(lostMatch, _mm256_cmpeq_epi32(r.matchWins, k.zero));
    r.sweepsWon = _mm256_sub_epi32(r.sweepsWon, sweptWin);
    r.sweepsLost = _mm256_sub_epi32(r.sweepsLost, sweptLoss);
    r.matchesWon = _mm256_sub_epi32(r.matchesWon, wonMatch);
    r.matchWinStreak = _mm256_andnot_si256(lostMatch, _mm256_sub_epi32(r.matchWinStreak, wonMatch));
    r.matchLossStreak =
        _mm256_andnot_si256(wonMatch, _mm256_sub_epi32(r.matchLossStreak, lostMatch));
    r.longestMatchWin = _mm256_max_epi32(r.longestMatchWin, r.matchWinStreak);
    r.longestMatchLoss = _mm256_max_epi32(r.longestMatchLoss, r.matchLossStreak);
    r.gamesWon = _mm256_add_epi32(r.gamesWon, _mm256_and_si256(r.matchWins, ended));
    r.gamesLost = _mm256_add_epi32(r.gamesLost, _mm256_and_si256(r.matchLosses, ended));
    r.matchWins = _mm256_andnot_si256(ended, r.matchWins);
    r.matchLosses = _mm256_andnot_si256(ended, r.matchLosses);
    r.matchesPlayed = _mm256_sub_epi32(r.matchesPlayed, ended);
    return _mm256_and_si256(ended, _mm256_cmpeq_epi32(r.matchesPlayed, k.matchesPerSet));
}

// Writes the finished sets of the lanes still within their quota, lane by lane (set ends are
// rare next to games), and clears the counters of every lane whose set ended.
FAST_AVX2 inline void FinishSets(const Constants& k, Registers& r, __m256i setEnded, int firstLane,
                                 SetLaneOutput& output) {
    const __m256i kept = _mm256_and_si256(setEnded, _mm256_cmpgt_epi32(r.setsLeft, k.zero));
    const __m256i values[kSetValueCount] = {
        r.gamesWon,        r.gamesLost,
        r.matchesWon,      _mm256_sub_epi32(r.matchesPlayed, r.matchesWon),
        r.sweepsWon,       r.sweepsLost,
        r.longestGameWin,  r.longestGameLoss,
        r.longestMatchWin, r.longestMatchLoss};
    AppendKeptLanes(values, kept, firstLane, output);
    r.setsLeft = _mm256_add_epi32(r.setsLeft, kept);
    r.gamesWon = _mm256_andnot_si256(setEnded, r.gamesWon);
    r.gamesLost = _mm256_andnot_si256(setEnded, r.gamesLost);
    r.matchesWon = _mm256_andnot_si256(setEnded, r.matchesWon);
    r.matchesPlayed = _mm256_andnot_si256(setEnded, r.matchesPlayed);
    r.sweepsWon = _mm256_andnot_si256(setEnded, r.sweepsWon);
    r.sweepsLost = _mm256_andnot_si256(setEnded, r.sweepsLost);
    r.gameWinStreak = _mm256_andnot_si256(setEnded, r.gameWinStreak);
    r.gameLossStreak = _mm256_andnot_si256(setEnded, r.gameLossStreak);
    r.longestGameWin = _mm256_andnot_si256(setEnded, r.longestGameWin);
    r.longestGameLoss = _mm256_andnot_si256(setEnded, r.longestGameLoss);
    r.matchWinStreak = _mm256_andnot_si256(setEnded, r.matchWinStreak);
    r.matchLossStreak = _mm256_andnot_si256(setEnded, r.matchLossStreak);
    r.longestMatchWin = _mm256_andnot_si256(setEnded, r.longestMatchWin);
    r.longestMatchLoss = _mm256_andnot_si256(setEnded, r.longestMatchLoss);
}

FAST_AVX2 uint32_t PlayHalf(const SetLaneRules& rules, SetLaneState& state, SetLaneOutput& output,
                            int firstLane, uint32_t maxSteps) {
    const Constants k = MakeConstants(rules);
    Registers r = LoadHalf(state, firstLane);
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        const __m256i setEnded = PlayGame(k, r);
        if (__builtin_expect(!_mm256_testz_si256(setEnded, setEnded), 0)) {
            FinishSets(k, r, setEnded, firstLane, output);
            if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(r.setsLeft, k.zero)) == 0) {
                break;
            }
        }
    }
    StoreHalf(state, firstLane, r);
    return step;
}

} // namespace

FAST_AVX2 uint32_t PlaySetLanesAvx2(const SetLaneRules& rules, SetLaneState& state,
                                    SetLaneOutput& output, uint32_t maxSteps) {
    output.count = 0;
    const uint32_t first = PlayHalf(rules, state, output, 0, maxSteps);
    const uint32_t second = PlayHalf(rules, state, output, kHalf, maxSteps);
    return first > second ? first : second;
}

} // namespace fast
