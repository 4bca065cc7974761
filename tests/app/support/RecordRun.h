#pragma once
// A run of the head-to-head page over a small replay tree, as a person does it: folder, my name
// and the minimum typed into their boxes, the start button clicked, the job waited for.
#include <QByteArray>
#include <QString>
#include <vector>

class CDlgBase;

struct DatedReplay {
    QString path; // under the tree
    int year, month, day;
    QByteArray player1;
    int games1;
    QByteArray player2;
    int games2;
};

// Writes each replay under folder, with its date.
void WriteDatedReplays(const QString& folder, const std::vector<DatedReplay>& replays);

// Shows the head-to-head tab and runs it over folder (with its subfolders) for my pattern me and
// matches of at least minGames games; true once the job has ended with a table of rows.
bool RunRecordPage(CDlgBase& window, const QString& folder, const QString& me, int minGames);
