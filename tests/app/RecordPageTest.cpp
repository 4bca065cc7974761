// The head-to-head page in the real window, used as a person uses it: a run over a small tree
// whose record against each opponent is known, sorting by clicks on the headers, the name filter,
// an opponent picked for its matches and monthly chart, a recompute after the replays are gone,
// the estimate handed to the simulation page, the sheet saved, and the inputs kept.
#include "app/pages/record/CDlgHR.h"
#include "app/pages/record/MonthChart.h"
#include "app/pages/record/ReplayOpen.h"
#include "app/pages/record/SheetSaveDialog.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"

#include <QAbstractItemModel>
#include <QBarSeries>
#include <QBarSet>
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
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace {

enum { SimulationTab = 0, RecordTab = 3 };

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

QByteArray DatedReplay(const TreeReplay& replay) {
    QByteArray bytes = ReplayBytes(replay.player1, replay.games1, replay.player2, replay.games2);
    const char date[3] = {26, static_cast<char>(replay.month), static_cast<char>(replay.day)};
    bytes.replace(8, 3, date, 3);
    return bytes;
}

QStringList Column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.index(row, column).data().toString();
    return cells;
}

QStringList Names(const QAbstractItemModel& model) {
    return Column(model, 0);
}

} // namespace

class RecordPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

    CDlgHR& Page() { return window->GetRecordPage(); }
    QLineEdit* Edit(int id) { return Control<QLineEdit>(Page(), id); }
    QAbstractItemModel& Shown() { return *Page().GetTable().model(); }
    QString HomeFile(const QString& name) const { return QDir(home->Path()).filePath(name); }

    void OpenWindow() {
        window = std::make_unique<CDlgBase>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->SelectTab(RecordTab);
    }
    void TypeInto(int id, const QString& text) {
        ClickAtCentre(*Control<QWidget>(Page(), id));
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(text);
    }
    void Click(int id) { ClickAtCentre(*Control<QWidget>(Page(), id)); }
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
        QVERIFY2(row >= 0, qPrintable(opponent));
        const QModelIndex index = Shown().index(row, 0);
        table.scrollTo(index);
        ClickInWindow(*window,
                      table.viewport()->mapTo(window.get(), table.visualRect(index).center()));
    }
    // The tree under replays/, my pattern and at least 2 games typed, the job run to its table.
    // folder: how the tree's folder is typed, by default as its plain path.
    void RunOverTree(const QString& folder = QString()) {
        for (const TreeReplay& replay : kTree)
            WriteFile(HomeFile(QStringLiteral("replays/") + replay.path), DatedReplay(replay));
        TypeInto(1501, folder.isEmpty() ? HomeFile(QStringLiteral("replays")) : folder);
        if (!Control<QCheckBox>(Page(), 1503)->isChecked())
            Click(1503);
        TypeInto(1504, QStringLiteral("ME|ME2"));
        TypeInto(1507, QStringLiteral("2"));
        Click(1509);
        QVERIFY(WaitForJobEnd(*window));
        QTRY_COMPARE(Shown().rowCount(), 5);
    }

