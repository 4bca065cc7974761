#pragma once
// What a head-to-head table on show was made from: the folder its job listed, the filters it was
// counted with, and whether its index can still be asked. The page's status line names all of it,
// so a table never stands under a folder or filters it does not come from.
#include "record/RecordFilter.h"

#include <string>

struct RecordSource {
    std::u16string folder;
    bool recursive = false;
    RecordFilter filter;
    // The job could not use the index file and worked in memory: that index went with the job.
    bool indexInMemory = false;
};

bool SameFilter(const RecordFilter& a, const RecordFilter& b);
// "（サブフォルダも）" when the table counts the subfolders, else nothing.
std::u16string DescribeSubfolders(const RecordSource& source);
// "自分：<pattern>　期間：<from>～<to>　<minimum>本以上"; an open period is "すべて".
std::u16string DescribeFilters(const RecordFilter& filter);
