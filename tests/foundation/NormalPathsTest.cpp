/*
 * Feeds AbsoluteNormalPath a table of paths and base folders and compares each result with the one
 * expected spelling.
 */
#include "foundation/NormalPaths.h"

#include <gtest/gtest.h>

namespace {

// The base is where a relative path starts; an absolute path ignores it.
struct NormalCase {
    const char16_t* path;
    const char16_t* base;
    const char16_t* normal;
};

TEST(NormalPaths, EverySpellingOfAPathBecomesOneText) {
    // For example, "b/../../c" from "/a/./d" joins to /a/./d/b/../../c: the "." drops out, the
    // first ".." removes b and the second removes d, leaving /a/c. With an empty base a leading
    // ".." has nothing to remove, so it stays.
    const NormalCase kCases[] = {
        {u"/abs/a/b", u"/cwd", u"/abs/a/b"},
        {u"/abs/a/b/", u"/cwd", u"/abs/a/b"},
        {u"//abs///a//b//", u"/cwd", u"/abs/a/b"},
        {u"/abs/./a/./b/.", u"/cwd", u"/abs/a/b"},
        {u"/abs/a/x/../b", u"/cwd", u"/abs/a/b"},
        {u"/abs/a/b/c/../..", u"/cwd", u"/abs/a"},
        {u"b", u"/abs/a", u"/abs/a/b"},
        {u"./b", u"/abs/a", u"/abs/a/b"},
        {u"b//", u"/abs/a", u"/abs/a/b"},
        {u"../a/b", u"/abs/a", u"/abs/a/b"},
        {u".", u"/abs/a/", u"/abs/a"},
        {u"..", u"/abs/a", u"/abs"},
        {u"/", u"/cwd", u"/"},
        {u"/..", u"/cwd", u"/"},
        {u"../../../x", u"/abs", u"/x"}, // nothing is above the root
        {u"b/../../c", u"/a/./d", u"/a/c"},
        {u"...", u"/a", u"/a/..."}, // a name, not a step up
        {u"b", u"", u"b"},          // no current folder known: stays relative
        {u"../b/./c", u"", u"../b/c"},
        {u"./", u"", u"."},
        {u"", u"/cwd", u""},
        {u"caf\xDCE9/./x", u"/abs", u"/abs/caf\xDCE9/x"}, // escaped bytes are names too
    };
    for (const NormalCase& c : kCases) {
        EXPECT_EQ(AbsoluteNormalPath(c.path, c.base), c.normal)
            << std::u16string(c.path).size() << " units, base size "
            << std::u16string(c.base).size();
    }
}

} // namespace
