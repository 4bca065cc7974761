#pragma once
// Reads the heads of a job's replays one after another and keeps the messages of those that
// cannot be read, for the log once the job has been through them.
#include "foundation/CCharW.h"
#include "replay/CPrdInfo.h"

#include <string>

struct FileHead;

class CReplayReader {
public:
    // The replay at path, decoded from head when it was read ahead, else read now; valid until the
    // next read. Null when it cannot be read as a replay: its message then joins the others, CR LF
    // between, and a read error of the file class leaves its error number in path.lastError.
    const CPrdInfo* Read(CCharW& path, const FileHead* head);
    // The messages of the replays that could not be read so far.
    const std::u16string& Unreadable() const { return unreadable; }
    void ForgetUnreadable() { unreadable.clear(); }

private:
    // The replay in hand and the message of its failed read, reused from file to file rather
    // than allocated anew for each of tens of thousands of replays.
    CPrdInfo replay;
    CCharW message;
    // Appending each message to a CCharW would copy the whole text every time, so thousands of
    // unreadable replays would take minutes.
    std::u16string unreadable;
};
