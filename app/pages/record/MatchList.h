#pragma once
// The list of the picked line's matches: one row per match, the replay's path kept for opening it.
// Tens of thousands of rows take tens of milliseconds to make, so they are made off the GUI
// thread (a row that no list holds yet is plain data) and the list only takes them.
#include <QList>
#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
struct OpponentMatch;

// The columns of the list; the opponent shows only for the total's line.
enum MatchListColumn { kPlayedColumn, kOpponentColumn, kScoreColumn, kPathColumn };

// Rows for the matches, in their order, owned until a list takes them.
class MatchRows {
public:
    explicit MatchRows(const std::vector<OpponentMatch>& matches);
    MatchRows(const MatchRows&) = delete;
    MatchRows& operator=(const MatchRows&) = delete;
    ~MatchRows();

    // Replaces the list's rows by these; GUI thread.
    void ShowIn(QTreeWidget& list);

private:
    QList<QTreeWidgetItem*> rows;
};

// The path of the replay of a row of the list.
QString MatchPath(const QTreeWidgetItem& item);
