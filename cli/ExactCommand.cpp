/*
 * Answers a request for exact odds by calculation alone, with no job started. Options are read
 * into a JobSnapshot and copied to an ExactInputs, and that one value feeds either a JSON document
 * or three blocks of text lines. A first-to above kLongestExactMatch is still accepted as input,
 * but both forms then give a note in place of the numbers and the status stays finished.
 */
#include "cli/ExactCommand.h"

#include "analysis/ExactReport.h"
#include "cli/CliJobRun.h"
#include "cli/CliValues.h"
#include "cli/CommandOptions.h"
#include "cli/ExactJson.h"
#include "cli/OutputFormat.h"
#include "platform/Utf8.h"
#include "simulation/InputClamp.h"
#include "simulation/RandomSource.h"

namespace {

const std::vector<CliOption> kExactOptions = {
    {"--win-rate"}, {"--first-to"}, {"--handicap"}, {"--handicap-games"},
    {"--per-week"}, {"--weeks"},    kFormatOption,  {"--help", false},
};

void WriteUsage(std::ostream& out) {
    out << "usage: quorvane-cli exact [options]\n"
           "  --win-rate P            win rate of one game in percent, 0..100 (33)\n"
           "  --first-to N            games needed to win a match, 1..2147483647 (10); values\n"
           "                          are computed up to 999999999\n"
           "  --handicap none|give|receive   handicap mode of the match (none)\n"
           "  --handicap-games H      handicap in games, 0..999999999 (2)\n"
           "  --per-week K            challenges a week, 1..999999999 (7)\n"
           "  --weeks W               weeks before giving up, 1..999999999 (52)\n";
    WriteFormatHelp(out);
    out << "  --help                  show this text\n"
           "Prints the exact values the simulations converge to: one match, its final scores\n"
           "and the challenger's story, at the rate the generator really plays.\n";
    WriteExitStatusHelp(out);
}

bool ReadExactOptions(CCliValueReader& reader, JobSnapshot& s) {
    // The && chain stops at the first refused option, so later ones are not read and s may be
    // partly filled; the caller refuses then. Choice stores the position of the word, so the list
    // order fixes the modes: none is 0, give 1, receive 2.
    return reader.WinRate("--win-rate", s.winRate) && reader.FirstTo("--first-to", s.firstTo) &&
           reader.Choice("--handicap", {"none", "give", "receive"}, s.handicapMode) &&
           reader.Int("--handicap-games", 0, kMaxFieldValue, s.handicapAmount) &&
           reader.Int("--per-week", 1, kMaxFieldValue, s.challengesPerWeek) &&
           reader.Int("--weeks", 1, kMaxFieldValue, s.weeks);
}

ExactInputs InputsOf(const JobSnapshot& s) {
    ExactInputs inputs;
    inputs.winRate = s.winRate;
    // The rate is carried twice: as typed for the nominal odds, and in hundredths for the
    // generator's odds.
    inputs.rateHundredths = PercentToHundredths(s.winRate);
    inputs.firstTo = s.firstTo;
    inputs.handicapMode = s.handicapMode;
    inputs.handicapAmount = s.handicapAmount;
    inputs.challengesPerWeek = s.challengesPerWeek;
    inputs.weeks = s.weeks;
    return inputs;
}

// Every value, or for a match beyond the exact values' bound none, and why.
JsonDocument ExactJson(const ExactInputs& inputs) {
    JsonDocument doc = JsonHead("exact", kExitFinished, u"");
    doc["inputs"] = ExactInputsJson(inputs);
    // The three parts stay as null keys, so a reader finds them in either case, with not_computed
    // added.
    if (inputs.firstTo > kLongestExactMatch) {
        doc["match"] = nullptr;
        doc["final_scores"] = nullptr;
        doc["challenger"] = nullptr;
        doc["not_computed"] = NotComputedJson(inputs);
        return doc;
    }
    doc["match"] = ExactMatchJson(inputs);
    doc["final_scores"] = FinalScoresJson(inputs);
    doc["challenger"] = ExactChallengerJson(inputs);
    return doc;
}

void WriteLines(const std::vector<std::u16string>& lines, std::ostream& out) {
    for (const std::u16string& line : lines) {
        out << Utf16ToUtf8(line) << "\n";
    }
}

} // namespace

int RunExactCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CCommandLine line("exact", args, kExactOptions, WriteUsage, out, err);
    // --help also ends here, with the finished status.
    if (const int exit = line.Read(); exit != kRunCommand) {
        return exit;
    }
    JobSnapshot snapshot;
    CCliValueReader& reader = line.Values();
    OutputFormat format = OutputFormat::Text;
    // Nothing has been written to out yet, so a refusal is the whole answer.
    if (!ReadExactOptions(reader, snapshot) || !ReadOutputFormat(reader, format)) {
        return line.Refuse();
    }
    const ExactInputs inputs = InputsOf(snapshot);
    if (format == OutputFormat::Json) {
        WriteJson(out, ExactJson(inputs));
        return kExitFinished;
    }
    // The same bound as in ExactJson, so text and JSON agree on which matches get numbers.
    if (inputs.firstTo > kLongestExactMatch) {
        WriteLines({LongMatchNote(inputs.firstTo)}, out);
        return kExitFinished;
    }
    WriteLines(ExactMatchLines(inputs), out);
    out << "\n";
    WriteLines(FinalScoreLines(inputs), out);
    out << "\n";
    WriteLines(ExactChallengerLines(inputs), out);
    return kExitFinished;
}
