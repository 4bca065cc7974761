/*
 * Sorts a command's arguments into option values and free arguments. Parse fills both stores in
 * one pass and carries on after an error, so Value and Has can still be asked about the rest.
 */
#include "cli/CliArguments.h"

#include "cli/TerminalText.h"

#include <algorithm>

namespace {

const CliOption* FindOption(const std::vector<CliOption>& known, const std::string& name) {
    auto it = std::find_if(known.begin(), known.end(),
                           [&](const CliOption& option) { return option.name == name; });
    // Points into the caller's list, so it is valid while that list is unchanged.
    return it == known.end() ? nullptr : &*it;
}

} // namespace

bool CCliArguments::Parse(const std::vector<std::string>& args, const std::vector<CliOption>& known,
                          std::ostream& err) {
    bool ok = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            free.push_back(arg);
            continue;
        }
        const CliOption* option = FindOption(known, arg);
        if (option == nullptr) {
            err << "unknown option: " << ShownArgument(arg) << "\n";
            ok = false;
        } else if (!option->takesValue) {
            values[arg] = "";
        } else if (i + 1 < args.size() && FindOption(known, args[i + 1]) == nullptr) {
            // Takes the next argument and skips it in the loop. In "--name --seed 5" with both
            // known, --name is refused and --seed still gets 5; an unknown "--x" there would be
            // taken as the value.
            values[arg] = args[++i];
        } else {
            err << "option " << arg << " needs a value\n";
            ok = false;
        }
    }
    return ok;
}

std::optional<std::string> CCliArguments::Value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}
