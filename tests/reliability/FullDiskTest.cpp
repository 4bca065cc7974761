// Every writer of whole or appended files, on a disk that fills up during the write: the writer
// says it failed, the file that was there keeps every byte, and no temporary file is left.
#include "common/FullDisk.h"

#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/CIniStore.h"
#include "foundation/IniProfile.h"
#include "foundation/TextFiles.h"
#include "platform/Utf8.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Bytes already on the disk before the failing write; larger than the allowance, so the
// failing write cannot be one that merely replaced less than it had.
const std::string kOldContent = "[Window]\nTab=1\n" + std::string(2000, 'x') + "\n";
constexpr rlim_t kAllowedBytes = 2048 + 512;

std::u16string LongText() {
    return std::u16string(4000, u'あ');
}

struct Writer {
    const char* name;
    // Writes to path on the full disk; true when the writer reported success.
    std::function<bool(const std::string& path)> write;
};

const std::vector<Writer> kWriters = {
    {"SaveText",
     [](const std::string& path) {
         CCharW text(LongText().c_str());
         CCharW target(Utf8ToUtf16(path).c_str());
         return SaveText(text, target, CollisionPolicy::Overwrite) == 0;
     }},
    {"SaveLines",
     [](const std::string& path) {
         CCharArrayW lines;
         for (int i = 0; i < 100; ++i) {
             lines.Add(u"SOLBA|VENTE|ぷよぷよ名人");
         }
         CCharW target(Utf8ToUtf16(path).c_str());
         return SaveLines(lines, target, CollisionPolicy::Overwrite) == 0;
     }},
    {"AppendText",
     [](const std::string& path) {
         return AppendText(CCharW(LongText().c_str()), Utf8ToUtf16(path).c_str()) == 1;
     }},
    {"CIniStore::Save",
     [](const std::string& path) {
         CIniStore store;
         if (store.Load(Utf8ToUtf16(path).c_str()) != 0) {
             return true; // counts as a failure of the test below: the old file was readable
         }
         store.Set(u"DividingDriver", u"Folder", LongText().c_str());
         return store.Save() == 0;
     }},
    {"WriteProfileString",
     [](const std::string& path) {
         return WriteProfileString(u"DividingDriver", u"Folder", LongText().c_str(),
                                   Utf8ToUtf16(path).c_str()) == 0;
     }},
};

class FullDiskTest : public ::testing::TestWithParam<Writer> {};

TEST_P(FullDiskTest, FailsAndLeavesTheExistingFileWhole) {
    TempFolder folder;
    const std::string path = folder.PathOf("target.txt");
    WriteFileBytes(path, kOldContent);
    bool reportedSuccess = false;
    {
        FullDisk full(kAllowedBytes);
        reportedSuccess = GetParam().write(path);
    }
    EXPECT_FALSE(reportedSuccess);
    EXPECT_EQ(ReadFileBytes(path), kOldContent);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.txt"});
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDiskTest, ::testing::ValuesIn(kWriters),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             return name.substr(name.rfind(':') + 1);
                         });

// A device that is always full (ENOSPC on every write) rather than a size limit.
TEST(FullDeviceTest, AppendToAFullDeviceFails) {
    EXPECT_EQ(AppendText(CCharW(u"report line\r\n"), u"/dev/full"), 0);
}

} // namespace
