// The head-to-head page in the real window, used as a person uses it: a run over a small tree
// whose record against each opponent is known, sorting by clicks on the headers, the name filter,
// an opponent picked for its matches and monthly chart, a recompute after the replays are gone,
// the estimate handed to the simulation page, the sheet saved, and the inputs kept.
#include "app/pages/record/CDlgHR.h"
#include "app/pages/record/RecordChart.h"
#include "app/pages/record/RecordStatusLabel.h"
#include "app/pages/record/ReplayOpen.h"
#include "app/pages/record/SheetSaveDialog.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/widgets/QtModalMessage.h"
#include "app/window/CDlgBase.h"
#include "record/sqlite/SqliteDatabase.h"
#include "support/AppTestSupport.h"

#include <QAbstractItemModel>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace {

// Positions as SelectTab and GetSelectedTab count them. The tests that visit the tally page pass
// its position, 1, as a plain number, so a change in the order of tabs has to be followed there as
// well.
enum { SimulationTab = 0, RecordTab = 3 };

// One replay to write: who played, how many games each side won, and the day. RunOverTree takes
// path as relative to replays/; DatedReplay does not read it, so a test that writes its own file
// chooses the place itself.
struct TreeReplay {
    const char* path;
    int month;
    int day;
    const char* player1;
    int games1;
    const char* player2;
    int games2;
};

// ME or ME2 against ALICE (2-2, games 9-8), BOB (2-0, 6-2), CAROL (0-1, 2-3) and FRANK (0-1,
// 10-12, so that his games won sort as a number, not as text); then me on both sides, neither
// side, and a replay of a single game. All in 2026.
const TreeReplay kTree[] = {
    {"a1.prd", 1, 5, "ME", 3, "ALICE", 2},  {"sub/a2.prd", 1, 20, "ALICE", 3, "ME", 2},
    {"a3.prd", 2, 10, "ME", 3, "ALICE", 0}, {"sub/a4.prd", 3, 1, "ME", 1, "ALICE", 3},
    {"b1.prd", 2, 1, "BOB", 0, "ME", 3},    {"b2.prd", 2, 2, "ME2", 3, "BOB", 2},
    {"c1.prd", 3, 5, "ME", 2, "CAROL", 3},  {"f1.prd", 3, 10, "ME", 10, "FRANK", 12},
    {"s1.prd", 1, 1, "ME", 3, "ME2", 1},    {"s2.prd", 1, 1, "DAVE", 3, "EVE", 1},
    {"s3.prd", 1, 1, "ME", 1, "BOB", 0},
};

// Takes the bytes ReplayBytes makes for the score and overwrites three of them, from offset 8: the
// year as 26 for 2026, then month and day. The length and the bytes after them stay, which is why
// the match list shows the same time, 03:04:05, for these replays.
QByteArray DatedReplay(const TreeReplay& replay) {
    QByteArray bytes = ReplayBytes(replay.player1, replay.games1, replay.player2, replay.games2);
    const char date[3] = {26, static_cast<char>(replay.month), static_cast<char>(replay.day)};
    bytes.replace(8, 3, date, 3);
    return bytes;
}

// Reads the cells as displayed and in the model's present row order, so one comparison checks the
// values, their formatting and the sorting together.
QStringList Column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.index(row, column).data().toString();
    return cells;
}

// Column 0 holds the opponents and, in the last row, 合計 for the total. ClickRow looks its row up
// here, so the total can be picked by that name like an opponent.
QStringList Names(const QAbstractItemModel& model) {
    return Column(model, 0);
}

// The rate's points, over all pieces of its line.
QList<QPointF> RatePoints(const QChart& chart) {
    // The rate may be drawn as several line series of the same name, one to a piece. Joining them
    // in series order gives the points in the order of time whether or not the line has gaps.
    QList<QPointF> points;
    for (QAbstractSeries* series : chart.series()) {
        if (series->name() == QString::fromUtf16(kRecordRateSeries))
            points += qobject_cast<QLineSeries*>(series)->points();
    }
    return points;
}

// The height of each bar of games: the bars' outline rises, runs along the top, and falls.
QList<double> GameCounts(const QChart& chart) {
    QList<double> counts;
    for (QAbstractSeries* series : chart.series()) {
        if (series->name() != QString::fromUtf16(kRecordGamesSeries))
            continue;
        // Four outline points make a bar: foot, top left, top right, foot. The heights therefore
        // sit at 1, 5, 9 and so on; three bars of 10, 3 and 4 games have 12 points and give {10,
        // 3, 4}.
        const QList<QPointF> outline = qobject_cast<QAreaSeries*>(series)->upperSeries()->points();
        for (qsizetype i = 1; i < outline.size(); i += 4)
            counts << outline[i].y();
    }
    return counts;
}

} // namespace

