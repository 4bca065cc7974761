#pragma once
// The head-to-head job's own log lines, in the voice of the tally's.
#include <string>

struct RecordSkips;
struct ScanCounts;

// "<read>個の録画ファイルを読んで、<dropped>個を索引から外したよー！ ＞∩（＞ヮ＜）q"
std::u16string DescribeScan(const ScanCounts& counts);
// "<n>個の録画ファイルが今回は読めなかったから、次回また読んでみるよー！ ＞∩（＞ヮ＜）q" for the
// new or changed files that could not be opened or read; empty when there were none. Written on
// every run that meets them, since none of them is kept in the index.
std::u16string DescribeNotRead(const ScanCounts& counts);
// One line per non-zero count (too few games, outside the dates, both names mine, neither),
// CR LF between; empty when every replay counted.
std::u16string DescribeRecordSkips(const RecordSkips& skips);
// "<n>人の対戦相手との成績をまとめたよー！ ＞∩（＞ヮ＜）q"
std::u16string DescribeTable(int opponents);

inline constexpr const char16_t* kRecordPatternMessage =
    u"正規表現の書き方が当ツールと合わなかったみたいかなー！ ＞∩（＞ヮ＜）q";
inline constexpr const char16_t* kRecordNoMatchMessage =
    u"条件に合う録画ファイルが見つからなかったよー！ ＞∩（＞ヮ＜）q";
inline constexpr const char16_t* kRecordIndexFailedMessage =
    u"録画ファイルの索引が作れなかったよー！ ＞∩（＞ヮ＜）q";
