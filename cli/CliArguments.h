#pragma once
// The option list of a command: "--name value" pairs and flags, checked against what the command
// knows.
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct CliOption {
    std::string name; // with the leading "--"
    bool takesValue = true;
};

class CCliArguments {
public:
    // Reads args. Each unknown option and a missing value (none, or another option of the
    // command in its place) write a message naming the option to err and make the answer false;
    // the rest is still read (a refusal looks at --format). A repeated option keeps its last
    // value.
    bool Parse(const std::vector<std::string>& args, const std::vector<CliOption>& known,
               std::ostream& err);

    bool Has(const std::string& name) const { return values.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    // Arguments that are not options, in order.
    const std::vector<std::string>& Free() const { return free; }

private:
    std::map<std::string, std::string> values;
    std::vector<std::string> free;
};
