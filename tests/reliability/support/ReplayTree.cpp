/*
 * Supplies replay files for the tests and runs the tally job over a folder of them. Run starts the
 * job and waits for its worker, which leaves the log in the pane and the sheet on disk; ReadSheet
 * then loads the sheet from the same output folder.
 */
#include "support/ReplayTree.h"

#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "platform/Utf8.h"
#include "tally/TallyThreadProc.h"

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

std::string ReplayHead() {
    std::string head(112, '\0');
    head[0] = 'S';
    head[1] = 'P';
    const char date[6] = {15, 1, 2, 3, 4, 5};
    std::memcpy(&head[8], date, sizeof date);
    head[16] = 3;
    head[18] = 1;
    std::memcpy(&head[80], "ABC", 3);
    std::memcpy(&head[96], "XY", 2);
    return head;
}

void WriteSmallFile(const std::string& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
}

TallyJob::TallyJob() {
    job.clock = &clock;
}

std::string TallyJob::Run(const std::string& folder, const std::string& output) {
    JobSnapshot values;
    values.tallyFolder = Utf8ToUtf16(folder);
    values.tallyOutputFolder = Utf8ToUtf16(output);
    values.includeSubfolders = 1;
    values.minGames = 1;
    EXPECT_EQ(StartJob(job, values, &pane, TallyJobWorkers(nullptr)), 0);
    // The log is read only once the worker has ended, so no line can still be added to it.
    job.workers.WaitForAll();
    EXPECT_EQ(job.busy.load(), 0);
    return Utf16ToUtf8(pane.GetAllText());
}

std::u16string TallyJob::ReadSheet(const std::string& output) {
    const std::string bytes = ReadFileBytes(output + "/Marel.csv");
    // Two bytes make one unit, in this machine's byte order; an odd last byte is dropped.
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * 2);
    return units;
}
