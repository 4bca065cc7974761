/*
 * Turns matches into ready-made tree rows, moves them into a list in one step, and reads a row's
 * replay path back from data stored on the item.
 */
#include "app/pages/record/MatchList.h"

#include "platform/FileNames.h"
#include "record/OpponentMatches.h"

#include <QTreeWidget>

namespace {

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

MatchRows::MatchRows(const std::vector<OpponentMatch>& matches) {
    rows.reserve(static_cast<qsizetype>(matches.size()));
    for (const OpponentMatch& match : matches) {
        auto* item = new QTreeWidgetItem;
        item->setText(kPlayedColumn, QString::fromStdString(match.played));
        item->setText(kOpponentColumn, Text(match.opponent));
        item->setText(kScoreColumn,
                      QStringLiteral("%1-%2").arg(match.myGames).arg(match.theirGames));
        item->setText(kPathColumn, Text(ShownFileName(match.path)));
        // The path column shows only what ShownFileName returns, so the path itself is kept under
        // the user role, where MatchPath reads it.
        item->setData(kPlayedColumn, Qt::UserRole, Text(match.path));
        rows << item;
    }
}

MatchRows::~MatchRows() {
    qDeleteAll(rows);
}

void MatchRows::ShowIn(QTreeWidget& list) {
    list.clear();
    // In one go: one insertion for the view however long the list.
    list.addTopLevelItems(rows);
    // The tree owns the items now; pointers kept here would make the destructor delete them a
    // second time.
    rows.clear();
    list.resizeColumnToContents(kPlayedColumn);
    list.resizeColumnToContents(kOpponentColumn);
}

QString MatchPath(const QTreeWidgetItem& item) {
    return item.data(kPlayedColumn, Qt::UserRole).toString();
}
