#pragma once
#include <string>

class CReplayListing;
class CWorkData;

// Lists the .prd files of listing.folder (and of its subfolders when listing.recursive) into
// listing.files, watching job's abort flag and writing the search's progress to its log.
// 0; -1 with the message in listing.error (missing folder, no replay in it, or a folder in it
// that could not be opened or read, which leaves listing.files empty); -2 when aborted.
int CollectReplayFiles(CWorkData& job, CReplayListing& listing);
// "<n>個の録画ファイルを発見したよー！ ＞∩（＞ヮ＜）q" in job's log, over the search's progress
// line.
void WriteFoundLine(CWorkData& job, const CReplayListing& listing);
// "<folder>の中が読めなかったよー！ ＞∩（＞ヮ＜）q": a folder of the listing could not be opened or
// read, so nothing was made from it.
std::u16string DescribeUnreadableFolder(const std::u16string& folder);
