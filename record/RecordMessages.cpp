/*
 * Turns the counts of a scan and of a table into the lines of the job's log. A count goes in front
 * of fixed text; the notes on unread files and on skipped replays come back empty when there is
 * nothing to tell.
 */
#include "record/RecordMessages.h"

#include "record/IndexScan.h"
#include "record/RecordTable.h"

namespace {

std::u16string Number(int value) {
    std::u16string text;
    // Decimal digits and the minus sign are ASCII, so each char widens to one UTF-16 unit
    // unchanged.
    for (const char digit : std::to_string(value)) {
        text.push_back(static_cast<char16_t>(digit));
    }
    return text;
}

void AddCountLine(std::u16string& lines, int count, const char16_t* reason) {
    if (count <= 0) {
        return;
    }
    // The break goes before a line, and only when one is already there: leading zero counts leave
    // no blank line, and the text never ends in CR LF.
    if (!lines.empty()) {
        lines += u"\r\n";
    }
    lines += Number(count) + u"個の録画ファイルを" + reason + u"スルーしたよー！ ＞∩（＞ヮ＜）q";
}

} // namespace

std::u16string DescribeScan(const ScanCounts& counts) {
    return Number(counts.read) + u"個の録画ファイルを読んで、" + Number(counts.dropped) +
           u"個を索引から外したよー！ ＞∩（＞ヮ＜）q";
}

std::u16string DescribeNotRead(const ScanCounts& counts) {
    if (counts.notRead <= 0) {
        return std::u16string();
    }
    return Number(counts.notRead) +
           u"個の録画ファイルが今回は読めなかったから、次回また読んでみるよー！ ＞∩（＞ヮ＜）q";
}

std::u16string DescribeRecordSkips(const RecordSkips& skips) {
    std::u16string lines;
    AddCountLine(lines, skips.tooShort, u"本数不足で");
    AddCountLine(lines, skips.outOfRange, u"期間外で");
    AddCountLine(lines, skips.bothSides, u"両方の名前が自分に合ったから");
    AddCountLine(lines, skips.neitherSide, u"どちらの名前も自分に合わなかったから");
    return lines;
}

std::u16string DescribeTable(int opponents) {
    return Number(opponents) + u"人の対戦相手との成績をまとめたよー！ ＞∩（＞ヮ＜）q";
}
