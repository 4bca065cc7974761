#include "common/DeepFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

std::string MakeDeepFile(const std::string& top, int levels, const std::string& name,
                         const std::string& bytes) {
    const std::string folder(250, 'd');
    std::string path = top;
    int fd = open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < levels && fd >= 0; ++level) {
        EXPECT_EQ(mkdirat(fd, folder.c_str(), 0700), 0);
        const int next = openat(fd, folder.c_str(), O_RDONLY | O_DIRECTORY);
        close(fd);
        fd = next;
        path += "/" + folder;
    }
    const int file = openat(fd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(file, 0) << "cannot make the deep file";
    EXPECT_EQ(write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(file);
    close(fd);
    return path + "/" + name;
}
