#pragma once
// The head-to-head table as quorvane-cli prints it: a small tree per opponent in Japanese, or
// the sheet's tab-separated lines.
#include <ostream>

struct RecordTable;

void WriteRecordText(const RecordTable& table, int firstTo, std::ostream& out);
// The cells of the saved sheet, as UTF-8 lines ending in LF.
void WriteRecordTsv(const RecordTable& table, int firstTo, std::ostream& out);
