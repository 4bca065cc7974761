// Any command line of the program (arguments separated by NUL bytes, UTF-8) through the start-up
// scan: every argument lands where the switch table puts it, and the hand-off text is formed
// from what was collected.
#include "foundation/FolderChecks.h"
#include "platform/Utf8.h"
#include "startup/StartupScan.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> SplitAtNul(const uint8_t* data, size_t size) {
    std::vector<std::u16string> args;
    std::string current;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            args.push_back(Utf8ToUtf16(current));
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    return args;
}

std::u16string UpperAscii(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        }
    }
    return text;
}

bool IsArgument(const std::vector<std::u16string>& args, const char16_t* text) {
    for (const std::u16string& arg : args) {
        if (arg == text) {
            return true;
        }
    }
    return false;
}

bool StartsWithOptionHeader(const std::u16string& text) {
    for (const char16_t* header :
         {u"▼検索オプション\r\n", u"▼URLオプション\r\n", u"▼追加オプション\r\n"}) {
        if (text.starts_with(header)) {
            return true;
        }
    }
    return false;
}

// The hand-off text is the option text, else the paths one per line, else the plain text.
bool HandOffIsFormed(const StartupRequest& request) {
    const std::u16string handOff = request.handOffText.GetText();
    if (request.listRequested) {
        return handOff.empty();
    }
    if (request.optionText.GetLength() > 0) {
        return handOff == request.optionText.GetText() &&
               StartsWithOptionHeader(request.optionText.GetText());
    }
    if (request.pathList.GetCount() > 0) {
        std::u16string lines;
        for (int i = 0; i < request.pathList.GetCount(); ++i) {
            lines += request.pathList.GetAt(i);
            lines += u"\r\n";
        }
        return handOff == lines;
    }
    return handOff == request.plainText.GetText();
}

// Every collected path exists and came from the command line; the plain text names nothing.
bool ArgumentsAreSorted(const std::vector<std::u16string>& args, const StartupRequest& request) {
    for (int i = 0; i < request.pathList.GetCount(); ++i) {
        const char16_t* path = request.pathList.GetAt(i);
        if (!IsArgument(args, path) || CheckPath(path) < 0) {
            return false;
        }
    }
    const char16_t* plain = request.plainText.GetText();
    if (plain[0] != 0 && (!IsArgument(args, plain) || CheckPath(plain) >= 0)) {
        return false;
    }
    const char16_t* folder = request.listFolder.GetText();
    return folder[0] == 0 || (request.listRequested && CheckPath(folder) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::u16string> args = SplitAtNul(data, size);
    for (const std::u16string& arg : args) {
        if (FindStartupSwitch(arg.c_str()) != FindStartupSwitch(UpperAscii(arg).c_str())) {
            std::abort(); // switches ignore the case of A-Z
        }
    }
    StartupRequest request;
    ScanStartupArguments(args, request);
    if (!HandOffIsFormed(request) || !ArgumentsAreSorted(args, request)) {
        std::abort();
    }
    return 0;
}
