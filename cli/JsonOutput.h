#pragma once
// Writing the commands' JSON documents. Keys keep the order they are added in, so a document
// reads in the order of the text report.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

using JsonDocument = nlohmann::ordered_json;

// Writes doc, indented, and a line break; flushes.
void WriteJson(std::ostream& out, const JsonDocument& doc);
// A text of the program (UTF-16) as a JSON string.
JsonDocument JsonText(std::u16string_view text);
// A count, a rate and a ratio in percent: {"total", "won", "lost", "win_rate"}.
JsonDocument JsonWonLost(uint64_t won, uint64_t lost, double winRate);
// A handicap mode (0..2) by the word --handicap takes for it: "none", "give" or "receive".
const char* HandicapName(int mode);
// The head every command's document starts with: the command, how it ended and its failures
// (each line of failures one item).
JsonDocument JsonHead(const char* command, int status, std::u16string_view failures);
