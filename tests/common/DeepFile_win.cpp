// Made through the program's own file functions, whose "\\?\" paths have no length limit on
// Windows.
#include "common/DeepFile.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

std::string MakeDeepFile(const std::string& top, int levels, const std::string& name,
                         const std::string& bytes) {
    const std::string folder(250, 'd');
    std::string path = top;
    for (int level = 0; level < levels; ++level) {
        path += "/" + folder;
        EXPECT_EQ(MakeFolder(path), 0) << "cannot make level " << level;
    }
    path += "/" + name;
    FileHandle file;
    EXPECT_EQ(file.Open(path, FileOpenMode::WriteTruncate), FileCause::None)
        << "cannot make the deep file";
    EXPECT_EQ(file.Write(bytes.data(), bytes.size()), FileCause::None);
    return path;
}
