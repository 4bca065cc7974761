/*
 * Turns the program's arguments into a StartupRequest in one pass. ScanStartupArguments asks
 * FindStartupSwitch about each argument it reaches, and those that are no switch are kept as paths
 * or plain text. FormHandOffText runs last and picks a single text from what was gathered; a list
 * switch returns before that, leaving the hand-off text unformed.
 */
#include "startup/StartupScan.h"

#include "foundation/FolderChecks.h"

#include <cstddef>

namespace {

struct SwitchForms {
    const char16_t* longName;
    const char16_t* shortName;
    StartupSwitch kind;
};

// Names here must be lower case, because the comparison lowers only the argument's letters.
constexpr SwitchForms kSwitches[] = {
    {u"list", u"l", StartupSwitch::List},     {u"multi", u"m", StartupSwitch::Multi},
    {u"search", u"s", StartupSwitch::Search}, {u"url", u"u", StartupSwitch::Url},
    {u"add", u"a", StartupSwitch::Add},
};

char16_t LowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EqualsIgnoringAsciiCase(std::u16string_view text, std::u16string_view lowerName) {
    if (text.size() != lowerName.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (LowerAscii(text[i]) != lowerName[i]) {
            return false;
        }
    }
    return true;
}

const char16_t* OptionHeader(StartupSwitch kind) {
    switch (kind) {
    case StartupSwitch::Search:
        return u"▼検索オプション\r\n";
    case StartupSwitch::Url:
        return u"▼URLオプション\r\n";
    // Only Add comes here from the scan, which deals with the other kinds before it asks for a
    // header.
    default:
        return u"▼追加オプション\r\n";
    }
}

// Every path is collected, but of the other arguments only the first is kept.
void AddFreeArgument(const char16_t* argument, StartupRequest& request) {
    if (CheckPath(argument) >= 0) {
        request.pathList.Add(argument);
    } else if (request.plainText.GetLength() == 0) {
        request.plainText.SetText(argument);
    }
}

// The sources are ranked and not mixed: with an option text present, paths and plain text are left
// out.
void FormHandOffText(StartupRequest& request) {
    if (request.optionText.GetLength() > 0) {
        request.handOffText.SetText(request.optionText);
    } else if (request.pathList.GetCount() > 0) {
        request.pathList.JoinLines(request.handOffText);
    } else {
        request.handOffText.SetText(request.plainText);
    }
}

} // namespace

StartupSwitch FindStartupSwitch(const char16_t* argument) {
    const std::u16string_view text(argument);
    // A lone "-" or "/" has no name after it and counts as a free argument.
    if (text.size() < 2 || (text[0] != u'-' && text[0] != u'/')) {
        return StartupSwitch::None;
    }
    // The whole rest must match, so "-list" and "/L" are both List, while "--list" is no switch.
    const std::u16string_view name = text.substr(1);
    for (const SwitchForms& forms : kSwitches) {
        if (EqualsIgnoringAsciiCase(name, forms.longName) ||
            EqualsIgnoringAsciiCase(name, forms.shortName)) {
            return forms.kind;
        }
    }
    return StartupSwitch::None;
}

void ScanStartupArguments(const std::vector<std::u16string>& arguments, StartupRequest& request) {
    const size_t count = arguments.size();
    for (size_t i = 0; i < count; ++i) {
        const char16_t* argument = arguments[i].c_str();
        const StartupSwitch kind = FindStartupSwitch(argument);
        if (kind == StartupSwitch::None) {
            AddFreeArgument(argument, request);
            continue;
        }
        if (kind == StartupSwitch::Multi) {
            request.checkRunningCopy = false;
            continue;
        }
        const bool hasValue = i + 1 < count;
        if (kind == StartupSwitch::List) {
            request.listRequested = true;
            // Without an accepted folder listFolder stays as it was, yet listRequested is already
            // set, so the caller still sees the request.
            if (hasValue && CheckPath(arguments[i + 1].c_str()) == 0) {
                request.listFolder.SetText(arguments[i + 1].c_str());
            }
            return;
        }
        if (!hasValue) {
            // A switch without its value ends the loop only; the text is still formed from the
            // arguments before it.
            break;
        }
        // The value is stepped over even when it is not used, or it would be read as an argument
        // of its own. In "-s -m" the "-m" is the search text, not a switch.
        ++i;
        // The first option with a value wins.
        if (request.optionText.GetLength() == 0) {
            request.optionText.SetText(OptionHeader(kind));
            request.optionText.Append(arguments[i].c_str());
        }
    }
    FormHandOffText(request);
}
