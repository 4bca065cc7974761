/*
 * Checks the INI store through its cycle of Load, Set, Save and a fresh Load on files in the
 * fixture's folder. Load ties a store to a path, Set changes only the content in memory, and Save
 * brings it to the file, whose bytes are then compared to show that untouched lines survive.
 * Further cases make saving fail through process limits, feed in damaged and random bytes, and use
 * the single-call functions ReadProfileString and WriteProfileString.
 */
#include "foundation/CIniStore.h"

#include "common/FileBytes.h"
#include "common/ProgramFolder.h"
#include "foundation/CCharW.h"
#include "foundation/IniProfile.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class CIniStoreTest : public ProgramFolderTest {
protected:
    // The marker used as default lets a test tell an absent key from a key with an empty value.
    std::u16string Get(const CIniStore& store, const char16_t* section, const char16_t* key) {
        CCharW out;
        store.Get(section, key, u"<default>", out);
        return out.GetText();
    }
    // A file that is replaced by a newly written one gets another inode, so comparing this number
    // before and after shows whether a replacement took place.
    ino_t InodeOf(const std::string& relative) {
        struct stat info {};
        stat(PathOf(relative).c_str(), &info);
        return info.st_ino;
    }
};

// Makes every further open fail (EMFILE) for the life of the object.
class NoMoreOpenFiles {
public:
    NoMoreOpenFiles() {
        getrlimit(RLIMIT_NOFILE, &saved);
        // Copying the saved limits keeps the hard limit, so only the soft one drops to 0 and the
        // process may raise it again without privileges. Descriptors that are already open keep
        // working.
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &none);
    }
    // The limit applies to the whole process; left in place it would make file access fail in the
    // tests that follow.
    ~NoMoreOpenFiles() { setrlimit(RLIMIT_NOFILE, &saved); }

private:
    rlimit saved{};
};

// Mixes the forms a person may type: blanks around the equals sign, both kinds of quotes, a quote
// without its partner, a comment, and a blank line before the next section.
const char* const kSettings = "; written by hand\n"
                              "[Window]\n"
                              "LeftPos = 120\n"
                              " TopPos=  \"  40 \"\n"
                              "Name='quoted'\n"
                              "Half=\"open\n"
                              "\n"
                              "[dividingdriver]\n"
                              "CB0=1\n"
                              "ES3=5,10,15\n";

} // namespace

TEST_F(CIniStoreTest, FindsSectionsAndKeysIgnoringCaseAndTrimsValues) {
    WriteBytes("q.ini", kSettings);
    CIniStore store;
    ASSERT_EQ(store.Load(Path16("q.ini").c_str()), 0);
    struct Case {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    };
    // Outer blanks are removed first and then one matching pair of quotes, so TopPos keeps the
    // blanks inside its quotes, while the lone quote of Half stays. LeftPos is not found under
    // DividingDriver, because a lookup stays within its section.
    const Case cases[] = {
        {u"Window", u"LeftPos", u"120"},         {u"WINDOW", u"leftpos", u"120"},
        {u"window", u"TopPos", u"  40 "},        {u"Window", u"Name", u"quoted"},
        {u"Window", u"Half", u"\"open"},         {u"DividingDriver", u"cb0", u"1"},
        {u"DividingDriver", u"ES3", u"5,10,15"}, {u"DividingDriver", u"LeftPos", u"<default>"},
        {u"Window", u"Tab", u"<default>"},       {u"Missing", u"CB0", u"<default>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get(store, c.section, c.key), c.value) << U8(c.section) << "/" << U8(c.key);
    }
}

TEST_F(CIniStoreTest, WritesKeepEveryOtherLineInItsPlace) {
    WriteBytes("q.ini", kSettings);
    CIniStore store;
    ASSERT_EQ(store.Load(Path16("q.ini").c_str()), 0);
    // The key is found despite the different case. Its line is rewritten with the file's own
    // spelling and without the blanks around the equals sign.
    EXPECT_EQ(store.Set(u"window", u"LEFTPOS", u"-5"), 0);
    // A new key goes after the section's last filled line, ahead of the blank line that separates
    // it from the next section.
    EXPECT_EQ(store.Set(u"Window", u"Tab", u"1"), 0);
    // An unknown section is added at the end of the file together with its key.
    EXPECT_EQ(store.Set(u"WeddingChange", u"ES2", u"Marel"), 0);
    EXPECT_EQ(store.Save(), 0);
    EXPECT_EQ(ReadBytes("q.ini"), "; written by hand\n"
                                  "[Window]\n"
                                  "LeftPos=-5\n"
                                  " TopPos=  \"  40 \"\n"
                                  "Name='quoted'\n"
                                  "Half=\"open\n"
                                  "Tab=1\n"
                                  "\n"
                                  "[dividingdriver]\n"
                                  "CB0=1\n"
                                  "ES3=5,10,15\n"
                                  "[WeddingChange]\n"
                                  "ES2=Marel\n");
}

TEST_F(CIniStoreTest, ValuesComeBackExactly) {
    // Several of these would be changed by trimming or unquoting on load, so Set and Save must
    // store them in a form that survives it. In a=b;c only the first equals sign of the line
    // separates, and the semicolon starts no comment.
    const char16_t* values[] = {u"",         u"plain",  u"  lead", u"trail ", u"\"quoted\"",
                                u"'single'", u"\"half", u"a=b;c",  u"ケルナ", u"【半角】x【改行】"};
    CIniStore writer;
    // Load reports the missing file with -1 but still fixes the path, so the later Save can create
    // it.
    EXPECT_EQ(writer.Load(Path16("new.ini").c_str()), -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(writer.Set(u"S", (u"K" + U16(std::to_string(i))).c_str(), values[i]), 0);
    }
    ASSERT_EQ(writer.Save(), 0);
    CIniStore reader;
    ASSERT_EQ(reader.Load(Path16("new.ini").c_str()), 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Get(reader, u"s", (u"k" + U16(std::to_string(i))).c_str()), values[i]) << i;
    }
}

