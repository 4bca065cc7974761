/*
 * Reads and writes single settings through a CIniStore, escaping text on the way in and unescaping
 * it on the way out. Outside a batch each read loads the file again, and each write loads, changes
 * and saves it. Inside a batch the copy loaded at the start serves all calls, and one save follows
 * at the end.
 */
#include "app/settings/CFileINI.h"

#include "foundation/CCharW.h"
#include "foundation/CIniStore.h"
#include "foundation/Paths.h"
#include "simulation/InputClamp.h"
#include "startup/IniEscape.h"

namespace {

std::u16string ProgramIniPath() {
    CCharW path;
    GetIniPath(path);
    return path.GetText();
}

} // namespace

CFileINI::CFileINI() : CFileINI(ProgramIniPath()) {}

CFileINI::CFileINI(const std::u16string& path) : path(path), store(std::make_unique<CIniStore>()) {}

CFileINI::~CFileINI() = default;

std::u16string CFileINI::ReadText(const char16_t* section, const char16_t* key,
                                  const char16_t* defaultText) {
    CCharW stored;
    if (batchDepth == 0)
        store->Load(path.c_str());
    // A default takes the same path as a stored value and is unescaped too, so it must be written
    // in escaped form.
    store->Get(section, key, defaultText, stored);
    return UnescapeIniText(stored.GetText());
}

int CFileINI::ReadInt(const char16_t* section, const char16_t* key, int defaultValue) {
    std::u16string defaultText = IntFieldText(defaultValue);
    return ReadLeadingInt(ReadText(section, key, defaultText.c_str()));
}

// On its own this is a batch of one; inside an outer batch the depth goes 1, 2, 1 and the file is
// not touched.
void CFileINI::WriteText(const char16_t* section, const char16_t* key, const std::u16string& text) {
    BeginBatch();
    store->Set(section, key, EscapeIniText(text).c_str());
    EndBatch();
}

void CFileINI::WriteInt(const char16_t* section, const char16_t* key, int value) {
    WriteText(section, key, IntFieldText(value));
}

void CFileINI::BeginBatch() {
    // Like the profile functions, every change starts from the file as it is now: keys edited
    // by hand while the program runs are kept, and only the keys written here change.
    if (batchDepth++ == 0)
        store->Load(path.c_str());
}

// Must pair with BeginBatch. Only the outermost call's syncToDisk counts: in a save after a move
// the inner writes end with true at depth 1, then the outer call reaches 0 with false.
void CFileINI::EndBatch(bool syncToDisk) {
    if (--batchDepth == 0)
        store->Save(syncToDisk);
}

const char16_t* CFileINI::KeyName(const char16_t* prefix, int index) {
    // The pointer is good only until the next KeyName call, which reuses the buffer. Prefix EN
    // with index 10 gives EN10.
    keyBuffer = std::u16string(prefix) + IntFieldText(index);
    return keyBuffer.c_str();
}
