#pragma once
#include <string>

class CCharW;
class CTallyRun;
struct FileHead;

// Reads every listed replay and keeps the rows of those that pass. 0; -2 when aborted (the
// replay in hand is dropped); -3 when a pattern did not compile.
int TallyFiles(CTallyRun& run);
// One replay, from its head read ahead, or read now when head is null: 0 with its row text in
// row; -1 when it is unreadable (its message kept by run.reader) or skipped (and counted);
// -3 when a pattern did not compile.
int MakeTallyRow(CTallyRun& run, CCharW& path, const FileHead* head, std::u16string& row);
