// Every command's JSON document parses, and its numbers are the numbers of the text report of the
// same run (same seed, one thread).
#include "cli/ChallengeCommand.h"
#include "cli/ExactCommand.h"
#include "cli/RecordCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/SweepCommand.h"
#include "cli/TallyCommand.h"
#include "common/Environment.h"
#include "common/NativePath.h"
#include "common/TempFolderBase.h"
#include "support/CommandRun.h"
#include "support/ReplayFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The numbers of the first line of text that matches pattern, one per group.
std::vector<std::string> Numbers(const std::string& text, const std::string& pattern,
                                 size_t skip = 0) {
    // The iterators keep a pointer to the regex, so it has to be a named object that outlives
    // them.
    const std::regex re(pattern);
    auto it = std::sregex_iterator(text.begin(), text.end(), re);
    // Steps over whole matches, so skip = 2 selects the third one. Running out of matches leaves
    // the end iterator, which is reported below as a test failure.
    for (size_t i = 0; i < skip && it != std::sregex_iterator(); ++i) {
        ++it;
    }
    if (it == std::sregex_iterator()) {
        ADD_FAILURE() << "no line matches " << pattern;
        return {};
    }
    std::vector<std::string> groups;
    // Group 0 is the entire match, so the numbers start at group 1.
    for (size_t g = 1; g < it->size(); ++g) {
        groups.push_back((*it)[g].str());
    }
    return groups;
}

// A JSON number against the text's: integers exactly, rates to the six decimals the text shows.
void ExpectSame(const Json& value, const std::string& text) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(value.is_number()) << value;
    // True for signed and unsigned values alike. The comparison is between strings, so a leading
    // zero or a digit separator in the text would fail.
    if (value.is_number_integer()) {
        EXPECT_EQ(value.dump(), text);
    } else {
        const double shown = std::strtod(text.c_str(), nullptr);
        // 5e-7 is half a unit of the sixth decimal, the most that rounding can move a value. The
        // relative part grows with the number: for 50.000000 the whole tolerance is 5e-7 + 5e-5 =
        // 0.0000505.
        EXPECT_NEAR(value.get<double>(), shown, 5e-7 + std::fabs(shown) * 1e-6);
    }
}

// Values are paired with groups by position, so callers list them in the order the pattern shows
// them. When Numbers finds nothing, the size check fails and the loop never reads past the end.
// ASSERT leaves only this helper; the calling test goes on.
void ExpectAll(const std::vector<Json>& values, const std::vector<std::string>& texts) {
    ASSERT_EQ(values.size(), texts.size());
    for (size_t i = 0; i < values.size(); ++i) {
        ExpectSame(values[i], texts[i]);
    }
}

// A wrong exit status is recorded but parsing still goes ahead, and malformed JSON throws, which
// GoogleTest reports as a failure. Since doc is not const, a missing key reads as null and fails
// its comparison instead of being undefined.
Json ParseDocument(const CommandRun& run, const char* command) {
    EXPECT_EQ(run.status, 0) << run.err;
    Json doc = Json::parse(run.out);
    EXPECT_EQ(doc["command"], command);
    EXPECT_EQ(doc["status"], "finished");
    return doc;
}

// The same command line run twice: the text output and the parsed JSON document.
struct BothFormats {
    std::string text;
    Json doc;
};

// The command really runs twice, so the arguments must make both runs agree: random commands need
// a fixed --seed and one thread, and commands that write files must cope with what the first run
// left behind. Only the JSON run has its exit status checked.
BothFormats RunBoth(CommandFunction command, const char* name, std::vector<std::string> args) {
    BothFormats both;
    both.text = RunCommand(command, args).out;
    args.insert(args.end(), {"--format", "json"});
    both.doc = ParseDocument(RunCommand(command, args), name);
    return both;
}

// Accepts plain decimals and exponent forms such as 1.5e+06. The exponent part is a non-capturing
// group, so each number yields exactly one group and the positions used by ExpectAll stay aligned.
const char* const kNumber = "(-?[0-9.]+(?:e[-+][0-9]+)?)";

// Replaces each "#" of a pattern by a number group.
std::string P(const std::string& pattern) {
    std::string out;
    // Going byte by byte is fine for the Japanese text, because "#" never occurs inside a
    // multi-byte UTF-8 character. For example, "#勝#敗" turns into a pattern with two groups.
    for (char c : pattern) {
        out += c == '#' ? std::string(kNumber) : std::string(1, c);
    }
    return out;
}

