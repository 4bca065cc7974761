#include "foundation/NormalPaths.h"

#include <gtest/gtest.h>

namespace {

struct NormalCase {
    const char16_t* path;
    const char16_t* base;
    const char16_t* normal;
};

// The forms a Windows path takes once made absolute: a drive or a share is its root.
TEST(NormalPaths, EverySpellingOfAWindowsPathBecomesOneText) {
    const NormalCase kCases[] = {
        {u"C:/abs/a/b", u"D:/cwd", u"C:/abs/a/b"},
        {u"C:/abs//a/./b/", u"D:/cwd", u"C:/abs/a/b"},
        {u"C:/abs/a/x/../b", u"D:/cwd", u"C:/abs/a/b"},
        {u"C:/", u"D:/cwd", u"C:/"},
        {u"C:/..", u"D:/cwd", u"C:/"},
        {u"C:/../../x", u"D:/cwd", u"C:/x"}, // nothing is above the drive
        {u"b", u"D:/abs/a", u"D:/abs/a/b"},
        {u"../../..", u"D:/abs/a", u"D:/"},
        {u"//server/share/a/../b", u"D:/cwd", u"//server/share/b"},
        {u"//server/share/..", u"D:/cwd", u"//server/share/"},
        {u"b/./c", u"//server/share/x", u"//server/share/x/b/c"},
        {u"b", u"", u"b"}, // no current folder known: stays relative
        {u"", u"D:/cwd", u""},
    };
    for (const NormalCase& c : kCases) {
        EXPECT_EQ(AbsoluteNormalPath(c.path, c.base), c.normal)
            << testing::PrintToString(std::u16string(c.path));
    }
}

} // namespace
