#pragma once
// Ordering the rows of the tally sheet, closing it, and saving it.
class CCharArrayW;
class CCharW;
class CLogPane;
struct JobSnapshot;

// With subfolders searched the rows are sorted by their text (the date-time first) and numbered;
// otherwise they keep the order of the search. Adds the totals and percentages for rowCount rows.
void AppendSheetFooter(CCharArrayW& rows, int rowCount, const JobSnapshot& values);

// Saves the rows as <folder>/<safe name>.csv, numbering the name when it is taken and overwrite is
// off, and logs the path saved (replacing the progress line when progress is above 0). Returns 1
// when saved, with savedPath set to the path written; 0 when not, with errors replaced by the
// failure message.
int WriteTallySheet(const JobSnapshot& values, CLogPane* pane, const CCharArrayW& rows,
                    CCharW& errors, int progress, CCharW& savedPath);