TEST_F(CIniStoreTest, NamesOrValuesThatWouldBreakTheLinesAreRefused) {
    CIniStore store;
    store.Load(Path16("q.ini").c_str());
    struct Case {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    };
    // Each entry would read back as something else: a line break splits the line, K=2 would become
    // key K with a value starting at 2, a leading [ or ; looks like a header or a comment, and ]
    // ends a section name early.
    const Case cases[] = {
        {u"S", u"K", u"a\nb"}, {u"S", u"K", u"a\r"}, {u"S", u"K=2", u"v"}, {u"S", u"", u"v"},
        {u"S", u"[K", u"v"},   {u"S", u";K", u"v"},  {u"S]", u"K", u"v"},  {u"S\n", u"K", u"v"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.Set(c.section, c.key, c.value), -1);
    }
    // Refused calls leave no change behind, so Save succeeds without creating the file.
    EXPECT_EQ(store.Save(), 0);
    EXPECT_FALSE(Exists("q.ini"));
}

TEST_F(CIniStoreTest, AFailedSaveLeavesTheOldFileWhole) {
    WriteBytes("q.ini", kSettings);
    CIniStore store;
    ASSERT_EQ(store.Load(Path16("q.ini").c_str()), 0);
    store.Set(u"Window", u"LeftPos", u"7");
    {
        // The settings are longer than 16 bytes, so this save cannot be completed.
        FileSizeLimit full(16);
        EXPECT_EQ(store.Save(), -1);
    }
    {
        // Here the save already fails at opening a file, before any byte is written.
        NoMoreOpenFiles noTemporaryFile;
        EXPECT_EQ(store.Save(), -1);
    }
    EXPECT_EQ(ReadBytes("q.ini"), kSettings);
    // A failed save must also clean up after itself: no second file may remain in the folder.
    EXPECT_EQ(Entries(), std::vector<std::string>{"q.ini"});
    // The change is not lost by the two failures; the same store can save it once the limits are
    // gone.
    EXPECT_EQ(store.Save(), 0);
    EXPECT_EQ(Get(store, u"Window", u"LeftPos"), u"7");
}

TEST_F(CIniStoreTest, NothingChangedMeansNothingWritten) {
    WriteBytes("q.ini", kSettings);
    ino_t before = InodeOf("q.ini");
    CIniStore store;
    ASSERT_EQ(store.Load(Path16("q.ini").c_str()), 0);
    // Setting the value that is already there does not count as a change, although the file writes
    // it with blanks around the equals sign.
    store.Set(u"Window", u"LeftPos", u"120");
    EXPECT_EQ(store.Save(false), 0);
    EXPECT_EQ(InodeOf("q.ini"), before);
}

TEST_F(CIniStoreTest, GarbageIsSkippedAndKept) {
    // The data contains a zero byte, so its length is taken from the array, less the terminator;
    // built from the pointer alone the string would end after two bytes. The last line is not
    // valid UTF-8, since 0xC3 needs a continuation byte and 0x28 is none.
    const char raw[] = "\x01\x02\0\xFF\xFE[broken\n=nokey\n[Window]\nLeftPos=3\n\xC3\x28=\x80\n";
    std::string garbage(raw, sizeof raw - 1);
    WriteBytes("q.ini", garbage);
    CIniStore store;
    ASSERT_EQ(store.Load(Path16("q.ini").c_str()), 0);
    EXPECT_EQ(Get(store, u"Window", u"LeftPos"), u"3");
    EXPECT_EQ(store.Set(u"Window", u"TopPos", u"4"), 0);
    ASSERT_EQ(store.Save(), 0);
    CIniStore again;
    ASSERT_EQ(again.Load(Path16("q.ini").c_str()), 0);
    EXPECT_EQ(Get(again, u"Window", u"LeftPos"), u"3");
    EXPECT_EQ(Get(again, u"Window", u"TopPos"), u"4");
    // A line without a key cannot be looked up, yet it has to survive the save.
    EXPECT_NE(ReadBytes("q.ini").find("=nokey\n"), std::string::npos);
}

