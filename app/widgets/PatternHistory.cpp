/*
 * Moves the items of a combo box to and from a text file, and adds newly typed texts to them.
 * Loading appends without clearing the list, so loading twice would double the items.
 */
#include "app/widgets/PatternHistory.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/Paths.h"
#include "foundation/TextFiles.h"

#include <QComboBox>

namespace {

constexpr int kItemMax = 255;

} // namespace

void LoadPatternHistory(QComboBox& combo, const char16_t* name) {
    CCharArrayW lines;
    if (LoadLines(lines, name) != 0)
        return;
    for (int i = 0; i < lines.GetCount(); ++i)
        combo.addItem(QString::fromUtf16(lines.GetAt(i), lines.GetLengthAt(i)));
}

void SavePatternHistory(const QComboBox& combo, const char16_t* name) {
    CCharArrayW items;
    for (int i = 0; i < combo.count(); ++i) {
        // Cutting comes before the check for repeats, so texts that differ only after 255
        // characters are saved once.
        std::u16string item = combo.itemText(i).left(kItemMax).toStdU16String();
        if (!item.empty())
            items.AddUnique(item.c_str());
    }
    if (items.GetCount() == 0)
        return;
    CCharW path;
    ResolveFilePath(path, name);
    SaveLines(items, path, CollisionPolicy::Overwrite);
}

void RememberPatternText(QComboBox& combo) {
    // Cut to the saved length, so the comparison uses the same form as loaded items.
    QString text = combo.currentText().left(kItemMax);
    if (text.isEmpty() || combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    combo.addItem(text);
}
