/*
 * Writes small replay trees and drives the record page over them by clicks and typed keys alone.
 * RunRecordPage fills in the boxes, starts the job, waits for its end and then for the table, so a
 * caller may use the table's first row as soon as it returns true.
 */
#include "support/RecordRun.h"

#include "app/pages/record/CDlgHR.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"

#include <QCheckBox>
#include <QTableView>
#include <QTest>

namespace {

constexpr int kRecordTab = 3;

void TypeInto(CDlgBase& window, QWidget& box, const QString& text) {
    ClickAtCentre(box);
    // Selects the old text, so that the first character typed replaces it.
    KeyIntoFocus(window, Qt::Key_A, Qt::ControlModifier);
    TypeIntoFocus(text);
}

} // namespace

void WriteDatedReplays(const QString& folder, const std::vector<DatedReplay>& replays) {
    for (const DatedReplay& replay : replays) {
        QByteArray bytes =
            ReplayBytes(replay.player1, replay.games1, replay.player2, replay.games2);
        // One byte each, the year counted from 2000: 2026 is stored as 26.
        const char date[3] = {static_cast<char>(replay.year - 2000),
                              static_cast<char>(replay.month), static_cast<char>(replay.day)};
        bytes.replace(8, 3, date, 3);
        WriteFile(folder + QLatin1Char('/') + replay.path, bytes);
    }
}

bool RunRecordPage(CDlgBase& window, const QString& folder, const QString& me, int minGames) {
    window.SelectTab(kRecordTab);
    CDlgHR& page = window.GetRecordPage();
    TypeInto(window, *Control<QWidget>(page, 1501), folder);
    auto* subfolders = Control<QCheckBox>(page, 1503);
    if (!subfolders->isChecked())
        ClickAtCentre(*subfolders);
    TypeInto(window, *Control<QWidget>(page, 1504), me);
    TypeInto(window, *Control<QWidget>(page, 1507), QString::number(minGames));
    ClickAtCentre(*Control<QWidget>(page, 1509));
    if (!WaitForJobEnd(window))
        return false;
    // The rows may come after the job has ended, hence a second wait of up to five seconds.
    return QTest::qWaitFor([&page] { return page.GetTable().model()->rowCount() > 1; }, 5000);
}
