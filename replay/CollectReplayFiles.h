#pragma once
class CReplayListing;
class CWorkData;

// Lists the .prd files of listing.folder (and of its subfolders when listing.recursive) into
// listing.files, watching job's abort flag and writing the search's progress to its log.
// 0; -1 with the message in listing.error (missing folder, no replay in it); -2 when aborted.
int CollectReplayFiles(CWorkData& job, CReplayListing& listing);
// "<n>個の録画ファイルを発見したよー！ ＞∩（＞ヮ＜）q" in job's log, over the search's progress
// line.
void WriteFoundLine(CWorkData& job, const CReplayListing& listing);