private slots:
    void init() {
        home = std::make_unique<TempProgramFolder>();
        OpenWindow();
    }

    void cleanup() {
        SetDesktopOpenHook(nullptr);
        SetSheetDialogHook(nullptr);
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
        QCOMPARE(Column(Shown(), 5), (QStringList{"52.94", "75.00", "40.00", "45.45", "51.92"}));
        QCOMPARE(Column(Shown(), 10), (QStringList{"○●○●", "○○", "●", "●", "○●○○○●●●"}));
        QCOMPARE(Column(Shown(), 13)[0], QStringLiteral("2026-01-05"));
        QCOMPARE(Column(Shown(), 14)[4], QStringLiteral("2026-03-10"));
        // The first-to columns are named after the simulation page's value.
        QCOMPARE(Shown().headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("10先取の勝率(%)"));
        const QString status = Page().GetStatus().text();
        QVERIFY2(status.contains(QStringLiteral("両方が自分 1個")) &&
                     status.contains(QStringLiteral("どちらも自分以外 1個")) &&
                     status.contains(QStringLiteral("ゲーム数不足 1個")),
                 qPrintable(status));
        QVERIFY2(LogText(Page()).contains(QStringLiteral("4人の対戦相手との成績をまとめたよー！")),
                 qPrintable(LogText(Page())));
    }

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
        if (Page().GetTable().horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
            ClickHeader(column);
        QCOMPARE(Names(Shown()), ascending + QStringList{"合計"});
        ClickHeader(column);
        QStringList descending(ascending.rbegin(), ascending.rend());
        if (column == 1) // equal counts keep the order they had
            descending = QStringList{"ALICE", "BOB", "CAROL", "FRANK"};
        QCOMPARE(Names(Shown()), descending + QStringList{"合計"});
    }

    void filterBoxKeepsTheTotal() {
        RunOverTree();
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
            if (c.typed.isEmpty())
                KeyIntoFocus(*window, Qt::Key_Delete);
            QCOMPARE(Names(Shown()), c.shown);
        }
    }

    void pickedOpponentShowsMatchesAndMonths() {
        RunOverTree();
        QList<QUrl> opened;
        SetDesktopOpenHook([&](const QUrl& url) {
            opened << url;
            return true;
        });
        ClickRow(QStringLiteral("ALICE"));
        QTreeWidget& matches = Page().GetMatches();
        QCOMPARE(matches.topLevelItemCount(), 4);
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

        QChart* chart = Page().GetChart().chart();
        QLineSeries* rate = nullptr;
        QBarSeries* games = nullptr;
        for (QAbstractSeries* series : chart->series()) {
            if (series->name() == QString::fromUtf16(kMonthRateSeries))
                rate = qobject_cast<QLineSeries*>(series);
            if (auto* bars = qobject_cast<QBarSeries*>(series))
                games = bars;
        }
        QVERIFY(rate && games);
        // January 5-5, February 3-0, March 1-3.
        const QList<QPointF> points = rate->points();
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].y(), 50.0);
        QCOMPARE(points[1].y(), 100.0);
        QCOMPARE(points[2].y(), 25.0);
        const QBarSet& counts = *games->barSets().at(0);
        QCOMPARE(counts.count(), 3);
        QCOMPARE(counts.at(0), 10.0);
        QCOMPARE(counts.at(1), 3.0);
        QCOMPARE(counts.at(2), 4.0);
        SaveScreenshot(*window, QStringLiteral("record-tab"));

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
        const QStringList opponents = {"ALICE", "ALICE", "BOB",   "BOB",
                                       "ALICE", "ALICE", "CAROL", "FRANK"};
        const QStringList scores = {"3-2", "2-3", "3-0", "3-2", "3-0", "1-3", "2-3", "10-12"};
        QCOMPARE(matches.topLevelItemCount(), opponents.size());
        for (int i = 0; i < opponents.size(); ++i) {
            QCOMPARE(matches.topLevelItem(i)->text(kOpponentColumn), opponents[i]);
            QCOMPARE(matches.topLevelItem(i)->text(kScoreColumn), scores[i]);
        }
        // January 5-5, February 9-2, March 13-18.
        QChart* chart = Page().GetChart().chart();
        QCOMPARE(chart->title(), QStringLiteral("全対戦相手との月ごとのゲーム勝率"));
        QLineSeries* rate = nullptr;
        for (QAbstractSeries* series : chart->series()) {
            if (series->name() == QString::fromUtf16(kMonthRateSeries))
                rate = qobject_cast<QLineSeries*>(series);
        }
        QVERIFY(rate);
        const QList<QPointF> points = rate->points();
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].y(), 50.0);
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
        QVERIFY(::mkdir(folder.constData(), 0755) == 0);
        const TreeReplay zoe{"", 4, 1, "ME", 3, "ZOE", 1};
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
        ClickRow(QStringLiteral("ZOE"));
        QTreeWidget& matches = Page().GetMatches();
        QCOMPARE(matches.topLevelItemCount(), 1);
        const QPoint at = matches.viewport()->mapTo(
            window.get(), matches.visualItemRect(matches.topLevelItem(0)).center());
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(opened.size(), 1);
        const QByteArray expected =
            QByteArray("file://") + QUrl::toPercentEncoding(folder + "/z.prd", "/");
        QCOMPARE(opened[0].toEncoded(), expected);
        // Qt cannot name this folder to remove it with the rest of the temporary home.
        std::filesystem::remove_all(folder.toStdString());
    }

    void changedDatesRecomputeFromTheIndexAlone() {
        RunOverTree();
        QVERIFY(QDir(HomeFile(QStringLiteral("replays"))).removeRecursively());
        TypeInto(1505, QStringLiteral("2026-02-01"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QCOMPARE(Names(Shown()), (QStringList{"ALICE", "BOB", "CAROL", "FRANK", "合計"}));
        QCOMPARE(Column(Shown(), 1), (QStringList{"2", "2", "1", "1", "6"}));
        QVERIFY2(Page().GetStatus().text().contains(QStringLiteral("期間外 4個")),
                 qPrintable(Page().GetStatus().text()));
        ClickRow(QStringLiteral("ALICE"));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 2);
        // The picked opponent stays picked through a recompute, and their list follows it.
        TypeInto(1505, QStringLiteral("2026-03-01"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 1);
        QCOMPARE(Page().GetMatches().topLevelItem(0)->text(kScoreColumn), QStringLiteral("1-3"));

        TypeInto(1507, QStringLiteral("6"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QCOMPARE(Names(Shown()), (QStringList{"FRANK", "合計"}));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 0);

        // A day that is no day leaves the table as it was and says why.
        TypeInto(1506, QStringLiteral("March"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QCOMPARE(Names(Shown()), (QStringList{"FRANK", "合計"}));
        QVERIFY(LogText(Page()).contains(QStringLiteral("期間の日付は")));
    }

    // The folder as typed is another spelling of the tree's: the recompute and the match list ask
    // the index for the folder the job listed, and find each replay once.
    void aFolderTypedAnotherWayRecomputesTheSameTable() {
        RunOverTree(HomeFile(QStringLiteral("replays")) + QStringLiteral("/x/..//./"));
        TypeInto(1505, QStringLiteral("2026-02-01"));
        KeyIntoFocus(*window, Qt::Key_Return);
        QCOMPARE(Names(Shown()), (QStringList{"ALICE", "BOB", "CAROL", "FRANK", "合計"}));
        QCOMPARE(Column(Shown(), 1), (QStringList{"2", "2", "1", "1", "6"}));
        ClickRow(QStringLiteral("ALICE"));
        QCOMPARE(Page().GetMatches().topLevelItemCount(), 2);
    }

    void estimateGoesToTheSimulationPage() {
        RunOverTree();
        ClickRow(QStringLiteral("FRANK"));
        Click(1512);
        QCOMPARE(window->GetSelectedTab(), int(SimulationTab));
        QCOMPARE(Control<QLineEdit>(window->GetSimulationPage(), 1051)->text(),
                 QStringLiteral("45.45"));
    }

    void firstToFollowsTheSimulationPage() {
        RunOverTree();
        const QString atTen = Column(Shown(), 7)[0];
        window->SelectTab(SimulationTab);
        auto* firstTo = Control<QComboBox>(window->GetSimulationPage(), 1282);
        ClickAtCentre(*firstTo->lineEdit());
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("1"));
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
        SetSheetDialogHook([&](const QString& offered) {
            suggested << offered;
            return path;
        });
        Click(1511);
        QCOMPARE(suggested.size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines[0].startsWith(QStringLiteral("対戦相手\t対戦数\t")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("ALICE\t4\t2\t2\t50.00\t9\t8\t52.94\t")),
                 qPrintable(lines[1]));
        QVERIFY2(lines[5].startsWith(QStringLiteral("合計\t8\t")), qPrintable(lines[5]));
        QVERIFY(LogText(Page()).contains(QStringLiteral("に表を保存したよー！")));

        SetSheetDialogHook([](const QString&) { return QString(); });
        QVERIFY(QFile::remove(path));
        Click(1511);
        QVERIFY(!QFile::exists(path));
    }

    void folderIsTheTallyPagesAndInputsSurviveAClose() {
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
};

QTEST_MAIN(RecordPageTest)
#include "RecordPageTest.moc"
