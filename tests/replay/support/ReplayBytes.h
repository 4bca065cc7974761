#pragma once
// Replay heads made to measure for the tests.
#include <string>
#include <vector>

struct ReplayFacts {
    unsigned char date[6] = {15, 1, 2, 3, 4, 5}; // year, month, day, hour, minute, second
    unsigned char player1Games = 3;
    unsigned char player2Games = 1;
    std::string player1Name = "ABC"; // bytes; at most 16
    std::string player2Name = "XY";
};

// The 112-byte head (followed by extra bytes of game data when extra > 0).
std::vector<unsigned char> MakeReplayBytes(const ReplayFacts& facts, int extra = 0);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
