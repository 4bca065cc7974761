#include "cli/CliValues.h"

#include "cli/CliArguments.h"
#include "cli/CurrentFolder.h"
#include "jobs/CWorkData.h"
#include "jobs/StartJob.h"
#include "platform/Processors.h"
#include "platform/Utf8.h"
#include "simulation/InputClamp.h"

#include <cerrno>
#include <cstdlib>

namespace {

// How many units a text field holds.
constexpr size_t kTextFieldLength = 255;

std::u16string Widen(const std::string& text) {
    return Utf8ToUtf16(text);
}

std::string Narrow(const std::u16string& text) {
    return Utf16ToUtf8(text);
}

} // namespace

bool CCliValueReader::NeedsInteger(const std::string& name, const std::string& text) {
    if (IsIntegerText(text)) {
        return true;
    }
    err << "option " << name << " needs a whole number, not \"" << text << "\"\n";
    return false;
}

void CCliValueReader::NoteChange(const std::string& name, const std::string& given,
                                 const std::string& used) {
    err << "note: " << name << " " << given << " was changed to " << used << "\n";
}

bool CCliValueReader::Int(const std::string& name, int lo, int hi, int& target) {
    auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    if (!NeedsInteger(name, *text)) {
        return false;
    }
    target = ReadIntField(Widen(*text), lo, hi);
    if (std::strtoll(text->c_str(), nullptr, 10) != target) {
        NoteChange(name, *text, std::to_string(target));
    }
    return true;
}

bool CCliValueReader::FirstTo(const std::string& name, int& target) {
    auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    if (!NeedsInteger(name, *text)) {
        return false;
    }
    target = ReadFirstTo(Widen(*text));
    if (std::strtoll(text->c_str(), nullptr, 10) != target) {
        NoteChange(name, *text, std::to_string(target));
    }
    return true;
}

bool CCliValueReader::WinRate(const std::string& name, double& target) {
    auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    if (!IsDecimalText(*text)) {
        err << "option " << name << " needs a number, not \"" << *text << "\"\n";
        return false;
    }
    target = ReadWinRate(Widen(*text));
    if (std::strtod(text->c_str(), nullptr) != target) {
        NoteChange(name, *text, Narrow(WinRateText(target)));
    }
    return true;
}

bool CCliValueReader::Text(const std::string& name, std::u16string& target) {
    auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    target = Widen(*text);
    if (target.size() > kTextFieldLength) {
        target.resize(kTextFieldLength);
        NoteChange(name, std::string("(").append(std::to_string(text->size())).append(" bytes)"),
                   "its first 255 characters");
    }
    return true;
}

bool CCliValueReader::Choice(const std::string& name, const std::vector<std::string>& choices,
                             int& target) {
    auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        if (*text == choices[i]) {
            target = static_cast<int>(i);
            return true;
        }
    }
    err << "option " << name << " does not know \"" << *text << "\"\n";
    return false;
}

bool CCliValueReader::Seed(const std::string& name, CWorkData& job) {
    auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    errno = 0;
    unsigned long long seed = std::strtoull(text->c_str(), nullptr, 10);
    if (!IsIntegerText(*text) || (*text)[0] == '-' || errno == ERANGE || seed > 0xFFFFFFFFull) {
        err << "option " << name << " needs a whole number 0..4294967295, not \"" << *text
            << "\"\n";
        return false;
    }
    job.hasFixedSeed = true;
    job.fixedSeed = static_cast<uint32_t>(seed);
    return true;
}

JobSnapshot SimulationPageDefaults() {
    JobSnapshot snapshot;
    snapshot.threads = InitialThreadCount(-1, ProcessorCount());
    return snapshot;
}

bool ReadSimulationOptions(CCliValueReader& reader, JobSnapshot& s) {
    bool ok = reader.WinRate("--win-rate", s.winRate) && reader.FirstTo("--first-to", s.firstTo) &&
              reader.Int("--matches", 1, kMaxFieldValue, s.matchesPerSet) &&
              reader.Int("--sets", 1, kMaxFieldValue, s.sets) &&
              reader.Int("--fixed-total", 1, kMaxFieldValue, s.totalMillions) &&
              reader.Choice("--handicap", {"none", "give", "receive"}, s.handicapMode) &&
              reader.Int("--handicap-games", 0, kMaxFieldValue, s.handicapAmount) &&
              reader.Int("--threads", 1, kMaxFieldValue, s.threads) &&
              reader.Text("--result-file", s.resultFileName) &&
              reader.Text("--detail-file", s.detailFileName) &&
              reader.Text("--output-folder", s.outputFolder);
    if (!ok) {
        return false;
    }
    const CCliArguments& arguments = reader.arguments;
    s.writeResultFile = arguments.Has("--result-file") ? 1 : 0;
    s.writeDetailFile = arguments.Has("--detail-file") ? 1 : 0;
    s.outputFolder = FromCurrentFolder(s.outputFolder);
    if (s.threads > kMaxWorkerThreads) {
        reader.err << "note: " << s.threads << " threads are run as " << kMaxWorkerThreads << "\n";
    }
    if (arguments.Has("--fixed-total")) {
        s.fixedTotal = 1;
        s.sets = DeriveSetCount(s.totalMillions, s.firstTo, s.matchesPerSet);
    }
    return true;
}

bool ReadSeedOption(CCliValueReader& reader, CWorkData& job) {
    return reader.Seed("--seed", job);
}
