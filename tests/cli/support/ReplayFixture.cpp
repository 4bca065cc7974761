#include "support/ReplayFixture.h"

#include <fstream>

std::string ReplayBytes(int year, int games1, int games2, const std::string& name1,
                        const std::string& name2) {
    std::string bytes(112, '\0');
    bytes[0] = 'S';
    bytes[1] = 'P';
    const char date[6] = {static_cast<char>(year), 1, 2, 3, 4, 5};
    bytes.replace(8, 6, date, 6);
    bytes[16] = static_cast<char>(games1);
    bytes[18] = static_cast<char>(games2);
    bytes.replace(80, name1.size(), name1);
    bytes.replace(96, name2.size(), name2);
    return bytes;
}

void WriteReplay(const std::filesystem::path& path, int year, int games1, int games2,
                 const std::string& name1, const std::string& name2) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << ReplayBytes(year, games1, games2, name1, name2);
}
