#pragma once
// Option values read as the simulation page reads its fields: the same bounds and clamping, and
// a note on stderr whenever the value used differs from the one given.
#include "jobs/JobSnapshot.h"

#include <ostream>
#include <string>
#include <vector>

class CCliArguments;
class CWorkData;

class CCliValueReader {
public:
    CCliValueReader(const CCliArguments& arguments, std::ostream& err)
        : arguments(arguments), err(err) {}

    // Each leaves target alone when the option is absent and returns false (with a message) when
    // its value is not of the right kind.
    bool Int(const std::string& name, int lo, int hi, int& target);
    bool FirstTo(const std::string& name, int& target);
    bool WinRate(const std::string& name, double& target);
    bool Text(const std::string& name, std::u16string& target);
    bool Choice(const std::string& name, const std::vector<std::string>& choices, int& target);
    bool Seed(const std::string& name, CWorkData& job);

    const CCliArguments& arguments;
    std::ostream& err;

private:
    bool NeedsInteger(const std::string& name, const std::string& text);
    void NoteChange(const std::string& name, const std::string& given, const std::string& used);
};

// The simulation page's values when nothing was saved; the thread field holds the processor
// count.
JobSnapshot SimulationPageDefaults();

// Reads every option of the set simulation into snapshot; the fixed total, when given, then
// decides the set count. False on a bad value.
bool ReadSimulationOptions(CCliValueReader& reader, JobSnapshot& snapshot);
// --seed X puts a fixed seed into the job record.
bool ReadSeedOption(CCliValueReader& reader, CWorkData& job);
