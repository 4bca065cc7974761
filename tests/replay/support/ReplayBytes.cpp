/*
 * Lays out a replay head from given facts: the date from offset 8, the games at 16 and 18, the
 * names from 80 and 96.
 */
#include "support/ReplayBytes.h"

#include <algorithm>
#include <fstream>

std::vector<unsigned char> MakeReplayBytes(const ReplayFacts& facts, int extra) {
    std::vector<unsigned char> bytes(112 + extra, 0xEE);
    bytes[0] = 'S';
    bytes[1] = 'P';
    std::copy(facts.date, facts.date + 6, bytes.begin() + 8);
    bytes[16] = facts.player1Games;
    bytes[18] = facts.player2Games;
    // Zeroed before the copies, so a name shorter than 16 bytes ends in a zero instead of the 0xEE
    // filler.
    std::fill(bytes.begin() + 80, bytes.begin() + 112, 0);
    std::copy(facts.player1Name.begin(), facts.player1Name.end(), bytes.begin() + 80);
    std::copy(facts.player2Name.begin(), facts.player2Name.end(), bytes.begin() + 96);
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}
