#pragma once
// Reads the heads of a job's replays one after another and keeps the messages of those that
// cannot be read, for the log once the job has been through them.
#include "foundation/CCharW.h"
#include "replay/CPrdInfo.h"
#include "replay/ReadPrdInfo.h"

#include <string>

struct FileHead;

// What one read gave: the replay, or null and why not.
struct ReplayRead {
    const CPrdInfo* replay = nullptr;
    // Null because the file could not be opened or read now (see PrdRead::NotRead), not
    // because it is no replay: nothing may be concluded about the file, and it is read again
    // next time.
    bool notRead = false;
};

class CReplayReader {
public:
    // The replay at path, decoded from head when it was read ahead, else read now; the replay is
    // valid until the next read. When it cannot be read as a replay its message joins the
    // others, CR LF between, and a read error of the file class leaves its error number in
    // path.lastError.
    ReplayRead Read(CCharW& path, const FileHead* head);
    // Adds the message of a file that could not be opened to the others.
    void NoteCannotOpen(const CCharW& path);
    // The messages of the replays that could not be read so far.
    const std::u16string& Unreadable() const { return unreadable; }
    void ForgetUnreadable() { unreadable.clear(); }

private:
    void KeepMessage();

    // The replay in hand and the message of its failed read, reused from file to file rather
    // than allocated anew for each of tens of thousands of replays.
    CPrdInfo replay;
    CCharW message;
    // Appending each message to a CCharW would copy the whole text every time, so thousands of
    // unreadable replays would take minutes.
    std::u16string unreadable;
};