// Drives the window with real clicks and keys and reads the results back from the page's widgets.
// Control ids stand for the fields: 1501 folder, 1503 subfolders, 1504 my name pattern, 1505 and
// 1506 first and last day, 1507 least games, 1508 name filter, 1509 start, 1510 abort. Most
// expectations are worked out by hand from kTree, so a change to a replay there changes numbers in
// many tests.
class RecordPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    // Declared after home so that it is also destroyed before it: the window keeps its settings
    // and index in that folder. It is empty between a reset and the next OpenWindow, and Page and
    // the helpers built on it must not be called then.
    std::unique_ptr<CDlgBase> window;

    CDlgHR& Page() { return window->GetRecordPage(); }
    QLineEdit* Edit(int id) { return Control<QLineEdit>(Page(), id); }
    // The model as the table shows it, sorted and filtered, so its row numbers are those on the
    // screen.
    QAbstractItemModel& Shown() { return *Page().GetTable().model(); }
    QString HomeFile(const QString& name) const { return QDir(home->Path()).filePath(name); }

    // Used by init and again by a test that closes the window and starts over in the same home.
    // Such a test has to reset the old window first: the assignment builds the new window before
    // it destroys the one held until then.
    void OpenWindow() {
        window = std::make_unique<CDlgBase>();
        QVERIFY(ShowActive(*window));
        window->SelectTab(RecordTab);
    }
    // Select all and type over, as a person would replace a value. With an empty text nothing is
    // typed and the old value merely stays selected, so clearing a box takes a Delete key
    // afterwards.
    void TypeInto(int id, const QString& text) {
        ClickAtCentre(*Control<QWidget>(Page(), id));
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(text);
    }
    void Click(int id) { ClickAtCentre(*Control<QWidget>(Page(), id)); }
    // The page's answers from the index and its odds have all arrived.
    bool Settled() {
        // Keeps handling events while it polls, which lets the workers' answers reach the page. It
        // gives up after Qt's default of five seconds and returns false, so the result has to be
        // checked.
        return QTest::qWaitFor([this] { return !Page().IsWorking(); });
    }
    // Scrolls through a cell of row 0, so the table must have at least one row. The position is
    // read only after that scroll, since it is relative to the viewport, and the middle of the
    // section is hit to stay clear of the edges, where a drag resizes it.
    void ClickHeader(int column) {
        QHeaderView& header = *Page().GetTable().horizontalHeader();
        Page().GetTable().scrollTo(Shown().index(0, column));
        const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
        ClickInWindow(*window, header.viewport()->mapTo(window.get(), at));
    }
    void ClickRow(const QString& opponent) {
        QTableView& table = Page().GetTable();
        const int row = Names(Shown()).indexOf(opponent);
        // indexOf gives -1 for a name that is filtered out or not in the table. The check stops
        // the helper there with the name in the message, rather than clicking at an invalid index.
        QVERIFY2(row >= 0, qPrintable(opponent));
        const QModelIndex index = Shown().index(row, 0);
        table.scrollTo(index);
        ClickInWindow(*window,
                      table.viewport()->mapTo(window.get(), table.visualRect(index).center()));
        // The pick's matches and chart are read off the GUI thread, so the callers may look at
        // them only after this wait. heavyWorkLeavesTheWindowFree clicks by hand precisely to see
        // the state before it.
        QVERIFY(Settled());
    }
    QString IndexPath() const { return HomeFile(QStringLiteral("replay-index.sqlite")); }
    QString Status() { return Page().GetStatus().FullText(); }
    // Return in an input box asks for a recompute from the index without a new scan. The wait is
    // part of the helper, so the table can be compared straight after it.
    void Recompute(int id, const QString& text) {
        TypeInto(id, text);
        KeyIntoFocus(*window, Qt::Key_Return);
        QVERIFY(Settled());
    }
    // Another program holds the index so that no other connection can read it.
    static void HoldExclusively(CSqliteDatabase& other, const QString& path) {
        // The DELETE matches no row but makes the connection write, and the transaction is left
        // open. The lock belongs to the connection passed in, so the caller keeps that object
        // alive for as long as the index has to stay out of reach.
        QCOMPARE(other.Open(path.toStdString(), 0), 0);
        QCOMPARE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                            "DELETE FROM replay WHERE 0"),
                 0);
    }
    // Paths of the match list's rows.
    QStringList ListedPaths() {
        QStringList paths;
        for (int i = 0; i < Page().GetMatches().topLevelItemCount(); ++i)
            paths << Page().GetMatches().topLevelItem(i)->text(kPathColumn);
        return paths;
    }
    // The tree under replays/, my pattern and at least 2 games typed, the job run to its table.
    // folder: how the tree's folder is typed, by default as its plain path.
    void RunOverTree(const QString& folder = QString()) {
        // The tree is written before the run and nothing is removed, so a test may add files of
        // its own and press start again.
        for (const TreeReplay& replay : kTree)
            WriteFile(HomeFile(QStringLiteral("replays/") + replay.path), DatedReplay(replay));
        TypeInto(1501, folder.isEmpty() ? HomeFile(QStringLiteral("replays")) : folder);
        // A click toggles the box, so it is made only when the box is off. Without subfolders the
        // two replays under sub/ would be missed and ALICE would have two matches instead of four.
        if (!Control<QCheckBox>(Page(), 1503)->isChecked())
            Click(1503);
        TypeInto(1504, QStringLiteral("ME|ME2"));
        // At least two games leaves out s3.prd, which is 1-0, and keeps 3-0, the shortest of the
        // matches that are meant to count.
        TypeInto(1507, QStringLiteral("2"));
        Click(1509);
        QVERIFY(WaitForJobEnd(*window));
        // Four opponents and the total. The end of the job is not yet the filled table, so the row
        // count is waited for, and then the odds, which arrive later still.
        QTRY_COMPARE(Shown().rowCount(), 5);
        QVERIFY(Settled());
    }

