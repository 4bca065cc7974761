/*
 * Builds the JSON parts that describe simulation runs. The input builders take what was asked from
 * the JobSnapshot and what the job made of it from the job record, while the report builders read
 * only the counts of a run. A part without a meaningful value, such as a file not asked for or the
 * sweeps of a run without matches, becomes null and keeps its key. Nothing here holds state;
 * callers place the parts under keys of their own.
 */
#include "cli/SimulationJson.h"

#include "jobs/CWorkData.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetReport.h"
#include "simulation/fast/EngineChoice.h"

namespace {

// A file the job writes: its name when asked for, else null.
JsonDocument FileJson(int wanted, const std::u16string& name) {
    return wanted ? JsonText(name) : JsonDocument(nullptr);
}

JsonDocument StreakJson(const StreakSummary& streak) {
    return JsonDocument{{"longest", streak.longest}, {"average", streak.average}};
}

// Games a side needs to win a match: the winner's count, as the report's sweep lines name it.
int WinsNeeded(const SetRunCounts& run) {
    // Only mode 2 lowers this side's target: with firstTo 10 and handicapAmount 2 it is 8, and in
    // the other modes it stays 10.
    return run.handicapMode == 2 ? run.firstTo - run.handicapAmount : run.firstTo;
}

// The mirror of WinsNeeded for the other side: mode 1 turns firstTo 10 and handicapAmount 2 into
// 8. A mode lowers at most one of the two targets.
int LossesAllowed(const SetRunCounts& run) {
    return run.handicapMode == 1 ? run.firstTo - run.handicapAmount : run.firstTo;
}

JsonDocument SweepsJson(const SetRunCounts& run) {
    const uint64_t matches = run.Matches();
    // No match means nothing to take a rate of, so the whole object is null and ReportRate is not
    // called with a zero total.
    if (matches == 0) {
        return nullptr;
    }
    return JsonDocument{
        {"won", run.sweepsWon},
        {"won_rate", ReportRate(run.sweepsWon, matches)},
        {"lost", run.sweepsLost},
        {"lost_rate", ReportRate(run.sweepsLost, matches)},
    };
}

JsonDocument WinningChallengesJson(const ChallengerRunCounts& run) {
    // Without a won world there is no winning challenge, and the shortest, longest and average
    // would describe nothing.
    if (run.worldsWon == 0) {
        return nullptr;
    }
    auto challenge = [&run](int64_t number, int64_t week) {
        return JsonDocument{{"challenge", number}, {"week", week}};
    };
    // The shortest and longest challenges carry weeks stored with the counts. The average has no
    // stored week, so its week is worked out from the averaged challenge number and the challenges
    // per week.
    return JsonDocument{
        {"shortest", challenge(run.minWinningChallenge, run.firstWinWeek)},
        {"longest", challenge(run.maxWinningChallenge, run.lastWinWeek)},
        {"average", challenge(run.averageWinningChallenge,
                              WeekOfChallenge(run.averageWinningChallenge, run.challengesPerWeek))},
    };
}

} // namespace

const char* RunningEngineName() {
    return fast::EngineName(fast::ChosenEngine());
}

JsonDocument FixedSeedJson(const CWorkData& job) {
    // Both branches are wrapped in JsonDocument because a number and nullptr have no common type
    // for the conditional. The flag decides, so a given seed of 0 is written as 0 and not as null.
    return job.hasFixedSeed ? JsonDocument(job.fixedSeed) : JsonDocument(nullptr);
}

// "threads" is the count asked for and "threads_run" the one in the job record, so the two can
// differ when more were asked for than a job runs. "sets" is written next to the fixed total,
// which is null when it is off.
JsonDocument SetInputsJson(const JobSnapshot& s, const CWorkData& job) {
    return JsonDocument{
        {"win_rate", s.winRate},
        {"first_to", s.firstTo},
        {"matches_per_set", s.matchesPerSet},
        {"sets", s.sets},
        {"fixed_total_millions", s.fixedTotal ? JsonDocument(s.totalMillions) : nullptr},
        {"handicap", HandicapName(s.handicapMode)},
        {"handicap_games", s.handicapAmount},
        {"threads", s.threads},
        {"threads_run", job.threadCount},
        {"result_file", FileJson(s.writeResultFile, s.resultFileName)},
        {"detail_file", FileJson(s.writeDetailFile, s.detailFileName)},
        {"output_folder", JsonText(s.outputFolder)},
    };
}

