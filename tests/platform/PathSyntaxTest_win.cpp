/*
 * Checks Windows path rules in two parts: literal paths sorted into absolute and root ones, then
 * typed paths completed from the process's working folder. The second part switches that folder to
 * a temporary one and puts it back before comparing.
 */
#include "platform/PathSyntax.h"

#include "common/NativePath.h"
#include "common/TempFolder.h"
#include "platform/Folders.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(PathSyntax, DrivesAndSharesAreAbsoluteAndTheirTopsAreRoots) {
    for (const char16_t* path :
         {u"C:/x", u"c:\\x", u"C:/", u"//server/share/x", u"\\\\server\\share"}) {
        EXPECT_TRUE(IsAbsolutePath(path)) << testing::PrintToString(std::u16string(path));
    }
    // "/x" still depends on the current drive, and "C:x" and "C:" on that drive's current folder,
    // so none is absolute. "C:" nevertheless counts as a root below.
    for (const char16_t* path : {u"", u"x", u"/x", u"\\x", u"C:x", u"C:"}) {
        EXPECT_FALSE(IsAbsolutePath(path)) << testing::PrintToString(std::u16string(path));
    }
    for (const char16_t* path : {u"C:", u"C:/", u"d:\\", u"//server/share", u"//server/share/"}) {
        EXPECT_TRUE(IsRootPath(path)) << testing::PrintToString(std::u16string(path));
    }
    for (const char16_t* path : {u"", u"/", u"C:/x", u"//server", u"//server/share/x", u"x"}) {
        EXPECT_FALSE(IsRootPath(path)) << testing::PrintToString(std::u16string(path));
    }
}

TEST(PathSyntax, TypedPathsBecomeAbsoluteWithSlashes) {
    TempFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(NativePath(folder.Path()));
    const std::string working = CurrentFolderName();
    const std::u16string relative = AbsoluteFromWorkingFolder(u"replays\\2024");
    const std::u16string rooted = AbsoluteFromWorkingFolder(u"\\replays");
    // Restored before the checks and before TempFolder goes, since Windows won't remove a
    // process's current folder.
    std::filesystem::current_path(previous);

    const std::u16string base(folder.Path().begin(), folder.Path().end());
    EXPECT_EQ(working, folder.Path());
    EXPECT_EQ(relative, base + u"/replays/2024");
    EXPECT_EQ(rooted, base.substr(0, 2) + u"/replays"); // the working folder's drive
    EXPECT_EQ(AbsoluteFromWorkingFolder(u"D:\\a\\b"), u"D:/a/b");
    // Empty input stays empty and doesn't turn into the working folder.
    EXPECT_EQ(AbsoluteFromWorkingFolder(u""), u"");
}

} // namespace
