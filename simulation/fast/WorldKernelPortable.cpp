// The world kernel every machine runs: each lane played on its own, one game after another, with
// no branch per game; only the end of a world branches.
#include "simulation/fast/LcgJump.h"
#include "simulation/fast/WorldLanes.h"

#include <algorithm>

namespace fast {

namespace {

struct LaneCounters {
    uint32_t random;
    int32_t worldsLeft, matchWins, matchLosses, gamesWon, gamesLost, challengesLost;
    int32_t numberInWeek, week;
};

LaneCounters LoadLane(const WorldLaneState& s, int lane) {
    return {s.random[lane],         s.worldsLeft[lane],   s.matchWins[lane],
            s.matchLosses[lane],    s.gamesWon[lane],     s.gamesLost[lane],
            s.challengesLost[lane], s.numberInWeek[lane], s.week[lane]};
}

void StoreLane(WorldLaneState& s, const LaneCounters& c, int lane) {
    s.random[lane] = c.random;
    s.worldsLeft[lane] = c.worldsLeft;
    s.matchWins[lane] = c.matchWins;
    s.matchLosses[lane] = c.matchLosses;
    s.gamesWon[lane] = c.gamesWon;
    s.gamesLost[lane] = c.gamesLost;
    s.challengesLost[lane] = c.challengesLost;
    s.numberInWeek[lane] = c.numberInWeek;
    s.week[lane] = c.week;
}

// Plays one game and its consequences; returns 1 when the challenge it ended was won, -1 when
// it ended the world by giving up, 0 otherwise.
inline int32_t PlayGame(const WorldLaneRules& rules, LaneCounters& c) {
    c.random = c.random * kLcgMultiplier + kLcgIncrement;
    const int32_t won = ((c.random >> 16) & 0x7FFFu) < rules.threshold;
    c.matchWins += won;
    c.matchLosses += 1 - won;
    const int32_t wonChallenge = c.matchWins >= rules.firstTo;
    const int32_t lostChallenge = c.matchLosses >= rules.firstTo;
    const int32_t ended = wonChallenge | lostChallenge;
    c.gamesWon += c.matchWins * ended;
    c.gamesLost += c.matchLosses * ended;
    c.matchWins *= 1 - ended;
    c.matchLosses *= 1 - ended;
    c.challengesLost += lostChallenge;
    c.numberInWeek += lostChallenge;
    const int32_t nextWeek = c.numberInWeek > rules.challengesPerWeek;
    c.numberInWeek -= nextWeek * rules.challengesPerWeek;
    c.week += nextWeek;
    const int32_t gaveUp = c.week > rules.weeks;
    return wonChallenge - gaveUp;
}

// Logs the finished world and starts the next one; the generator state carries on.
void FinishWorld(LaneCounters& c, bool won, int lane, WorldLaneOutput& output) {
    const int32_t w = won ? 1 : 0;
    output.Append(lane, {c.challengesLost + w, c.gamesWon, c.gamesLost, w, c.week * w,
                         c.challengesLost, c.numberInWeek * w});
    LaneCounters next{};
    next.random = c.random;
    next.worldsLeft = c.worldsLeft - 1;
    next.numberInWeek = 1;
    next.week = 1;
    c = next;
}

uint32_t PlayLane(const WorldLaneRules& rules, LaneCounters& c, int lane, WorldLaneOutput& output,
                  uint32_t maxSteps) {
    uint32_t step = 0;
    while (step < maxSteps && c.worldsLeft > 0) {
        ++step;
        const int32_t outcome = PlayGame(rules, c);
        if (outcome != 0) {
            FinishWorld(c, outcome > 0, lane, output);
        }
    }
    return step;
}

} // namespace

uint32_t PlayWorldLanesPortable(const WorldLaneRules& rules, WorldLaneState& state,
                                WorldLaneOutput& output, uint32_t maxSteps) {
    output.count = 0;
    uint32_t stepsPlayed = 0;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        LaneCounters counters = LoadLane(state, lane);
        stepsPlayed = std::max(stepsPlayed, PlayLane(rules, counters, lane, output, maxSteps));
        StoreLane(state, counters, lane);
    }
    return stepsPlayed;
}

} // namespace fast
