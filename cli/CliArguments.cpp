#include "cli/CliArguments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

const CliOption* FindOption(const std::vector<CliOption>& known, const std::string& name) {
    auto it = std::find_if(known.begin(), known.end(),
                           [&](const CliOption& option) { return option.name == name; });
    return it == known.end() ? nullptr : &*it;
}

} // namespace

bool CCliArguments::Parse(const std::vector<std::string>& args, const std::vector<CliOption>& known,
                          std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            free.push_back(arg);
            continue;
        }
        const CliOption* option = FindOption(known, arg);
        if (option == nullptr) {
            err << "unknown option: " << arg << "\n";
            return false;
        }
        if (!option->takesValue) {
            values[arg] = "";
            continue;
        }
        if (i + 1 >= args.size()) {
            err << "option " << arg << " needs a value\n";
            return false;
        }
        values[arg] = args[++i];
    }
    return true;
}

std::optional<std::string> CCliArguments::Value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool IsIntegerText(const std::string& text) {
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size()) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<long>(start), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsDecimalText(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    // Only plain decimal notation: no hexadecimal, infinity or not-a-number.
    if (text.find_first_not_of("+-0123456789.eE") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}