// The set report (no handicap) of a text, the skip-th one, against a report document.
void ExpectSetReport(const std::string& text, const Json& r, size_t skip = 0) {
    // Every pattern below except the averages occurs once per report, so skip selects the same
    // report in each of them.
    ExpectAll(
        {r["win_rate"], r["first_to"], r["matches_per_set"], r["sets"]},
        Numbers(text, P("1本の勝率は#％、1試合は#本先取。1セット#試合を、#セット試行"), skip));
    const Json& g = r["games"];
    ExpectAll({g["total"], g["won"], g["lost"], g["win_rate"]},
              Numbers(text, P("｜#本／#勝#敗／1本ごとの勝率：#％"), skip));
    const Json& m = r["matches"];
    ExpectAll({m["total"], m["won"], m["lost"], r["first_to"], m["win_rate"]},
              Numbers(text, P("｜#試合／#勝#敗／1試合（#本先取）ごとの勝率：#％"), skip));
    const Json& s = r["sweeps"];
    ExpectAll({r["wins_needed"], s["won"], s["won_rate"]},
              Numbers(text, P("├#タテした試合：#（タテ勝ち率：#％）"), skip));
    // Without a handicap the losses that end a match equal the wins needed, yet both are compared
    // with the number printed on their own line.
    ExpectAll({r["losses_allowed"], s["lost"], s["lost_rate"]},
              Numbers(text, P("├#タテされた試合：#（タテ負け率：#％）"), skip));
    ExpectAll({r["game_win_streak"]["longest"], r["game_loss_streak"]["longest"]},
              Numbers(text, P("1本単位の最長連勝記録：#／1本単位の最長連敗記録：#"), skip));
    ExpectAll({r["match_win_streak"]["longest"], r["match_loss_streak"]["longest"]},
              Numbers(text, P("試合単位の最長連勝記録：#／試合単位の最長連敗記録：#"), skip));
    // This wording appears twice in each report, first for single games and then for matches.
    // Report number skip therefore owns matches 2 * skip and 2 * skip + 1; the third report (skip
    // = 2) uses 4 and 5.
    const std::string averages = P("各セットの最長連勝の平均：#／各セットの最長連敗の平均：#");
    ExpectAll({r["game_win_streak"]["average"], r["game_loss_streak"]["average"]},
              Numbers(text, averages, 2 * skip));
    ExpectAll({r["match_win_streak"]["average"], r["match_loss_streak"]["average"]},
              Numbers(text, averages, 2 * skip + 1));
}

TEST(JsonReportTest, SimulateGivesTheReportsNumbersTheSeedAndTheEngine) {
    const std::vector<std::string> args = {"--win-rate", "41.5", "--first-to", "3",
                                           "--matches",  "40",   "--sets",     "25",
                                           "--threads",  "1",    "--seed",     "11"};
    // Runs the two formats by hand instead of through RunBoth, because the JSON run's standard
    // error is checked at the end.
    const CommandRun text = RunCommand(RunSimulateCommand, args);
    std::vector<std::string> jsonArgs = args;
    jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
    const CommandRun json = RunCommand(RunSimulateCommand, jsonArgs);
    const Json doc = ParseDocument(json, "simulate");
    ExpectSetReport(text.out, doc["report"]);
    EXPECT_EQ(doc["seed"], 11);
    EXPECT_EQ(doc["report"]["seed"], 11);
    EXPECT_TRUE(doc["engine"].is_string());
    EXPECT_EQ(doc["inputs"]["win_rate"], 41.5);
    EXPECT_EQ(doc["inputs"]["sets"], 25);
    EXPECT_TRUE(doc["report"]["games"]["won"].is_number_unsigned());
    EXPECT_NE(json.err.find("おわったよー！"), std::string::npos) << "the log goes to stderr";
}

TEST(JsonReportTest, InputsAreTheValuesReadFromTheText) {
    const CommandRun json =
        RunCommand(RunSimulateCommand, {"--win-rate", "1e2", "--first-to", "001", "--sets", "2",
                                        "--matches", "2", "--threads", "1", "--format", "json"});
    const Json doc = ParseDocument(json, "simulate");
    // The inputs hold parsed values and not the typed strings: "1e2" is read as 100.0 and "001" as
    // 1.
    EXPECT_EQ(doc["inputs"]["win_rate"], 100.0);
    EXPECT_EQ(doc["inputs"]["first_to"], 1);
    EXPECT_TRUE(doc["seed"].is_null()) << "no --seed: the clock seeded the run";
    // Even without --seed the report carries the seed that was used, while the top-level seed
    // stays null to show that none was given.
    EXPECT_TRUE(doc["report"]["seed"].is_number_unsigned());
}

