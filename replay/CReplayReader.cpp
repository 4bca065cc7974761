/*
 * Decodes replay heads into one reused object and gathers the messages of failed reads into one
 * text.
 */
#include "replay/CReplayReader.h"

ReplayRead CReplayReader::Read(CCharW& path, const FileHead* head) {
    message.SetText(u"");
    const PrdRead read = head != nullptr ? TakePrdInfo(path, *head, replay, message)
                                         : ReadPrdHead(path, replay, message);
    if (read == PrdRead::Replay) {
        return ReplayRead{&replay, false};
    }
    KeepMessage();
    return ReplayRead{nullptr, read == PrdRead::NotRead};
}

void CReplayReader::NoteCannotOpen(const CCharW& path) {
    message.SetText(u"");
    AppendCannotOpen(path, message);
    KeepMessage();
}

void CReplayReader::KeepMessage() {
    // The separator goes before each message but the first: "a", then "b", gives "a", CR LF, "b".
    if (!unreadable.empty()) {
        unreadable += u"\r\n";
    }
    unreadable += message.GetText();
}
