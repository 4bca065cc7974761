// Settings files that no program of ours wrote: each loads without harm, the values it cannot
// give come back as the defaults, the values it does hold are found, and a save loses nothing.
#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "foundation/CCharW.h"
#include "foundation/CIniStore.h"
#include "platform/Utf8.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

struct BadSettings {
    const char* name;
    std::function<std::string()> content;
    // The value of [Window] Tab that loading must give ("<default>" when none can be read).
    const char* expectedTab;
    // Bytes that a save must keep (the lines the store does not understand are not its to drop).
    std::string kept;
};

const BadSettings kCases[] = {
    {"Binary", [] { return RandomBytes(64 * 1024, 7); }, "<default>", ""},
    {"TenMegabytes", [] { return "[Window]\nTab=1\n" + std::string(10 * 1024 * 1024, 'z') + "\n"; },
     "<default>", ""},
    {"LongLines",
     [] {
         const std::string line(100000, 'q');
         return line + "\n[" + line + "]\n" + line + "=" + line +
                "\n[Window]\nTab=1\nLeft=" + line + "\n";
     },
     "1", std::string(100000, 'q') + "=" + std::string(100000, 'q')},
    {"LongLinesWithoutLineEnds",
     [] { return "[Window]\nTab=1\n" + std::string(100000, '\r') + std::string(100000, '='); }, "1",
     std::string(100000, '=')},
    {"InvalidUtf8AroundAValue",
     [] { return std::string("\xC3\x28\xFF\n[Window]\nTab=1\n\xE3\x81\n") + RandomBytes(4096, 9); },
     "1", "[Window]\nTab=1\n"},
};

std::string Get(const CIniStore& store, const char16_t* section, const char16_t* key) {
    CCharW out;
    store.Get(section, key, u"<default>", out);
    return Utf16ToUtf8(out.GetText());
}

class SettingsFileInputTest : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SettingsFileInputTest, LoadsGivesDefaultsAndSavesWithoutLoss) {
    TempFolder folder;
    const std::string path = folder.PathOf("quorvane.ini");
    const std::string content = GetParam().content();
    WriteFileBytes(path, content);

    CIniStore store;
    store.Load(Utf8ToUtf16(path).c_str());
    EXPECT_EQ(Get(store, u"Window", u"Tab"), GetParam().expectedTab);
    EXPECT_EQ(Get(store, u"DividingDriver", u"WinRate"), "<default>");

    store.Set(u"DividingDriver", u"WinRate", u"45");
    if (store.Save(false) != 0) {
        // Refused (a file it could not read): then it must be exactly as it was.
        EXPECT_EQ(ReadFileBytes(path), content);
        return;
    }
    EXPECT_NE(ReadFileBytes(path).find(GetParam().kept), std::string::npos)
        << "a save dropped a line it did not understand";
    CIniStore again;
    ASSERT_EQ(again.Load(Utf8ToUtf16(path).c_str()), 0);
    EXPECT_EQ(Get(again, u"DividingDriver", u"WinRate"), "45");
    EXPECT_EQ(Get(again, u"Window", u"Tab"), GetParam().expectedTab);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stray CRs before a line's LF: the value is the same before and after an unrelated save.
TEST(SettingsLineEndTest, StrayCarriageReturnsDoNotChangeAValueOnSave) {
    for (const char* lineEnd : {"\n", "\r\n", "\r\r\n", "\r\r\r\n", "\r"}) {
        TempFolder folder;
        const std::string path = folder.PathOf("quorvane.ini");
        WriteFileBytes(path, std::string("[Window]\nTab=mment") + lineEnd);
        CIniStore store;
        ASSERT_EQ(store.Load(Utf8ToUtf16(path).c_str()), 0);
        EXPECT_EQ(Get(store, u"Window", u"Tab"), "mment");
        store.Set(u"Window", u"Left", u"20");
        ASSERT_EQ(store.Save(false), 0);
        CIniStore again;
        ASSERT_EQ(again.Load(Utf8ToUtf16(path).c_str()), 0);
        EXPECT_EQ(Get(again, u"Window", u"Tab"), "mment") << "line end of " << std::strlen(lineEnd);
    }
}

} // namespace