TEST(JsonReportTest, SweepGivesEveryPointsReport) {
    const std::vector<std::string> args = {
        "--from", "30", "--to",      "40", "--step",    "10", "--first-to-list", "2, 03 ,4",
        "--sets", "5",  "--matches", "9",  "--threads", "1",  "--seed",          "5"};
    const auto [text, doc] = RunBoth(RunSweepCommand, "sweep", args);
    // Two rates (30 and 40, both ends included) times three match lengths make six points.
    ASSERT_EQ(doc["points"].size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The text prints its reports in the order of the points array, so the index also serves
        // as the skip count.
        ExpectSetReport(text, doc["points"][i], i);
    }
    EXPECT_EQ(doc["inputs"]["first_to_list"], "2,3,4") << "the values as read";
}

TEST(JsonReportTest, ChallengeGivesTheReportsNumbers) {
    const std::vector<std::string> args = {
        "--win-rate", "25",       "--first-to", "3",         "--per-week", "2",      "--weeks",
        "3",          "--worlds", "400",        "--threads", "1",          "--seed", "9"};
    const auto [text, doc] = RunBoth(RunChallengeCommand, "challenge", args);
    const Json& r = doc["report"];
    ExpectAll(
        {r["worlds"], doc["inputs"]["per_week"], doc["inputs"]["weeks"], doc["inputs"]["win_rate"],
         doc["inputs"]["first_to"]},
        Numbers(text,
                P("#個の平行世界で、ケルナがルペリさんに挑戦しました（週#回／#週／#％／#先）")));
    ASSERT_FALSE(r["weekly"].empty());
    // The text has one such line per entry of weekly, in the same order. The check above keeps an
    // empty list from passing without comparing anything.
    for (size_t i = 0; i < r["weekly"].size(); ++i) {
        ExpectAll({r["weekly"][i]["week"], r["weekly"][i]["percent"]},
                  Numbers(text, P("｜#週間で、#％のルペリさんが"), i));
    }
    // A 25％ player wins a first-to-3 match with chance 0.25^3 * (1 + 3 * 0.75 + 6 * 0.75^2), about
    // 0.104. Over 2 * 3 = 6 challenges about 0.896^6 = 0.52 of the worlds never win, so 400 worlds
    // give plenty of both outcomes, and both kinds of line can be compared.
    ASSERT_LT(r["worlds_won"].get<int>(), 400) << "the fixture needs worlds that gave up";
    ExpectAll({r["worlds_won"]},
              Numbers(text, P("├#個の平行世界で、ルペリさんがアイドルデビューしました")));
    ExpectAll({r["worlds_gave_up"], r["challenges_before_giving_up"]},
              Numbers(text, P("｜（#個の平行世界のケルナは、#回の挑戦で")));
    ExpectAll({r["debut_rate"]}, Numbers(text, P("アイドルデビュー率：#％")));
    const Json& w = r["winning_challenges"];
    ExpectAll({w["shortest"]["challenge"], w["shortest"]["week"]},
              Numbers(text, P("├最短の勝利：#回目の挑戦（#週目）")));
    ExpectAll({w["longest"]["challenge"], w["longest"]["week"]},
              Numbers(text, P("├最長の勝利：#回目の挑戦（#週目）")));
    ExpectAll({w["average"]["challenge"], w["average"]["week"]},
              Numbers(text, P("├勝利時平均：#回目の挑戦（#週目）")));
    const Json& g = r["games"];
    ExpectAll({g["total"], g["won"], g["lost"], g["win_rate"]},
              Numbers(text, P("├全平行世界総本数：#本／#勝#敗／勝率#％")));
    const Json& c = r["challenges"];
    ExpectAll({c["total"], c["won"], c["lost"], c["win_rate"]},
              Numbers(text, P("└全平行世界試合数：#試合／#勝#敗／勝率#％")));
}

