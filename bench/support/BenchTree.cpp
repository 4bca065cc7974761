/*
 * Generates the replay tree for the benchmarks, and supplies their timer and core pinning. One
 * generator with a fixed seed runs through all files, so a file's bytes depend on how many numbers
 * the earlier ones drew.
 */
#include "support/BenchTree.h"

#include <cstdio>

namespace fs = std::filesystem;

std::string BenchReplay(std::mt19937& random, int scoreLimit) {
    std::string bytes(4096, '\0');
    bytes[0] = 'S';
    bytes[1] = 'P';
    const int limits[6] = {25, 12, 28, 24, 60, 60};
    for (int i = 0; i < 6; ++i) {
        // Indexes 1 and 2 count from 1, the others from 0: limit 12 gives 1 to 12, limit 60 gives
        // 0 to 59.
        bytes[8 + i] = static_cast<char>(random() % limits[i] + (i == 1 || i == 2 ? 1 : 0));
    }
    bytes[16] = static_cast<char>(random() % scoreLimit);
    bytes[18] = static_cast<char>(random() % scoreLimit);
    return bytes;
}

void PutBenchNames(std::string& replay, const std::string& name1, const std::string& name2) {
    // Overwrites exactly as many bytes as the name has, so the replay keeps its size; the first
    // name has 16 bytes before the second begins.
    replay.replace(80, name1.size(), name1);
    replay.replace(96, name2.size(), name2);
}

std::vector<std::string>
GenerateBenchTree(const fs::path& root,
                  const std::function<std::string(std::mt19937&)>& makeReplay) {
    std::vector<std::string> paths;
    std::mt19937 random(20261215);
    for (int i = 0; i < kBenchFiles; ++i) {
        // File 250 goes to week50; each folder gets 500 files.
        const fs::path folder = root / ("week" + std::to_string(i % kBenchFolders));
        fs::create_directories(folder);
        const std::string path = (folder / ("match" + std::to_string(i) + ".prd")).string();
        FILE* file = std::fopen(path.c_str(), "wb");
        const std::string bytes = makeReplay(random);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        paths.push_back(path);
    }
    return paths;
}

double SecondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

cpu_set_t StayOnThisCore() {
    cpu_set_t allowed;
    // Read before the mask is narrowed, so the caller can restore it later.
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    sched_setaffinity(0, sizeof cores, &cores);
    return allowed;
}
