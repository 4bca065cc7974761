#pragma once
// The head-to-head table as a sheet: a heading line, one line per opponent and the total line,
// cells separated by TAB. Names come from replays, so they are written as plain text that a
// spreadsheet can neither run as a formula nor split into more cells.
#include "foundation/FileOpen.h"

#include <string>
#include <vector>

class CCharW;
struct RecordTable;

std::vector<std::u16string> BuildRecordSheet(const RecordTable& table, int firstTo);
// Saves the lines as UTF-16LE with CR LF, as the tally sheet is saved: 0, or -1 with the status
// in path.lastError; path becomes the name written.
int SaveRecordSheet(const RecordTable& table, int firstTo, CCharW& path, CollisionPolicy policy);
