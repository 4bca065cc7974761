#pragma once
// Option values as a command reads them. Numbers are read by their value (CliNumbers.h) and a
// value outside the option's range refuses the command line; texts are taken whole. Each reader
// leaves target alone when the option is absent and returns false, with a message naming the
// option (and its range) on problems, when the value given is not one the option takes.
#include <climits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class CCliArguments;
class CWorkData;

// The longest player-name pattern taken. The regular-expression compiler recurses once per
// term, so a pattern of the longest command-line word (128 KiB) overflows a worker's stack;
// 4096 characters compile on a 1 MiB stack, nested groups included.
inline constexpr size_t kLongestPattern = 4096;
// The largest first-to any command takes: a match is counted in 32 bits.
inline constexpr int kLargestFirstTo = INT_MAX;

class CCliValueReader {
public:
    CCliValueReader(const CCliArguments& arguments, std::ostream& problems, std::ostream& notes)
        : arguments(arguments), problems(problems), notes(notes) {}

    bool Int(const std::string& name, int lo, int hi, int& target);
    bool FirstTo(const std::string& name, int& target);
    // A win rate in percent, 0..100, with decimals.
    bool WinRate(const std::string& name, double& target);
    bool Text(const std::string& name, std::u16string& target);
    // A regular expression of at most kLongestPattern characters.
    bool Pattern(const std::string& name, std::u16string& target);
    // The same for text, the pattern part of the option's value.
    bool PatternText(const std::string& name, std::string_view text, std::u16string& target);
    bool Choice(const std::string& name, const std::vector<std::string>& choices, int& target);
    bool Seed(const std::string& name, CWorkData& job);
    // A day of the calendar as YYYY-MM-DD.
    bool Day(const std::string& name, std::string& target);
    // First-to values separated by commas (spaces around them allowed), at least one; target
    // becomes the values as read, so that the job reads exactly these.
    bool FirstToList(const std::string& name, std::u16string& target);

    const CCliArguments& arguments;
    // Why a value was refused, one line each.
    std::ostream& problems;
    // What the run does differently from the values given, for standard error.
    std::ostream& notes;

private:
    // Writes "option NAME needs WHAT, not "TEXT"" and returns false.
    bool Refuse(const std::string& name, const std::string& what, const std::string& text);
};