// Reads the inputs back from the run's own counts and not from a snapshot, so each report stands
// alone; the sweep relies on this, as its points differ in win rate and first-to.
JsonDocument SetReportJson(const SetRunCounts& run) {
    return JsonDocument{
        {"win_rate", run.winRate},
        {"first_to", run.firstTo},
        {"handicap", HandicapName(run.handicapMode)},
        {"handicap_games", run.handicapAmount},
        {"wins_needed", WinsNeeded(run)},
        {"losses_allowed", LossesAllowed(run)},
        {"matches_per_set", run.matchesPerSet},
        {"sets", run.sets},
        {"seed", run.seed},
        {"games", JsonWonLost(run.gamesWon, run.gamesLost,
                              ReportRate(run.gamesWon, run.gamesWon + run.gamesLost))},
        {"matches",
         JsonWonLost(run.matchesWon, run.matchesLost, ReportRate(run.matchesWon, run.Matches()))},
        {"sweeps", SweepsJson(run)},
        {"game_win_streak", StreakJson(run.gameWinStreak)},
        {"game_loss_streak", StreakJson(run.gameLossStreak)},
        {"match_win_streak", StreakJson(run.matchWinStreak)},
        {"match_loss_streak", StreakJson(run.matchLossStreak)},
    };
}

JsonDocument ChallengeInputsJson(const JobSnapshot& s, const CWorkData& job) {
    return JsonDocument{
        {"win_rate", s.winRate},
        {"first_to", s.firstTo},
        {"per_week", s.challengesPerWeek},
        {"weeks", s.weeks},
        {"worlds", s.parallelWorlds},
        {"name", JsonText(s.challengerName)},
        {"threads", s.threads},
        {"threads_run", job.threadCount},
        {"result_file", FileJson(s.writeResultFile, s.resultFileName)},
        {"output_folder", JsonText(s.outputFolder)},
    };
}

// The give-up count and the debut rate are taken over the worlds asked for, not over those merged:
// 1000 asked and 300 won give 700 given up. Both factors of the challenge limit are widened before
// they are multiplied, so 100000 per week over 100000 weeks gives 10000000000 instead of
// overflowing 32 bits. The challenges won equal the worlds won, since a world counts one win at
// most.
JsonDocument ChallengeReportJson(const ChallengerRunCounts& run) {
    const uint64_t worlds = static_cast<uint64_t>(run.worldsAsked);
    JsonDocument weekly = JsonDocument::array();
    for (const WeekPercent& line : run.weeklyLines) {
        weekly.push_back(JsonDocument{{"week", line.week}, {"percent", line.percent}});
    }
    return JsonDocument{
        {"worlds", run.worldsAsked},
        {"worlds_merged", run.worlds},
        {"seed", run.seed},
        {"weekly", weekly},
        {"worlds_won", run.worldsWon},
        {"worlds_gave_up", worlds - run.worldsWon},
        {"challenges_before_giving_up",
         static_cast<uint64_t>(run.challengesPerWeek) * static_cast<uint64_t>(run.weeks)},
        {"debut_rate", ReportRate(run.worldsWon, worlds)},
        {"winning_challenges", WinningChallengesJson(run)},
        {"games", JsonWonLost(run.gamesWon, run.gamesLost,
                              ReportRate(run.gamesWon, run.gamesWon + run.gamesLost))},
        {"challenges", JsonDocument{{"total", run.challengesMade},
                                    {"won", run.worldsWon},
                                    {"lost", run.challengesLost},
                                    {"win_rate", ReportRate(run.worldsWon, run.challengesMade)}}},
    };
}
