#pragma once
// Replay files made by the tests themselves.
#include <filesystem>
#include <string>

// A replay head: magic, date 20yy-01-02 03:04:05, games and two ASCII names.
std::string ReplayBytes(int year, int games1, int games2, const std::string& name1,
                        const std::string& name2);
// Writes ReplayBytes to path, making its folders.
void WriteReplay(const std::filesystem::path& path, int year, int games1, int games2,
                 const std::string& name1, const std::string& name2);
