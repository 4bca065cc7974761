// Any player-name pattern (UTF-8, at most the 255 characters the page keeps): it compiles or is
// reported as not compiling, and a compiled one, back references included, matches a replay's
// names in bounded time.
#include "foundation/CCharArrayW.h"
#include "platform/Utf8.h"
#include "replay/CModalMessage.h"
#include "replay/CRegexList.h"

#include <cstdlib>
#include <string>

namespace {

class CCountingMessage : public CModalMessage {
public:
    void Show(const char16_t* text) override {
        if (text == nullptr || text[0] == 0) {
            std::abort(); // a failure is always explained
        }
        ++shown;
    }
    int shown = 0;
};

// A replay name field holds at most 16 characters.
const char16_t* const kNames[] = {u"", u"SOLBA", u"aaaaaaaaaaaaaaaa", u"ぷよぷよ名人ＡＢＣ",
                                  u"a-b_c.d*e+f?g(h)"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string pattern = Utf8ToUtf16(std::string(reinterpret_cast<const char*>(data), size));
    if (pattern.size() > 255) {
        pattern.resize(255);
    }
    CCharArrayW patterns;
    patterns.Add(pattern.c_str());
    CCountingMessage messages;
    CRegexList list(&messages);
    const int compiled = list.Compile(patterns);
    if ((compiled == -1) != (messages.shown == 1) || list.IsCompiled() != (compiled == 0)) {
        std::abort();
    }
    if (compiled != 0) {
        return 0;
    }
    for (const char16_t* name : kNames) {
        list.MatchesAny(name);
    }
    return 0;
}
