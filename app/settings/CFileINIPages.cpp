// The settings of the pages: every persisted control by its key, in the page's order.
#include "app/settings/CFileINI.h"
#include "app/settings/PageKeys.h"
#include "app/widgets/PageControls.h"
#include "simulation/InputClamp.h"

#include <QWidget>
#include <string_view>

namespace {

// Both limits count UTF-16 units and apply only when saving; the longer one is for the combo box
// texts, CN and CS.
constexpr int kTextMax = 255;
constexpr int kComboTextMax = 515;

// Compares the characters, not the pointers, since equal literals in different tables need not
// share an address.
bool Is(const PageKey& key, std::u16string_view prefix) {
    return key.prefix == prefix;
}

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

// Goes through the keys once per prefix, so restoreOrder and not the table decides the sequence:
// the simulation page gets its EN boxes first and its ED box last. A key whose prefix is missing
// from the order would be skipped without notice. The batch lets all keys come from a single load
// of the file.
void CFileINI::RestorePage(QWidget& page, const PageKeys& keys) {
    BeginBatch();
    for (int p = 0; p < keys.restoreCount; ++p) {
        for (int k = 0; k < keys.keyCount; ++k) {
            const PageKey& key = keys.keys[k];
            if (!Is(key, keys.restoreOrder[p]) || !FindControl(page, key.controlId))
                continue;
            std::u16string value =
                ReadText(keys.section, KeyName(key.prefix, key.index), key.defaultText);
            // CB, EN and CL values are parsed as numbers, the rest is shown as stored. The minimum
            // and maximum of an EN key are not applied here, only in SavePage.
            if (Is(key, u"CB"))
                SetCheck(page, key.controlId, ReadLeadingInt(value));
            else if (Is(key, u"EN"))
                SetControlText(page, key.controlId, ToQString(IntFieldText(ReadLeadingInt(value))));
            else if (Is(key, u"CL"))
                SetListIndex(page, key.controlId, ReadLeadingInt(value));
            else
                SetControlText(page, key.controlId, ToQString(value));
        }
    }
    EndBatch();
}

// Walks the keys as RestorePage does, but in saveOrder. The batch gathers all writes into one save
// of the file.
void CFileINI::SavePage(QWidget& page, const PageKeys& keys) {
    BeginBatch();
    for (int p = 0; p < keys.saveCount; ++p) {
        for (int k = 0; k < keys.keyCount; ++k) {
            const PageKey& key = keys.keys[k];
            // A control the page does not have keeps its stored value.
            if (!Is(key, keys.saveOrder[p]) || !FindControl(page, key.controlId))
                continue;
            // Points into keyBuffer, so KeyName must not be called again before the value is
            // written.
            const char16_t* name = KeyName(key.prefix, key.index);
            QString text = GetControlText(page, key.controlId);
            if (Is(key, u"CB")) {
                WriteInt(keys.section, name, GetCheck(page, key.controlId));
            } else if (Is(key, u"EN")) {
                // The bounded number goes back into the box too, so that the page shows what was
                // stored.
                int value = ReadIntField(text.toStdU16String(), key.minimum, key.maximum);
                SetControlText(page, key.controlId, ToQString(IntFieldText(value)));
                WriteInt(keys.section, name, value);
            } else if (Is(key, u"CL")) {
                // No selection gives -1, which is stored as 0, the first entry.
                int index = GetListIndex(page, key.controlId);
                WriteInt(keys.section, name, index < 0 ? 0 : index);
            } else {
                // ES and ED texts also end up here, with the shorter limit.
                bool combo = Is(key, u"CN") || Is(key, u"CS");
                WriteText(keys.section, name,
                          text.left(combo ? kComboTextMax : kTextMax).toStdU16String());
            }
        }
    }
    EndBatch();
}

void CFileINI::RestoreSimulationPage(QWidget& page) {
    RestorePage(page, SimulationPageKeys());
}

void CFileINI::SaveSimulationPage(QWidget& page) {
    SavePage(page, SimulationPageKeys());
}

void CFileINI::RestoreTallyPage(QWidget& page) {
    RestorePage(page, TallyPageKeys());
}

void CFileINI::SaveTallyPage(QWidget& page) {
    SavePage(page, TallyPageKeys());
}

void CFileINI::RestoreRecordPage(QWidget& page) {
    RestorePage(page, RecordPageKeys());
}

void CFileINI::SaveRecordPage(QWidget& page) {
    SavePage(page, RecordPageKeys());
}