TEST(JsonReportTest, ExactGivesTheNumbersOfItsText) {
    const std::vector<std::string> args = {"--win-rate", "33",   "--first-to",       "4",
                                           "--handicap", "give", "--handicap-games", "1"};
    const auto [text, doc] = RunBoth(RunExactCommand, "exact", args);
    const Json& m = doc["match"];
    // Giving one game of four means 4 wins or 3 losses end the match, so the two limits differ and
    // a mix-up between them would show.
    ExpectAll(
        {m["generator_winning_outputs"], m["generator_game_win"], m["wins_needed"],
         m["losses_allowed"]},
        Numbers(text, P("（乱数では#/32768＝#％）。1試合は、#本取れば勝ち、#本取られたら負け")));
    // The 33 is written out because it repeats the typed rate. The two groups are the chance at
    // the generator's actual rate and the chance at exactly 33％.
    ExpectAll({m["match_win"], m["nominal_match_win"]},
              Numbers(text, P("├1試合ごとの勝率：#％（1本の勝率33％どおりなら#％）")));
    ExpectAll({m["expected_games"]}, Numbers(text, P("├1試合の平均本数：#本")));
    ExpectAll({m["wins_needed"], m["sweep_win"]}, Numbers(text, P("├#タテする確率：#％")));
    ExpectAll({m["losses_allowed"], m["sweep_loss"]}, Numbers(text, P("├#タテされる確率：#％")));
    for (size_t i = 0; i < 3; ++i) {
        const Json& inverse = m["game_win_needed"][i];
        ExpectAll({inverse["match_win"], inverse["game_win"]},
                  Numbers(text, P("├試合の勝率#％に必要な1本の勝率：#％"), i));
    }
    const Json& even = m["most_even_handicap"];
    // A 33％ player is the weaker side, so the handicap that brings the match closest to even is
    // one received, although this run gives one.
    EXPECT_EQ(even["handicap"], "receive");
    ExpectAll(
        {even["handicap_games"], even["match_win"]},
        Numbers(text, P("いちばん五分に近いハンデ：ハンデをもらう（#本）／1試合ごとの勝率：#％")));
    const Json& scores = doc["final_scores"];
    // Wins end 4-0 to 4-2, which is three scores, and losses end 0-3 to 3-3, which is four.
    ASSERT_EQ(scores.size(), 7u) << "4 wins needed, 3 losses allowed";
    // std::regex compares bytes here, so the bracket matches just the last UTF-8 byte of either
    // branch character, right before the number. Both are listed because the final line of the
    // distribution uses a different branch.
    for (size_t i = 0; i < scores.size(); ++i) {
        ExpectAll({scores[i]["wins"], scores[i]["losses"], scores[i]["percent"]},
                  Numbers(text, P("[├└]#勝#敗：#％"), i));
    }
    const Json& c = doc["challenger"];
    ExpectAll({c["challenge_win"]}, Numbers(text, P("├1回の挑戦で勝つ確率：#％")));
    ExpectAll({c["weeks"], c["debut_by_last_week"]},
              Numbers(text, P("├#週でルペリさんがアイドルデビューする確率：#％")));
    // The pattern needs a number of weeks, so the arguments must give a winnable challenge; at a
    // win rate of 0 the text says とどきません instead and nothing would match.
    for (size_t i = 0; i < 3; ++i) {
        ExpectAll({c["weeks_to_reach"][i]["worlds_percent"], c["weeks_to_reach"][i]["weeks"]},
                  Numbers(text, P("├#％の平行世界でアイドルデビューするまで：#週"), i));
    }
    ExpectAll({c["median_week_of_win"]}, Numbers(text, P("週の中央値：#週目")));
    ExpectAll({c["mean_winning_challenge"]}, Numbers(text, P("├勝利時平均：#回目の挑戦")));
    ExpectAll({c["expected_challenges"]}, Numbers(text, P("平均挑戦回数：#回")));
}

TEST(JsonReportTest, TallyGivesItsCountsAndTheSheet) {
    const fs::path root = NativePath(MakeUniqueTempFolder());
    // Each file meets a different fate: a is counted, b is skipped because its first player is not
    // VENTE, and c has 1 + 0 = 1 game, below the minimum of 2.
    WriteReplay(root / "r/a.prd", 15, 3, 2, "VENTE", "XY");
    WriteReplay(root / "r/b.prd", 16, 1, 3, "SOLBA", "XY");
    WriteReplay(root / "r/c.prd", 17, 1, 0, "A", "B");
    // --overwrite is there because RunBoth tallies the folder twice and the second run meets the
    // sheet saved by the first.
    const std::vector<std::string> args = {
        (root / "r").string(), "--min-games", "2", "--upper", "1p:VENTE", "--beside",
        "--overwrite"};
    const auto [text, doc] = RunBoth(RunTallyCommand, "tally", args);
    // The folder can go before the checks, since they use only the captured output and the path as
    // a string.
    fs::remove_all(root);

    const Json& r = doc["report"];
    ExpectAll({r["files_found"]}, Numbers(text, P("#個の録画ファイルを発見したよー！")));
    ExpectAll({r["too_few_games"]}, Numbers(text, P("#個の録画ファイルを本数不足で")));
    ExpectAll({r["skipped_by_upper"]}, Numbers(text, P("#個の録画ファイルをプレイヤー条件（上）")));
    // Files dropped for another reason are not counted here, and a, the only one to reach the
    // sheet, gives the single row below.
    EXPECT_EQ(r["skipped_by_lower"], 0);
    EXPECT_EQ(r["unreadable"], 0);
    EXPECT_EQ(r["rows"], 1);
    EXPECT_EQ(r["sheet"], PathBytes(root) + "/r/Marel.csv");
    EXPECT_NE(text.find(r["sheet"].get<std::string>() + "を保存したよー！"), std::string::npos);
    EXPECT_EQ(doc["inputs"]["upper"]["pattern"], "VENTE");
    EXPECT_EQ(doc["inputs"]["min_games"], 2);
}

