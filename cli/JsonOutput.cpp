#include "cli/JsonOutput.h"

#include "cli/CliExitStatus.h"
#include "platform/Utf8.h"

void WriteJson(std::ostream& out, const JsonDocument& doc) {
    out << doc.dump(2) << "\n";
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
    return mode >= 0 && mode <= 2 ? names[mode] : names[0];
}

JsonDocument JsonHead(const char* command, int status, std::u16string_view failures) {
    JsonDocument lines = JsonDocument::array();
    size_t start = 0;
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
