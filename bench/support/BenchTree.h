#pragma once
// What the file benchmarks share: a generated tree of replay files, a clock and a way to stay on
// one core.
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <sched.h>
#include <string>
#include <vector>

inline constexpr int kBenchFiles = 50000;
inline constexpr int kBenchFolders = 100;

// A replay of 4096 bytes: the "SP" mark, a random date and scores below scoreLimit.
std::string BenchReplay(std::mt19937& random, int scoreLimit);
// Puts the two player names into a replay of BenchReplay.
void PutBenchNames(std::string& replay, const std::string& name1, const std::string& name2);
// Writes kBenchFiles replays made by makeReplay into kBenchFolders folders under root, always the
// same tree for the same makeReplay; returns their paths in the order written.
std::vector<std::string>
GenerateBenchTree(const std::filesystem::path& root,
                  const std::function<std::string(std::mt19937&)>& makeReplay);
double SecondsSince(std::chrono::steady_clock::time_point since);
// Keeps this thread, and the threads it starts, on the core it runs on now; returns the cores it
// was allowed before.
cpu_set_t StayOnThisCore();
