/*
 * Builds the common pieces of the commands' documents and prints finished documents. WriteJson
 * escapes the whole text once at the end, so the builders need not care about control characters.
 */
#include "cli/JsonOutput.h"

#include "cli/CliExitStatus.h"
#include "platform/Utf8.h"

namespace {

// The JSON text with DEL and the C1 controls inside its strings written as \u escapes, as the
// writer already writes C0: the same strings, with nothing a terminal acts on.
std::string WithControlsEscaped(const std::string& json) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        // The 0 used at the end of the text cannot pass the range test below.
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0;
        if (byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) {
            const unsigned code = byte == 0x7F ? byte : next;
            escaped += "\\u00";
            escaped += kHexDigits[code >> 4];
            escaped += kHexDigits[code & 0xF];
            // The second byte of the pair was consumed too.
            i += byte == 0x7F ? 0 : 1;
            continue;
        }
        escaped += json[i];
    }
    return escaped;
}

} // namespace

void WriteJson(std::ostream& out, const JsonDocument& doc) {
    // dump throws on invalid UTF-8, before anything is written.
    out << WithControlsEscaped(doc.dump(2)) << "\n";
    out.flush();
}

JsonDocument JsonText(std::u16string_view text) {
    return Utf16ToUtf8(std::u16string(text));
}

JsonDocument JsonWonLost(uint64_t won, uint64_t lost, double winRate) {
    return JsonDocument{{"total", won + lost}, {"won", won}, {"lost", lost}, {"win_rate", winRate}};
}

const char* HandicapName(int mode) {
    static const char* const names[] = {"none", "give", "receive"};
    // A mode outside 0..2 reads as none.
    return mode >= 0 && mode <= 2 ? names[mode] : names[0];
}

JsonDocument JsonHead(const char* command, int status, std::u16string_view failures) {
    JsonDocument lines = JsonDocument::array();
    size_t start = 0;
    // The text a, CR LF, LF, b, LF gives the items a, empty and b; the last break adds none, and
    // empty failures give an empty array.
    while (start < failures.size()) {
        size_t end = failures.find(u'\n', start);
        end = end == std::u16string_view::npos ? failures.size() : end;
        std::u16string_view line = failures.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r') {
            line.remove_suffix(1);
        }
        lines.push_back(JsonText(line));
        start = end + 1;
    }
    return JsonDocument{{"command", command},
                        {"status", ExitStatusName(status)},
                        {"exit_status", status},
                        {"failures", lines}};
}