private slots:
    // A fresh home for each test function and each data row, so neither an index nor remembered
    // inputs carry over from one to the next.
    void init() {
        home = std::make_unique<TempProgramFolder>();
        OpenWindow();
    }

    void cleanup() {
        // The hooks capture locals of the test by reference, and those are gone by now. They are
        // cleared first so that nothing done while the window closes can call into them.
        SetDesktopOpenHook(nullptr);
        SetModalMessageHook(nullptr);
        SetSheetDialogHook(nullptr);
        // The picture needs the window, so it is taken before the reset. A test may have closed
        // the window itself, hence the check of the pointer.
        if (QTest::currentTestFailed() && window)
            SaveScreenshot(*window, QStringLiteral("RecordPageTest-") +
                                        QString::fromLatin1(QTest::currentTestFunction()));
        window.reset();
        home.reset();
    }

    void runGivesEachOpponentsRecordAndTheTotalLast() {
        RunOverTree();
        QCOMPARE(Names(Shown()), (QStringList{"ALICE", "BOB", "CAROL", "FRANK", "合計"}));
        QCOMPARE(Column(Shown(), 1), (QStringList{"4", "2", "1", "1", "8"}));
        QCOMPARE(Column(Shown(), 2), (QStringList{"2-2", "2-0", "0-1", "0-1", "4-4"}));
        QCOMPARE(Column(Shown(), 3), (QStringList{"50.00", "100.00", "0.00", "0.00", "50.00"}));
        QCOMPARE(Column(Shown(), 4), (QStringList{"9-8", "6-2", "2-3", "10-12", "27-25"}));
        // Rates of games, not of matches: ALICE 9/17 is 52.94. The total is 27/52, 51.92, from the
        // pooled games; the mean of the four rates would be 53.35.
        QCOMPARE(Column(Shown(), 5), (QStringList{"52.94", "75.00", "40.00", "45.45", "51.92"}));
        // One mark for each match, in the order played. The total merges all opponents by date, so
        // BOB's two wins on February 1 and 2 come between ALICE's January and February matches.
        QCOMPARE(Column(Shown(), 10), (QStringList{"○●○●", "○○", "●", "●", "○●○○○●●●"}));
        QCOMPARE(Column(Shown(), 13)[0], QStringLiteral("2026-01-05"));
        QCOMPARE(Column(Shown(), 14)[4], QStringLiteral("2026-03-10"));
        // The first-to columns are named after the simulation page's value.
        QCOMPARE(Shown().headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("10先取の勝率(%)"));
        // The three replays that make no match are reported by reason: s1.prd with me on both
        // sides, s2.prd with me on neither, s3.prd with a single game. With the total's 8 matches
        // that accounts for the 11 files.
        const QString status = Page().GetStatus().FullText();
        QVERIFY2(status.contains(QStringLiteral("両方が自分 1個")) &&
                     status.contains(QStringLiteral("どちらも自分以外 1個")) &&
                     status.contains(QStringLiteral("ゲーム数不足 1個")),
                 qPrintable(status));
        QVERIFY2(LogText(Page()).contains(QStringLiteral("4人の対戦相手との成績をまとめたよー！")),
                 qPrintable(LogText(Page())));
    }

    // Each row names a column and the opponents in ascending order, without the total, which the
    // test adds itself. As text, FRANK's 10 games won would come before CAROL's 2; as numbers the
    // order is 2, 6, 9, 10.
    void headerClicksSortByNumberWithTheTotalLast_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("opponent") << 0 << QStringList{"ALICE", "BOB", "CAROL", "FRANK"};
        QTest::newRow("matches, ties in table order")
            << 1 << QStringList{"CAROL", "FRANK", "BOB", "ALICE"};
        QTest::newRow("games won: 10 after 9")
            << 4 << QStringList{"CAROL", "BOB", "ALICE", "FRANK"};
        QTest::newRow("per-game rate") << 5 << QStringList{"CAROL", "FRANK", "ALICE", "BOB"};
        QTest::newRow("interval by its low end")
            << 6 << QStringList{"CAROL", "FRANK", "ALICE", "BOB"};
        QTest::newRow("first day") << 13 << QStringList{"ALICE", "BOB", "CAROL", "FRANK"};
    }

    void headerClicksSortByNumberWithTheTotalLast() {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        RunOverTree();
        ClickHeader(column);
        // The first click may land on either direction, depending on what the table was sorted by
        // before. A second click then turns it to ascending, so the comparisons start from a known
        // state and the next click must give descending.
        if (Page().GetTable().horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
            ClickHeader(column);
        QCOMPARE(Names(Shown()), ascending + QStringList{"合計"});
        ClickHeader(column);
        QStringList descending(ascending.rbegin(), ascending.rend());
        // CAROL and FRANK have one match each. A stable sort leaves CAROL before FRANK in both
        // directions, while the plain reversal of the ascending list would put FRANK first.
        if (column == 1) // equal counts keep the order they had
            descending = QStringList{"ALICE", "BOB", "CAROL", "FRANK"};
        QCOMPARE(Names(Shown()), descending + QStringList{"合計"});
    }

    void filterBoxKeepsTheTotal() {
        RunOverTree();
        // The filter looks for the text anywhere in the name and ignores case: "a" finds ALICE,
        // CAROL and FRANK but not BOB. A text found in no name leaves the total alone.
        const struct {
            QString typed;
            QStringList shown;
        } cases[] = {
            {QStringLiteral("a"), {"ALICE", "CAROL", "FRANK", "合計"}},
            {QStringLiteral("ICE"), {"ALICE", "合計"}},
            {QStringLiteral("zed"), {"合計"}},
            {QString(), {"ALICE", "BOB", "CAROL", "FRANK", "合計"}},
        };
        for (const auto& c : cases) {
            TypeInto(1508, c.typed);
            // TypeInto has only selected the old text here, so Delete is what empties the box. The
            // comparison follows without a wait: the filter has to take effect as the text
            // changes.
            if (c.typed.isEmpty())
                KeyIntoFocus(*window, Qt::Key_Delete);
            QCOMPARE(Names(Shown()), c.shown);
        }
    }

    void pickedOpponentShowsMatchesAndMonths() {
        RunOverTree();
        QList<QUrl> opened;
        // Stands in for the desktop and records what would be opened. Returning true tells the
        // page that the opening worked.
        SetDesktopOpenHook([&](const QUrl& url) {
            opened << url;
            return true;
        });
        ClickRow(QStringLiteral("ALICE"));
        QTreeWidget& matches = Page().GetMatches();
        QCOMPARE(matches.topLevelItemCount(), 4);
        // In order of play and from my side: a2.prd holds ALICE 3, ME 2 and is listed as 2-3. The
        // paths are absolute, as HomeFile gives them.
        const struct {
            QString played, score, path;
        } expected[] = {
            {"2026-01-05 03:04:05", "3-2", "replays/a1.prd"},
            {"2026-01-20 03:04:05", "2-3", "replays/sub/a2.prd"},
            {"2026-02-10 03:04:05", "3-0", "replays/a3.prd"},
            {"2026-03-01 03:04:05", "1-3", "replays/sub/a4.prd"},
        };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(matches.topLevelItem(i)->text(kPlayedColumn), expected[i].played);
            QCOMPARE(matches.topLevelItem(i)->text(kScoreColumn), expected[i].score);
            QCOMPARE(matches.topLevelItem(i)->text(kPathColumn), HomeFile(expected[i].path));
        }

        // January 5-5, February 3-0, March 1-3.
        const QChart& chart = *Page().GetChart().chart();
        // One point a month from the games won: 5 of 10, 3 of 3, 1 of 4. The bars count all games
        // of the month, 10, 3 and 4, not the matches.
        const QList<QPointF> points = RatePoints(chart);
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].y(), 50.0);
        QCOMPARE(points[1].y(), 100.0);
        QCOMPARE(points[2].y(), 25.0);
        QCOMPARE(GameCounts(chart), (QList<double>{10, 3, 4}));
        SaveScreenshot(*window, QStringLiteral("record-tab"));

        // The second match is the one to open because it lies in sub/, which shows that the row's
        // own path is used. The comparison with a list of one also shows that a double click opens
        // the replay once.
        QTreeWidgetItem* second = matches.topLevelItem(1);
        matches.scrollToItem(second);
        const QPoint at =
            matches.viewport()->mapTo(window.get(), matches.visualItemRect(second).center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(HomeFile("replays/sub/a2.prd"))});
    }

    void totalLineShowsEveryOpponentsMatches() {
        RunOverTree();
        ClickRow(QStringLiteral("合計"));
        QTreeWidget& matches = Page().GetMatches();
        QVERIFY(!matches.isColumnHidden(kOpponentColumn));
        // The same order of dates as the total's row of marks. The opponent column is shown only
        // for the total, where the rows would otherwise not tell whose match they are; picking BOB
        // below hides it again.
        const QStringList opponents = {"ALICE", "ALICE", "BOB",   "BOB",
                                       "ALICE", "ALICE", "CAROL", "FRANK"};
        const QStringList scores = {"3-2", "2-3", "3-0", "3-2", "3-0", "1-3", "2-3", "10-12"};
        QCOMPARE(matches.topLevelItemCount(), opponents.size());
        for (int i = 0; i < opponents.size(); ++i) {
            QCOMPARE(matches.topLevelItem(i)->text(kOpponentColumn), opponents[i]);
            QCOMPARE(matches.topLevelItem(i)->text(kScoreColumn), scores[i]);
        }
        // January 5-5, February 9-2, March 13-18.
        const QChart& chart = *Page().GetChart().chart();
        QCOMPARE(chart.title(), QStringLiteral("全対戦相手との月ごとのゲーム勝率"));
        const QList<QPointF> points = RatePoints(chart);
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].y(), 50.0);
        // February is BOB's 3-0 and 3-2 and ALICE's 3-0, 9 of 11 games. March is 1-3, 2-3 and
        // 10-12, 13 of 31.
        QCOMPARE(points[1].y(), 100.0 * 9 / 11);
        QCOMPARE(points[2].y(), 100.0 * 13 / 31);
        SaveScreenshot(*window, QStringLiteral("record-tab-total"));

        ClickRow(QStringLiteral("BOB"));
        QVERIFY(matches.isColumnHidden(kOpponentColumn));
        QCOMPARE(matches.topLevelItemCount(), 2);
    }

    void aReplayNamedInAnotherEncodingOpensByItsBytes() {
        RunOverTree();
        // "café" in Latin-1: the byte E9 is no UTF-8, as in folders copied from older systems.
        const QByteArray folder =
            QFile::encodeName(HomeFile(QStringLiteral("replays"))) + "/caf\xE9";
        QVERIFY(QDir().mkpath(QFile::decodeName(folder.left(folder.lastIndexOf('/')))));
        // Made with the system call, since QDir takes a QString and could not pass the single byte
        // E9 through unchanged.
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        const TreeReplay zoe{"", 4, 1, "ME", 3, "ZOE", 1};
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the run reads it. The bytes go over as a std::string of the full length,
        // zero bytes included.
        std::ofstream(folder.toStdString() + "/z.prd", std::ios::binary)
            << DatedReplay(zoe).toStdString();
        QList<QUrl> opened;
        SetDesktopOpenHook([&](const QUrl& url) {
            opened << url;
            return true;
        });
        Click(1509);
        QVERIFY(WaitForJobEnd(*window));
        QTRY_COMPARE(Shown().rowCount(), 6);
        QVERIFY(Settled());
        ClickRow(QStringLiteral("ZOE"));
        QTreeWidget& matches = Page().GetMatches();
        QCOMPARE(matches.topLevelItemCount(), 1);
        const QPoint at = matches.viewport()->mapTo(
            window.get(), matches.visualItemRect(matches.topLevelItem(0)).center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(opened.size(), 1);
        // Built from the raw bytes with the slashes kept, so the folder has to appear as caf%E9. A
        // path that had gone through a QString would carry other bytes there and name no file on
        // the disk.
        const QByteArray expected =
            QByteArray("file://") + QUrl::toPercentEncoding(folder + "/z.prd", "/");
        QCOMPARE(opened[0].toEncoded(), expected);
        // Qt cannot name this folder to remove it with the rest of the temporary home.
        std::filesystem::remove_all(folder.toStdString());
    }

    void changedDatesRecomputeFromTheIndexAlone() {
        RunOverTree();
        // With the replays gone, whatever the table shows from here on can only come from the
        // index.
        QVERIFY(QDir(HomeFile(QStringLiteral("replays"))).removeRecursively());
        // The first day itself counts: BOB's match on February 1 stays and he keeps 2. ALICE loses
        // her two January matches, which brings the total from 8 to 6.
        TypeInto(1505, QStringLiteral("2026-02-01"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QVERIFY(Settled());
        QCOMPARE(Names(Shown()), (QStringList{"ALICE", "BOB", "CAROL", "FRANK", "合計"}));
        QCOMPARE(Column(Shown(), 1), (QStringList{"2", "2", "1", "1", "6"}));
        // Five replays are dated in January, two of ALICE's and the three that make no match
        // anyway. The expected count is 4, so one of the five is not reported as outside the
        // period.
        QVERIFY2(Page().GetStatus().FullText().contains(QStringLiteral("期間外 4個")),
                 qPrintable(Page().GetStatus().FullText()));
        ClickRow(QStringLiteral("ALICE"));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 2);
        // The picked opponent stays picked through a recompute, and their list follows it.
        TypeInto(1505, QStringLiteral("2026-03-01"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QVERIFY(Settled());
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 1);
        QCOMPARE(Page().GetMatches().topLevelItem(0)->text(kScoreColumn), QStringLiteral("1-3"));

        // From March 1 on, ALICE's match has 4 games, CAROL's 5 and FRANK's 22, so six games leave
        // FRANK alone. ALICE is still the pick but has no row any more, and her list becomes
        // empty.
        TypeInto(1507, QStringLiteral("6"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QVERIFY(Settled());
        QCOMPARE(Names(Shown()), (QStringList{"FRANK", "合計"}));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 0);

        // A day that is no day leaves the table as it was and says why, and so does a day the
        // calendar does not have.
        TypeInto(1506, QStringLiteral("March"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QCOMPARE(Names(Shown()), (QStringList{"FRANK", "合計"}));
        QCOMPARE(LogText(Page()).count(QStringLiteral("期間の日付は")), 1);
        // 2026 is not a leap year, so the form is right but the day does not exist. The log's
        // count going from 1 to 2 shows that each refusal is reported anew.
        TypeInto(1506, QStringLiteral("2026-02-29"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QCOMPARE(Names(Shown()), (QStringList{"FRANK", "合計"}));
        QCOMPARE(LogText(Page()).count(QStringLiteral("期間の日付は")), 2);
    }

    // The folder as typed is another spelling of the tree's: the recompute and the match list ask
    // the index for the folder the job listed, and find each replay once.
    void aFolderTypedAnotherWayRecomputesTheSameTable() {
        // No folder x exists under replays, so the path has to be simplified as text before the
        // disk is asked; only then do the job, the recompute and the match list agree on one
        // folder.
        RunOverTree(HomeFile(QStringLiteral("replays")) + QStringLiteral("/x/..//./"));
        Recompute(1505, QStringLiteral("2026-02-01"));
        QCOMPARE(Names(Shown()), (QStringList{"ALICE", "BOB", "CAROL", "FRANK", "合計"}));
        QCOMPARE(Column(Shown(), 1), (QStringList{"2", "2", "1", "1", "6"}));
        ClickRow(QStringLiteral("ALICE"));
        QTRY_COMPARE(Page().GetMatches().topLevelItemCount(), 2);
    }

    void estimateGoesToTheSimulationPage() {
        RunOverTree();
        ClickRow(QStringLiteral("FRANK"));
        // Hands over the picked row's rate of games, 10 of 22 for FRANK, and switches to the
        // simulation tab.
        Click(1512);
        QCOMPARE(window->GetSelectedTab(), int(SimulationTab));
        QCOMPARE(Control<QLineEdit>(window->GetSimulationPage(), 1051)->text(),
                 QStringLiteral("45.45"));
    }

    void firstToFollowsTheSimulationPage() {
        RunOverTree();
        // ALICE's chance at the first-to of 10 that a new window starts with, kept for the last
        // check. That check shows the column really changed, so 52.94 cannot have been there from
        // the start.
        const QString atTen = Column(Shown(), 7)[0];
        window->SelectTab(SimulationTab);
        auto* firstTo = Control<QComboBox>(window->GetSimulationPage(), 1282);
        ClickAtCentre(*firstTo->lineEdit());
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("1"));
        QVERIFY(Settled());
        QCOMPARE(Shown().headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("1先取の勝率(%)"));
        // First to one game: the match chance is the game rate.
        QCOMPARE(Column(Shown(), 7)[0], QStringLiteral("52.94"));
        QVERIFY(atTen != QStringLiteral("52.94"));
    }

    void sheetIsSavedWhereTheDialogSays() {
        RunOverTree();
        const QString path = HomeFile(QStringLiteral("sheets/成績.txt"));
        QDir().mkpath(HomeFile(QStringLiteral("sheets")));
        QStringList suggested;
        // Takes the place of the save dialog: it notes the name offered and answers with a path.
        // The sheets folder is made beforehand so that the path can be written to.
        SetSheetDialogHook([&](const QString& offered) {
            suggested << offered;
            return path;
        });
        Click(1511);
        QVERIFY(Settled());
        QCOMPARE(suggested.size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The sheet is UTF-16 in little-endian order and begins with the mark FF FE. The two bytes
        // of the mark are skipped below and the rest is halved to count 16-bit units.
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // A heading, four opponents and the total. Wins and losses have columns of their own here,
        // so ALICE's 2-2 and 9-8 of the table become four cells.
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines[0].startsWith(QStringLiteral("対戦相手\t対戦数\t")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("ALICE\t4\t2\t2\t50.00\t9\t8\t52.94\t")),
                 qPrintable(lines[1]));
        QVERIFY2(lines[5].startsWith(QStringLiteral("合計\t8\t")), qPrintable(lines[5]));
        QVERIFY(LogText(Page()).contains(QStringLiteral("に表を保存したよー！")));

        // A dialog answered without a path means no sheet. The earlier file is removed before the
        // click, so that its absence afterwards shows nothing was written.
        SetSheetDialogHook([](const QString&) { return QString(); });
        QVERIFY(QFile::remove(path));
        Click(1511);
        QVERIFY(!QFile::exists(path));
    }

    void folderIsTheTallyPagesAndInputsSurviveAClose() {
        // The folder and the subfolder box are shared with the tally page, and the change is
        // followed in both directions: typed here and read there, then typed there and read here.
        TypeInto(1501, QStringLiteral("replays/2026"));
        QCOMPARE(Control<QLineEdit>(window->GetTallyPage(), 1030)->text(),
                 QStringLiteral("replays/2026"));
        Click(1503);
        QVERIFY(Control<QCheckBox>(window->GetTallyPage(), 1384)->isChecked());
        window->SelectTab(1);
        ClickAtCentre(*Control<QLineEdit>(window->GetTallyPage(), 1030));
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("elsewhere"));
        QCOMPARE(Edit(1501)->text(), QStringLiteral("elsewhere"));
        window->SelectTab(RecordTab);

        TypeInto(1504, QStringLiteral("SOLBA|VENTE"));
        Click(1509); // remembers the pattern, then says the folder is missing
        QVERIFY(WaitForJobEnd(*window));
        TypeInto(1505, QStringLiteral("2026-01-01"));
        TypeInto(1506, QStringLiteral("2026-06-30"));
        TypeInto(1507, QStringLiteral("7"));
        TypeInto(1508, QStringLiteral("ALI"));
        // Closing is what this part is about, so the window is destroyed and a new one opened over
        // the same home. The pattern has to be in the list just once, and the filter and days come
        // back as typed.
        window.reset();
        OpenWindow();
        auto* pattern = Control<QComboBox>(Page(), 1504);
        QCOMPARE(pattern->currentText(), QStringLiteral("SOLBA|VENTE"));
        QCOMPARE(pattern->count(), 1);
        QCOMPARE(Edit(1505)->text(), QStringLiteral("2026-01-01"));
        QCOMPARE(Edit(1506)->text(), QStringLiteral("2026-06-30"));
        QCOMPARE(Edit(1507)->text(), QStringLiteral("7"));
        QCOMPARE(Edit(1508)->text(), QStringLiteral("ALI"));
        QCOMPARE(Edit(1501)->text(), QStringLiteral("elsewhere"));
        QVERIFY(Control<QCheckBox>(Page(), 1503)->isChecked());
        QVERIFY2(home->ReadIni().contains(QStringLiteral("[HeadToHead]")),
                 qPrintable(home->ReadIni()));
    }

    // A run that fails leaves the table on show, its chart and its list as they were, and says
    // which folder and filters they are of; the next recompute is of that folder.
    void aFailedRunLeavesTheTableItCameFrom_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder missing") << QStringLiteral("nowhere");
        QTest::newRow("folder without replays") << QStringLiteral("empty");
    }

    // With at least five games, ALICE keeps her 3-2 and 2-3, BOB his 3-2, and CAROL and FRANK
    // their one match, 5 in all. This differs from the first table, so falling back to that one
    // would be noticed.
    void aFailedRunLeavesTheTableItCameFrom() {
        QFETCH(QString, folder);
        RunOverTree();
        Recompute(1507, QStringLiteral("5"));
        QCOMPARE(Column(Shown(), 1), (QStringList{"2", "1", "1", "1", "5"}));
        ClickRow(QStringLiteral("ALICE"));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 2);
        // Made for both rows of data: "empty" must exist without replays, while "nowhere" is never
        // created.
        QDir().mkpath(HomeFile(QStringLiteral("empty")));
        TypeInto(1501, HomeFile(folder));
        Click(1509);
        QVERIFY(WaitForJobEnd(*window));
        QVERIFY(Settled());
        QCOMPARE(Column(Shown(), 1), (QStringList{"2", "1", "1", "1", "5"}));
        QVERIFY2(Status().startsWith(QStringLiteral("処理は失敗・前の表：4人の対戦相手と5戦"
                                                    "　フォルダ：") +
                                     HomeFile(QStringLiteral("replays")) +
                                     QStringLiteral("（サブフォルダも）　自分：ME|ME2　期間：すべて"
                                                    "　5本以上")),
                 qPrintable(Status()));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 2);
        QCOMPARE(Page().GetChart().chart()->title(), QStringLiteral("ALICEとの月ごとのゲーム勝率"));

        // The folder box still names the folder that failed. The table fills up to 8 matches again
        // only because the recompute asks for the folder the table came from.
        Recompute(1507, QStringLiteral("2"));
        QCOMPARE(Column(Shown(), 1), (QStringList{"4", "2", "1", "1", "8"}));
        QVERIFY2(Status().startsWith(QStringLiteral("4人の対戦相手と8戦　フォルダ：") +
                                     HomeFile(QStringLiteral("replays"))),
                 qPrintable(Status()));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 4);
    }

    // An abort while the run reads another folder leaves the first folder's table, and picking a
    // line still shows the first folder's matches.
    void anAbortedRunLeavesOneFoldersTableChartAndList() {
        RunOverTree();
        const TreeReplay zed{"", 4, 1, "ME", 3, "ZED", 1};
        WriteFile(HomeFile(QStringLiteral("other/z.prd")), DatedReplay(zed));
        {
            // The run cannot reach the index before the abort is asked for.
            CSqliteDatabase other;
            // The lock is taken before the start and released when the block ends, after the abort
            // has been clicked. The wait for the job's end comes after the block, so the job is
            // not left waiting for the index.
            HoldExclusively(other, IndexPath());
            TypeInto(1501, HomeFile(QStringLiteral("other")));
            Click(1509);
            QVERIFY(window->IsBusy());
            Click(1510);
        }
        QVERIFY(WaitForJobEnd(*window));
        QVERIFY(Settled());
        QCOMPARE(Names(Shown()), (QStringList{"ALICE", "BOB", "CAROL", "FRANK", "合計"}));
        QVERIFY2(Status().startsWith(QStringLiteral("処理は中止・前の表：4人の対戦相手と8戦"
                                                    "　フォルダ：") +
                                     HomeFile(QStringLiteral("replays"))),
                 qPrintable(Status()));
        ClickRow(QStringLiteral("合計"));
        QCOMPARE(ListedPaths().size(), 8);
        // ZED's replay in other/ must not have got into the list. The count of 8 alone would not
        // show whose folder the paths belong to.
        for (const QString& path : ListedPaths())
            QVERIFY2(path.startsWith(HomeFile(QStringLiteral("replays/"))), qPrintable(path));
        ClickRow(QStringLiteral("ALICE"));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 4);
    }

    // A recompute asks only the index file the scans left; when it cannot be used the table stays
    // as it was and the log says why, never a table of nothing.
    void anIndexThatCannotBeUsedLeavesTheTable_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("held by another program")
            << QStringLiteral("held")
            << QStringLiteral("が使えなかった（ほかのQuorvaneが使用中かも）から、表はそのままにして"
                              "おくよー！");
        QTest::newRow("header damaged")
            << QStringLiteral("header")
            << QStringLiteral("索引が空になったから、表はそのままにしておくよー！");
        QTest::newRow("a folder in its place")
            << QStringLiteral("folder")
            << QStringLiteral(
                   "replay-index.sqliteが使えなかったから、表はそのままにしておくよー！");
        QTest::newRow("removed") << QStringLiteral("removed")
                                 << QStringLiteral(
                                        "が見つからなかったから、表はそのままにしておくよー！");
    }

    void anIndexThatCannotBeUsedLeavesTheTable() {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        RunOverTree();
        // Declared outside the branches so that a lock taken in the held case lasts until the test
        // ends, through the whole recompute.
        CSqliteDatabase other;
        if (damage == QStringLiteral("held")) {
            HoldExclusively(other, IndexPath());
        } else if (damage == QStringLiteral("header")) {
            // Opened for reading and writing, which keeps the rest of the file, and only the first
            // 16 bytes are overwritten. An SQLite file is recognised by them. The file closes at
            // the end of the branch, so the damage is on the disk before the recompute.
            QFile file(IndexPath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.write(QByteArray(16, 'x'));
        } else if (damage == QStringLiteral("folder")) {
            QVERIFY(QFile::remove(IndexPath()));
            QVERIFY(QDir().mkdir(IndexPath()));
        } else {
            QVERIFY(QFile::remove(IndexPath()));
        }
        TypeInto(1504, QStringLiteral("ME"));
        KeyIntoFocus(*window, Qt::Key_Return);
        // Longer than the usual five seconds, since a recompute may wait some time for an index
        // that another connection holds.
        QTRY_VERIFY_WITH_TIMEOUT(!Page().IsWorking(), 20000);
        QCOMPARE(Column(Shown(), 1), (QStringList{"4", "2", "1", "1", "8"}));
        QVERIFY2(LogText(Page()).contains(said), qPrintable(LogText(Page())));
        QVERIFY(!LogText(Page()).contains(QStringLiteral("0人の対戦相手との成績")));
        // The box already says ME, but the table on show was made with ME|ME2, and the status has
        // to name the pattern of the table.
        QVERIFY2(Status().startsWith(QStringLiteral("再計算できず・前の表：4人の対戦相手と8戦")) &&
                     Status().contains(QStringLiteral("自分：ME|ME2")),
                 qPrintable(Status()));
    }

    // The status line names the table's folder whatever the folder box says by now, and so does
    // the table to a screen reader.
    void theStatusNamesTheTablesFolderAfterTheBoxChanged() {
        RunOverTree();
        window->SelectTab(1);
        ClickAtCentre(*Control<QLineEdit>(window->GetTallyPage(), 1030));
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("elsewhere"));
        window->SelectTab(RecordTab);
        QCOMPARE(Edit(1501)->text(), QStringLiteral("elsewhere"));
        const QString folder = HomeFile(QStringLiteral("replays"));
        // text() is checked only for the label before the folder, as the line may be shown
        // shortened; the path itself is looked for in the full text.
        QVERIFY2(Page().GetStatus().text().contains(QStringLiteral("フォルダ：")) &&
                     Status().contains(folder) && !Status().contains(QStringLiteral("elsewhere")),
                 qPrintable(Status()));
        QVERIFY(Page().GetTable().accessibleDescription().contains(folder));
    }

    // A pattern that does not compile is said once, leaves the table, and is not remembered; a
    // day that is not in the calendar is refused as well.
    void badInputsAreRefusedOnceAndForgotten() {
        RunOverTree();
        int boxes = 0;
        // Counts the message boxes and takes their place, so that none stops the test by waiting
        // for a click.
        SetModalMessageHook([&](const QString&) { ++boxes; });
        TypeInto(1504, QStringLiteral("SOL(BA"));
        Click(1509); // leaving the box asks for a recompute, then the start is asked for
        QVERIFY(!window->IsBusy());
        QVERIFY(Settled());
        QCOMPARE(boxes, 1);
        const QString log = LogText(Page());
        QCOMPARE(
            log.count(QStringLiteral("正規表現の書き方が当ツールと合わなかったみたいかなー！")), 1);
        QVERIFY2(!log.contains(QStringLiteral("索引が作れなかった")), qPrintable(log));
        QCOMPARE(Column(Shown(), 1), (QStringList{"4", "2", "1", "1", "8"}));
        QCOMPARE(Control<QComboBox>(Page(), 1504)->findText(QStringLiteral("SOL(BA")), -1);

        // The good pattern is put back first; with the bad one still in the box, the log's last
        // line could not be counted on to be about the date.
        TypeInto(1504, QStringLiteral("ME|ME2"));
        Recompute(1505, QStringLiteral("2024-13-40"));
        QVERIFY(LogText(Page()).endsWith(QStringLiteral(
            "期間の日付は2026-01-31みたいな形で入れてほしいかなー！ ＞∩（＞ヮ＜）q")));
        QCOMPARE(Column(Shown(), 1), (QStringList{"4", "2", "1", "1", "8"}));
        QVERIFY(Status().contains(QStringLiteral("期間：すべて")));

        // The list of names is read from the file once the window is gone. cleanup copes with the
        // window being closed already.
        window.reset();
        QFile history(HomeFile(QStringLiteral("自分の名前のリスト.txt")));
        QVERIFY(history.open(QIODevice::ReadOnly));
        const QByteArray bytes = history.readAll();
        const QString names = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        QVERIFY2(names.contains(QStringLiteral("ME|ME2")) &&
                     !names.contains(QStringLiteral("SOL(BA")),
                 qPrintable(names));
    }

    // Chances at a first-to of hundreds of millions and the list of every match are made off the
    // GUI thread: the window goes on meanwhile, and what is shown is either old or new, whole.
    void heavyWorkLeavesTheWindowFree() {
        RunOverTree();
        QTableView& table = Page().GetTable();
        const QModelIndex total = Shown().index(Shown().rowCount() - 1, 0);
        // Clicked directly and not through ClickRow, which would wait for the answer and hide the
        // state in between. The total is always the last row.
        ClickInWindow(*window,
                      table.viewport()->mapTo(window.get(), table.visualRect(total).center()));
        // The click itself lets events through, so a quick worker may already have answered: the
        // list is then whole, otherwise empty with the chart saying it is loading.
        const int listed = Page().GetMatches().topLevelItemCount();
        QVERIFY2(listed == 0 || listed == 8, qPrintable(QString::number(listed)));
        if (listed == 0)
            QVERIFY(Page().GetChart().chart()->title().endsWith(QStringLiteral("（読み込み中…）")));
        QVERIFY(Settled());
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 8);

        window->SelectTab(SimulationTab);
        ClickAtCentre(*Control<QComboBox>(window->GetSimulationPage(), 1282)->lineEdit());
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("999999999"));
        // Checked right after the last key. The chances for so long a match have to be still in
        // the making here, or the timer below would have nothing to observe.
        QVERIFY(Page().IsWorking());
        bool servedWhileWorking = false;
        // Runs as soon as the event loop gets its turn. The flag becomes true only if the page is
        // still working at that moment, which is the proof that the GUI thread was not held; the
        // header must not yet name the new value.
        QTimer::singleShot(0, this, [&] {
            servedWhileWorking = Page().IsWorking();
            const QString header = Shown().headerData(7, Qt::Horizontal).toString();
            QVERIFY2(header != QStringLiteral("999999999先取の勝率(%)"), qPrintable(header));
        });
        QTRY_VERIFY(servedWhileWorking);
        QTRY_VERIFY_WITH_TIMEOUT(!Page().IsWorking(), 60000);
        QCOMPARE(Shown().headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("999999999先取の勝率(%)"));
        // Over so many games the better side practically always wins: rates above one half, 52.94,
        // 75.00 and the total's 51.92, become 100.00, and 40.00 and 45.45 become 0.00.
        QCOMPARE(Column(Shown(), 7), (QStringList{"100.00", "100.00", "0.00", "0.00", "100.00"}));
    }
};

QTEST_MAIN(RecordPageTest)
#include "RecordPageTest.moc"