// A rate of the record's text, shown with two decimals, against the JSON's percent.
void ExpectShownPercent(const Json& value, const std::string& text) {
    ASSERT_TRUE(value.is_number()) << value;
    // 0.005 is half a unit of the second decimal: 2 wins of 3 are 66.6667 in JSON and 66.67 in the
    // text, 0.0033 apart.
    EXPECT_NEAR(value.get<double>(), std::strtod(text.c_str(), nullptr), 0.005) << text;
}

TEST(JsonReportTest, RecordGivesTheNumbersOfItsTextWithRatesInPercent) {
    const fs::path root = NativePath(MakeUniqueTempFolder());
    // Points the command's home at the temporary folder, so that the test does not touch the
    // user's own data.
    SetEnvironment("QUORVANE_HOME", PathBytes(root));
    // ME plays on either side. Against RIVAL the results are 3-2, 3-1 and 0-3, so two matches won
    // and one lost, with 6 games each way; the match with OTHER ends level at 3-3.
    WriteReplay(root / "r/a.prd", 15, 3, 2, "ME", "RIVAL");
    WriteReplay(root / "r/b.prd", 16, 1, 3, "RIVAL", "ME");
    WriteReplay(root / "r/c.prd", 17, 0, 3, "ME", "RIVAL");
    WriteReplay(root / "r/d.prd", 17, 3, 3, "OTHER", "ME");
    const std::vector<std::string> args = {(root / "r").string(), "--me", "ME", "--min-games", "1",
                                           "--first-to",          "3"};
    const auto [text, doc] = RunBoth(RunRecordCommand, "record", args);
    UnsetEnvironment("QUORVANE_HOME");
    fs::remove_all(root);

    EXPECT_EQ(doc["exit_status"], 0);
    const Json& report = doc["report"];
    std::vector<Json> lines(report["opponents"].begin(), report["opponents"].end());
    // The text prints the total after the opponents in the same layout, so appending it lets one
    // loop compare all three blocks by index.
    lines.push_back(report["total"]);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const Json& line = lines[i];
        ExpectAll({line["matches"], line["wins"], line["losses"]},
                  Numbers(text, P("├対戦：#戦 #勝#敗"), i));
        ExpectAll({line["games_won"], line["games_lost"]}, Numbers(text, P("├ゲーム：#勝#敗"), i));
        // These rates show two decimals, too few for ExpectAll's tolerance, so they are compared
        // one by one. The size check guards the indexing that follows.
        const std::vector<std::string> games = Numbers(text, P("勝率#％、95％区間#％〜#％"), i);
        ASSERT_EQ(games.size(), 3u);
        ExpectShownPercent(line["game_win_rate"], games[0]);
        ExpectShownPercent(line["game_win_rate_low"], games[1]);
        ExpectShownPercent(line["game_win_rate_high"], games[2]);
        // The 3 in the pattern repeats --first-to 3 from the arguments and has to change with it.
        const std::vector<std::string> chances =
            Numbers(text, P("├3先取の勝率：#％（区間の下限で#％、上限で#％）"), i);
        ASSERT_EQ(chances.size(), 3u);
        ExpectShownPercent(line["first_to_chance"], chances[0]);
        ExpectShownPercent(line["first_to_chance_low"], chances[1]);
        ExpectShownPercent(line["first_to_chance_high"], chances[2]);
    }
    // A level match counts as neither won nor lost, so the match win rate has nothing to divide by
    // and is null.
    EXPECT_TRUE(lines[1]["match_win_rate"].is_null()) << "OTHER: one equal match, none decided";
    ExpectShownPercent(lines[0]["match_win_rate"],
                       Numbers(text, P("├対戦：3戦 2勝1敗（勝率#％）"))[0]);
}

} // namespace
