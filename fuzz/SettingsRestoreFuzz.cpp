// Any bytes as the settings file, read the way the window and its pages restore themselves:
// every value comes back within the length a read delivers, every number box gets a value its
// text shows again, and a text or number written then is read back as written while every
// other persisted value stays as it was.
#include "app/settings/CFileINI.h"
#include "app/settings/PageKeys.h"
#include "foundation/IniLines.h"
#include "platform/Utf8.h"
#include "simulation/InputClamp.h"
#include "startup/IniEscape.h"
#include "support/FuzzFile.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Setting {
    std::u16string section;
    std::u16string key;
    std::u16string defaultText;
};

std::vector<Setting> AllSettings() {
    std::vector<Setting> all = {
        {u"Window", u"LeftPos", u"-1000"}, {u"Window", u"TopPos", u"-1000"},
        {u"Window", u"Tab", u"1"},         {u"OptionDialog", u"CB29", u"0"},
        {u"OptionDialog", u"CB30", u"0"},  {u"OptionDialog", u"CB31", u"0"},
    };
    for (const PageKeys* page : {&SimulationPageKeys(), &TallyPageKeys()}) {
        for (int k = 0; k < page->keyCount; ++k) {
            const PageKey& key = page->keys[k];
            all.push_back({page->section, key.prefix + IntFieldText(key.index), key.defaultText});
        }
    }
    return all;
}

const std::vector<Setting>& Settings() {
    static const std::vector<Setting> settings = AllSettings();
    return settings;
}

// What the pages and the window get from the file, checked as they take it.
std::vector<std::u16string> Restore(CFileINI& file) {
    std::vector<std::u16string> values;
    for (const Setting& setting : Settings()) {
        std::u16string text = file.ReadText(setting.section.c_str(), setting.key.c_str(),
                                            setting.defaultText.c_str());
        if (text.size() > kIniValueMax) {
            std::abort(); // a read delivers at most what the reader's buffer holds
        }
        const int number = ReadLeadingInt(text);
        if (ReadLeadingInt(IntFieldText(number)) != number) {
            std::abort(); // a number box shows the value it was given
        }
        values.push_back(std::move(text));
    }
    return values;
}

// Whether the settings file can hold text so that it reads back unchanged.
bool IsStorable(const std::u16string& text) {
    const std::u16string escaped = EscapeIniText(text);
    return text.find(u'\0') == std::u16string::npos &&
           text.find(u"【改行】") == std::u16string::npos &&
           text.find(u"【半角】") == std::u16string::npos && IsWritableValue(escaped) &&
           escaped.size() <= kIniValueMax;
}

void CheckWrittenValues(const std::u16string& path, const std::vector<std::u16string>& before,
                        const std::u16string& text, int number) {
    CFileINI reloaded(path);
    const std::vector<std::u16string> after = Restore(reloaded);
    for (size_t i = 0; i < after.size(); ++i) {
        const Setting& setting = Settings()[i];
        if (setting.section == u"DividingDriver" && setting.key == u"ES0") {
            if (IsStorable(text) && after[i] != text) {
                std::abort();
            }
        } else if (setting.section == u"DividingDriver" && setting.key == u"EN5") {
            if (ReadLeadingInt(after[i]) != number) {
                std::abort();
            }
        } else if (after[i] != before[i]) {
            std::abort(); // a write never changes another setting
        }
    }
}

} // namespace

// The first byte is the length of a text to write, which follows; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const size_t textBytes = std::min<size_t>(data[0], size - 1);
    const std::u16string text =
        Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data + 1), textBytes));
    const std::u16string path =
        Utf8ToUtf16(WriteFuzzFile(data + 1 + textBytes, size - 1 - textBytes));

    CFileINI file(path);
    const std::vector<std::u16string> before = Restore(file);
    const int number = static_cast<int>(std::hash<std::u16string>{}(text));
    file.WriteText(u"DividingDriver", u"ES0", text);
    file.WriteInt(u"DividingDriver", u"EN5", number);
    CheckWrittenValues(path, before, text, number);
    return 0;
}
