#include "replay/CReplayReader.h"

#include "replay/ReadPrdInfo.h"

const CPrdInfo* CReplayReader::Read(CCharW& path, const FileHead* head) {
    message.SetText(u"");
    const bool read = head != nullptr ? TakePrdInfo(path, *head, replay, message)
                                      : ReadPrdInfo(path, replay, message);
    if (read) {
        return &replay;
    }
    if (!unreadable.empty()) {
        unreadable += u"\r\n";
    }
    unreadable += message.GetText();
    return nullptr;
}
