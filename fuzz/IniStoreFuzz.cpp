// Any bytes as the settings file: it loads, answers, and after a write and a save the written
// value is read back while every other known value stays as it was.
#include "foundation/CCharW.h"
#include "foundation/CIniStore.h"
#include "platform/Utf8.h"
#include "support/FuzzFile.h"

#include <cstdlib>
#include <string>

namespace {

const char16_t* const kSections[] = {u"Window", u"OptionDialog", u"DividingDriver",
                                     u"WeddingChange"};
const char16_t* const kKeys[] = {u"Left", u"Top", u"Tab", u"WinRate", u"Folder"};

std::u16string Value(const CIniStore& store, const char16_t* section, const char16_t* key) {
    CCharW out;
    store.Get(section, key, u"\x1F", out);
    return out.GetText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string path = Utf8ToUtf16(WriteFuzzFile(data, size));
    CIniStore store;
    if (store.Load(path.c_str()) != 0) {
        return 0;
    }
    std::u16string before[4][5];
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 5; ++k) {
            before[s][k] = Value(store, kSections[s], kKeys[k]);
        }
    }
    if (store.Set(u"DividingDriver", u"WinRate", u"45.5") != 0 || store.Save(false) != 0) {
        return 0; // an oversized file is never overwritten
    }

    CIniStore reloaded;
    if (reloaded.Load(path.c_str()) != 0) {
        std::abort(); // what was saved must load again
    }
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 5; ++k) {
            const bool written = s == 2 && k == 3;
            const std::u16string expected = written ? u"45.5" : before[s][k];
            if (Value(reloaded, kSections[s], kKeys[k]) != expected) {
                std::abort();
            }
        }
    }
    return 0;
}
