// Windows names are UTF-16 with any units NTFS allows: the program's bytes for them must give
// every one of them back, and a name listed from a folder must open again.
#include "platform/FileNames.h"

#include "common/TempFolder.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::u16string kNames[] = {
    u"plain.prd",
    u"リプレイ.prd",
    u"ｶﾞﾝﾀﾞﾑ～①.prd", // half-width kana, the wave dash of the Shift-JIS era, a circled digit
    u"\U0001F600.prd",
    std::u16string(u"lone\xD800high.prd"),
    std::u16string(u"lone\xDC80low.prd"),
    std::u16string(u"\xDFFF\xD800reversed.prd"),
};

TEST(FileNames, EveryUtf16NameBecomesBytesAndComesBackWhole) {
    for (const std::u16string& name : kNames) {
        EXPECT_EQ(FileNameToText(TextToFileName(name)), name);
    }
    // A surrogate pair is one character: the four bytes of its code point.
    EXPECT_EQ(TextToFileName(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(TextToFileName(std::u16string(1, char16_t{0xD800})), "\xED\xA0\x80");
}

TEST(FileNames, NamesListedFromAFolderOpenAgain) {
    TempFolder folder;
    std::vector<std::string> made;
    for (const std::u16string& name : kNames) {
        const std::string path = folder.Path() + "/" + TextToFileName(name);
        FileHandle file;
        if (file.Open(path, FileOpenMode::CreateNew) == FileCause::None) {
            ASSERT_EQ(file.Write("x", 1), FileCause::None);
            made.push_back(TextToFileName(name));
        }
    }
    // Every well-formed name can be made; a file system below that stores UTF-8 (Wine's) may
    // refuse an unpaired surrogate, but never turns it into another name.
    ASSERT_GE(made.size(), 4u);
    FolderReader reader;
    ASSERT_EQ(reader.Open(folder.Path()), 0);
    std::vector<std::string> listed;
    std::string name;
    EntryKind kind;
    while (reader.Next(name, kind)) {
        if (name != "." && name != "..") {
            listed.push_back(name);
        }
    }
    std::sort(listed.begin(), listed.end());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(listed, made);
    for (const std::string& entry : listed) {
        FileHandle file;
        long long length = 0;
        EXPECT_EQ(file.OpenForReading(folder.Path() + "/" + entry, length), FileCause::None);
        EXPECT_EQ(length, 1);
    }
}

TEST(FileNames, ShownNamesReplaceEveryUnpairedSurrogate) {
    EXPECT_EQ(ShownFileName(u"a\xD800"
                            u"b\xDC80"
                            u"c\U0001F600"),
              u"a\uFFFDb\uFFFDc\U0001F600");
    std::u16string cut = u"\xDC80x";
    ShowEscapedBytes(cut, 0xD800); // the pair began in the piece before
    EXPECT_EQ(cut, u"\xDC80x");
    std::u16string end = u"x\xD800";
    ShowEscapedBytes(end); // its pair may follow in the next piece
    EXPECT_EQ(end, u"x\xD800");
}

} // namespace