TEST_F(CIniStoreTest, TheByteOrderMarkIsKeptAndASecondOneStaysInItsLine) {
    // Only the first mark belongs to the file. The second is part of the first line, which
    // therefore does not begin with a bracket and opens no section, so LeftPos is not found under
    // Window.
    WriteBytes("q.ini", "\xEF\xBB\xBF\xEF\xBB\xBF[Window]\nLeftPos=240\n[Other]\nA=1\n");
    CIniStore store;
    ASSERT_EQ(store.Load(Path16("q.ini").c_str()), 0);
    EXPECT_EQ(Get(store, u"Window", u"LeftPos"), u"<default>");
    ASSERT_EQ(store.Set(u"Other", u"A", u"2"), 0);
    ASSERT_EQ(store.Save(false), 0);
    EXPECT_EQ(ReadBytes("q.ini"), "\xEF\xBB\xBF\xEF\xBB\xBF[Window]\nLeftPos=240\n[Other]\nA=2\n");
    // Had the save dropped the second mark, Window would turn into a section on this load and the
    // lookup would suddenly succeed.
    CIniStore again;
    ASSERT_EQ(again.Load(Path16("q.ini").c_str()), 0);
    EXPECT_EQ(Get(again, u"Window", u"LeftPos"), u"<default>");
}

TEST_F(CIniStoreTest, AnOversizedFileIsNeitherReadNorOverwritten) {
    // One byte above the limit, the smallest size that must be refused.
    std::string huge(CIniStore::kMaxFileBytes + 1, '\n');
    WriteBytes("q.ini", huge);
    CIniStore store;
    EXPECT_EQ(store.Load(Path16("q.ini").c_str()), -1);
    EXPECT_EQ(Get(store, u"Window", u"LeftPos"), u"<default>");
    store.Set(u"Window", u"LeftPos", u"1");
    // Saving now would replace content that was never read with a single key, so the store has to
    // refuse.
    EXPECT_EQ(store.Save(), -1);
    EXPECT_EQ(ReadBytes("q.ini").size(), huge.size());
}

TEST_F(CIniStoreTest, OneValuePerCall) {
    std::u16string path = Path16("quorvane.ini");
    CCharW out;
    // The file does not exist yet, so the default is returned; the result is the length of the
    // text, 1 here and 2 for "12" below.
    EXPECT_EQ(ReadProfileString(u"Window", u"Tab", u"1", out, path.c_str()), 1);
    EXPECT_EQ(std::u16string(out.GetText()), u"1");
    EXPECT_EQ(WriteProfileString(u"Window", u"Tab", u"0", path.c_str()), 0);
    EXPECT_EQ(WriteProfileString(u"Window", u"LeftPos", u"12", path.c_str()), 0);
    EXPECT_EQ(ReadProfileString(u"window", u"leftpos", u"", out, path.c_str()), 2);
    EXPECT_EQ(std::u16string(out.GetText()), u"12");
    EXPECT_EQ(ReadBytes("quorvane.ini"), "[Window]\nTab=0\nLeftPos=12\n");
    EXPECT_EQ(WriteProfileString(u"Window", u"Tab", u"a\r\nb", path.c_str()), -1);
}

TEST_F(CIniStoreTest, AnyContentLoadsAndAKeySetIsFoundAgain) {
    // Favours characters that mean something to the parser, plus pieces of broken UTF-8, so random
    // content often forms headers, keys and quotes.
    const std::string alphabet = "[]=;\"' \t\r\nWindowLeftPos\xC3\xA9\x80\xFF";
    // A fixed seed yields the same contents on each run, so a failing round can be repeated.
    std::mt19937 random(20261215);
    for (int round = 0; round < 200; ++round) {
        std::string content(random() % 600, ' ');
        // About a quarter of the bytes are arbitrary and the rest come from the alphabet; the
        // length runs from 0 to 599.
        for (char& c : content) {
            c = random() % 4 == 0 ? static_cast<char>(random())
                                  : alphabet[random() % alphabet.size()];
        }
        WriteBytes("q.ini", content);
        CIniStore store;
        ASSERT_EQ(store.Load(Path16("q.ini").c_str()), 0);
        // The content may end without a newline, in which case an added header must still start on
        // its own line to be found again.
        ASSERT_EQ(store.Set(u"Window", u"LeftPos", u"31"), 0);
        ASSERT_EQ(store.Save(false), 0);
        CIniStore again;
        ASSERT_EQ(again.Load(Path16("q.ini").c_str()), 0);
        ASSERT_EQ(Get(again, u"Window", u"LeftPos"), u"31") << "round " << round;
    }
}
