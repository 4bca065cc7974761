/*
 * Checks how the program folder and ini path are found, and how paths are resolved, split and made
 * relative. PathsTest is the program folder fixture, so QUORVANE_HOME names a fresh folder when
 * each of its tests starts, and a test may change the variable because TearDown restores it. The
 * tests declared with plain TEST work on text alone and need no folder.
 */
#include "foundation/Paths.h"

#include "common/Environment.h"
#include "common/FileBytes.h"
#include "common/ProgramFolder.h"
#include "foundation/CCharW.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using PathsTest = ProgramFolderTest;

// "@" in a case stands for the program folder (ending with "/").
std::u16string Expand(const std::u16string& pattern, const std::u16string& folder) {
    std::u16string out = pattern;
    // Only the first "@" is replaced; a pattern without one, such as "/x/list.txt", comes back
    // unchanged.
    size_t at = out.find(u'@');
    if (at != std::u16string::npos) {
        out.replace(at, 1, folder);
    }
    return out;
}

struct ResolveCase {
    const char16_t* input;
    const char16_t* folderPath;
    const char16_t* filePath;
};

// A folder result ends in one "/", and a file result gains .txt when its name has no extension. A
// relative file keeps only its last name: "x/list.csv" gives @x/list.csv/ as a folder but
// @list.csv as a file, and "a/b/", whose last name is empty, gives @.txt. Absolute inputs keep
// their folders.
const ResolveCase kResolveCases[] = {
    {u"sub", u"@sub/", u"@sub.txt"},
    {u"/data.old", u"/data.old/", u"/data.old"},
    {u"", u"@", u"@.txt"},
    {u"list", u"@list/", u"@list.txt"},
    {u"/x/list.csv", u"/x/list.csv/", u"/x/list.csv"},
    {u"/x/list", u"/x/list/", u"/x/list.txt"},
    {u"x/list.csv", u"@x/list.csv/", u"@list.csv"},
    {u"/x/", u"/x/", u"/x/.txt"},
    {u"/", u"/", u"/.txt"},
    {u"a/b/", u"@a/b/", u"@.txt"},
    {u"/list", u"/list/", u"/list.txt"},
};

} // namespace

TEST_F(PathsTest, ProgramFolderComesFromTheHomeVariableWithASlash) {
    CCharW folder;
    GetAppFolder(folder);
    EXPECT_EQ(std::u16string(folder.GetText()), Path16(""));

    // The fixture's value ends in "/" and this one does not; both must give exactly one at the
    // end.
    SetEnvironment("QUORVANE_HOME", "/some/where");
    GetAppFolder(folder);
    EXPECT_EQ(std::u16string(folder.GetText()), u"/some/where/");
}

TEST_F(PathsTest, ProgramFolderWithoutOverrideIsThePerUserFolder) {
    UnsetEnvironment("QUORVANE_HOME");
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied before the variable changes, since getenv's pointer may not stay valid after that.
    // Later savedConfig only tells set from unset.
    const std::string config = savedConfig ? savedConfig : "";
    SetEnvironment("XDG_CONFIG_HOME", U8(Path16("config").c_str()));
    CCharW folder;
    GetAppFolder(folder);
    EXPECT_EQ(std::u16string(folder.GetText()), Path16("config/quorvane/"));
    CCharW ini;
    GetIniPath(ini);
    EXPECT_EQ(std::u16string(ini.GetText()), Path16("config/quorvane/PathsTest.ini"));
    savedConfig ? SetEnvironment("XDG_CONFIG_HOME", config) : UnsetEnvironment("XDG_CONFIG_HOME");
}

TEST_F(PathsTest, IniPathIsTheProgramNameWithIniInTheProgramFolder) {
    CCharW ini;
    // The name comes from the running program, so this expectation holds only while the test
    // program is called PathsTest.
    GetIniPath(ini);
    EXPECT_EQ(std::u16string(ini.GetText()), Path16("PathsTest.ini"));
}

TEST_F(PathsTest, ResolvesFolderAndFileNames) {
    const std::u16string folder = Path16("");
    for (const ResolveCase& c : kResolveCases) {
        SCOPED_TRACE(U8(c.input));
        CCharW out;
        ResolveFolderPath(out, c.input);
        EXPECT_EQ(std::u16string(out.GetText()), Expand(c.folderPath, folder));
        ResolveFilePath(out, c.input);
        EXPECT_EQ(std::u16string(out.GetText()), Expand(c.filePath, folder));
    }
}

TEST_F(PathsTest, ResolvingIntoTheSameTextIsSafe) {
    CCharW path(u"reports");
    // The input points into the very text being written, so it must be read before it is
    // overwritten.
    ResolveFolderPath(path, path.GetText());
    EXPECT_EQ(std::u16string(path.GetText()), Path16("reports/"));
}

TEST(PathPieces, SplitsFolderNameAndExtension) {
    struct Case {
        const char16_t* path;
        const char16_t* folder;
        const char16_t* name;
        const char16_t* ext;
    };
    // The extension starts at the last dot after the last "/": archive.tar.gz splits into
    // archive.tar and .gz, the dot in b.d belongs to the folder, and .hidden is all extension with
    // an empty name.
    const Case cases[] = {
        {u"/a/b/report.csv", u"/a/b/", u"report", u".csv"},
        {u"/a/b.d/report", u"/a/b.d/", u"report", u""},
        {u"archive.tar.gz", u"", u"archive.tar", u".gz"},
        {u"/a/.hidden", u"/a/", u"", u".hidden"},
        {u"/a/", u"/a/", u"", u""},
        {u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        CCharW ext, name, folder, part;
        SplitPath(ext, name, folder, c.path);
        EXPECT_EQ(std::u16string(folder.GetText()), c.folder);
        EXPECT_EQ(std::u16string(name.GetText()), c.name);
        EXPECT_EQ(std::u16string(ext.GetText()), c.ext);
        // GetFolderPart must agree with the folder that SplitPath gives.
        GetFolderPart(part, c.path);
        EXPECT_EQ(std::u16string(part.GetText()), c.folder);
    }
}

TEST_F(PathsTest, MakesPathsRelativeToTheProgramFolder) {
    const std::u16string folder = Path16("");
    struct Case {
        std::u16string text;
        std::u16string expected;
    };
    // The program folder itself becomes empty text, with or without its final "/". The last case
    // only shares its leading characters, continuing with "x" where the "/" would be, so it is
    // another folder and stays absolute.
    const Case cases[] = {
        {folder + u"out/", u"out/"},
        {folder, u""},
        {folder.substr(0, folder.size() - 1), u""},
        {u"/elsewhere/out/", u"/elsewhere/out/"},
        {folder.substr(0, folder.size() - 1) + u"x/out",
         folder.substr(0, folder.size() - 1) + u"x/out"},
    };
    for (const Case& c : cases) {
        CCharW text(c.text.c_str());
        MakeAppRelative(text);
        EXPECT_EQ(std::u16string(text.GetText()), c.expected);
    }
}

TEST(DriveRoot, OnlyTheSlashIsARoot) {
    EXPECT_EQ(IsDriveRoot(u"/"), 1);
    // Even a doubled slash and the Windows drive forms must give 0.
    for (const char16_t* text : {u"", u"//", u"/x", u"C:", u"C:\\", u"x"}) {
        EXPECT_EQ(IsDriveRoot(text), 0);
    }
}
