// The exact-values page in the real window: it follows the simulation page as the user types
// without changing what was typed, shows how accurate finished jobs were and draws their points,
// saves its charts as PNG files, keeps its settings and follows the window's keyboard rules.
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/exact/ChartPng.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

// The common start of the accuracy headings. Block compares beginnings, so the constant alone
// finds the first such block, and with a job's title added it finds that job's block.
const QString kAccuracy = QStringLiteral("シミュレーションの精度（95％区間）");

// Without the environment variable the folder is relative, so the pictures land under the
// directory the test is started in.
QString ScreenshotFolder() {
    return qEnvironmentVariable("QUORVANE_SCREENSHOTS", QStringLiteral("screenshots"));
}

} // namespace

// The tests type into the simulation page's controls, found by number, and read the results from
// the exact page's tree and charts. The values are computed in the background, so a test has to
// wait with UpToDate or a QTRY macro between a change and a read.
class ExactPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    // Declared after the folder so that it is destroyed first: the window keeps its settings
    // there.
    std::unique_ptr<CDlgBase> window;

    CDlgDD& Sim() { return window->GetSimulationPage(); }
    CDlgEX& Page() { return window->GetExactPage(); }
    QTreeWidget& Tree() { return Page().GetTree(); }
    QComboBox* Combo(int id) { return Control<QComboBox>(Sim(), id); }

    // A number may belong to a plain line edit or to an editable combo box. Setting the edit text
    // of a combo box leaves its list alone, so values that are not in the list can be typed too.
    void Type(int id, const QString& text) {
        if (auto* edit = FindControlOfKind<QLineEdit>(Sim(), id))
            edit->setText(text);
        else
            Combo(id)->setEditText(text);
    }
    QString Text(int id) {
        if (auto* edit = FindControlOfKind<QLineEdit>(Sim(), id))
            return edit->text();
        return Combo(id)->currentText();
    }
    void ClickOnSim(int id) { QTest::mouseClick(Control<QPushButton>(Sim(), id), Qt::LeftButton); }

    // The top item whose text starts with header, or none.
    QTreeWidgetItem* Block(const QString& header) {
        for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
            if (Tree().topLevelItem(i)->text(0).startsWith(header))
                return Tree().topLevelItem(i);
        }
        return nullptr;
    }
    // The value column of the first child labelled label, in the first block that has one.
    QString Value(const QString& label) {
        // Blocks are searched from the top, and a label can occur in several: 1試合ごとの勝率 is also a
        // row of the accuracy block. When both are shown, the upper one answers.
        for (int i = 0; i < Tree().topLevelItemCount(); ++i) {
            QTreeWidgetItem* block = Tree().topLevelItem(i);
            for (int c = 0; c < block->childCount(); ++c) {
                if (block->child(c)->text(0) == label)
                    return block->child(c)->text(1);
            }
        }
        // An unknown label gives an empty string, so a comparison inside a QTRY macro simply fails
        // and is tried again until the row appears.
        return QString();
    }

    // The values of the inputs as they are now have been computed and are shown.
    bool UpToDate() {
        // qWaitFor runs the event loop between its checks, which lets the finished values reach
        // the page. It gives false when its time runs out.
        return QTest::qWaitFor([this] { return Page().IsUpToDate(); });
    }
    void ShowPage() {
        window->SelectTab(2);
        // A failed QVERIFY here marks the test as failed but by default returns only from this
        // helper, so the caller goes on.
        QVERIFY(UpToDate());
    }

    QChart* Chart(int index) { return Page().GetChartView(index).chart(); }
    template <typename Series> QList<Series*> SeriesOf(int index) {
        QList<Series*> found;
        for (QAbstractSeries* series : Chart(index)->series()) {
            if (auto* typed = qobject_cast<Series*>(series))
                found << typed;
        }
        return found;
    }
    // Line series only: a scatter series is a line series as well.
    QStringList CurveNames(int index) {
        QStringList names;
        for (QLineSeries* series : SeriesOf<QLineSeries>(index)) {
            if (!qobject_cast<QScatterSeries*>(series))
                names << series->name();
        }
        return names;
    }

    // One worker and a fixed seed: small jobs that end at once and repeat exactly.
    void MakeJobsSmallAndRepeatable() {
        // The seed has to be in the job record before a button starts a job, as the checks on
        // simulated rates rely on the same random numbers each time.
        window->GetJobRecord().hasFixedSeed = true;
        window->GetJobRecord().fixedSeed = 20261215;
        Control<QCheckBox>(Sim(), 1020)->setChecked(false);
        // Rate 40 % and first to 3. With 200 and 50 below this makes 200 x 50 = 10000 matches, the
        // numbers the accuracy heading must show later.
        Type(1051, QStringLiteral("40"));
        Type(1282, QStringLiteral("3"));
        Type(1050, QStringLiteral("200"));
        Type(1040, QStringLiteral("50"));
        // Two challenges a week for at most 20 weeks, so no weekly point may lie beyond x = 20.
        Type(1162, QStringLiteral("2"));
        Type(1206, QStringLiteral("20"));
        Type(1043, QStringLiteral("2000"));
        // The sweep goes from 30 to 70 in steps of 10, which is the five rates 30, 40, 50, 60 and
        // 70. With first to 3 and first to 7 below it gives 10 points.
        Type(1052, QStringLiteral("30"));
        Type(1053, QStringLiteral("70"));
        Type(1054, QStringLiteral("10"));
        Type(1212, QStringLiteral("3,7"));
    }

    void RunOnSim(int button) {
        ClickOnSim(button);
        QVERIFY(WaitForJobEnd(*window));
    }

private slots:
    void init() {
        home = std::make_unique<TempProgramFolder>();
        window = std::make_unique<CDlgBase>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        // The hooks capture local variables of the test by reference, and those are gone by now,
        // so the hook is removed before anything else happens.
        SetPngDialogHook(nullptr);
        window.reset();
        home.reset();
    }

    void theThirdTabShowsTheExactValuesOfTheDefaults() {
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("1218"));
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->tabText(2), QStringLiteral("理論値とグラフ"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("対戦成績"));
        ShowPage();
        QVERIFY(Page().isVisible());
        // 33 % of 32768 is 10813.44, and the heading shows the whole number above it, 10814, so
        // the rate in random numbers is slightly more than 33 %.
        QVERIFY(Block(QStringLiteral("理論値：1本の勝率は33％（乱数では10814/32768＝")));
        QVERIFY(Block(QStringLiteral("理論値：1試合の最終スコアの分布")));
        QVERIFY(Block(QStringLiteral("理論値：ルペリさんへの挑戦（週7回／52週／33％／10先）")));
        // No job has run in this window yet, so there is nothing to compare with the exact values.
        QVERIFY(!Block(kAccuracy));
        QVERIFY(Value(QStringLiteral("1試合ごとの勝率")).endsWith(QStringLiteral("％）")));
        QCOMPARE(CurveNames(0), QStringList({"5本先取", "10本先取", "15本先取", "20本先取",
                                             "30本先取", "50本先取", "100本先取", "500本先取"}));
        SaveScreenshot(*window, QStringLiteral("exact-page"));
    }

    void valuesFollowTheSimulationPageAndLeaveTheTypedTexts() {
        window->SelectTab(2);
        // Independent values: at 50 % a player who needs 1 game before the opponent takes 4
        // loses only 0-4, 1/16 of the time.
        const struct {
            QString rate, firstTo;
            // Index 2 gives the games to the player and index 1 to the opponent, so first to 4
            // with 3 games gives 15/16 and 1/16. At index 0 the number of games has no effect: the
            // third case types 2 and still expects 50 %.
            int handicap;
            QString games, matchWin;
        } cases[] = {
            {"50", "4", 2, "3", "93.750000％"},  {"50", "4", 1, "3", "6.250000％"},
            {"50", "10", 0, "2", "50.000000％"}, {"100", "1", 0, "0", "100.000000％"},
            {"0", "5", 0, "0", "0.000000％"},
        };
        for (const auto& c : cases) {
            Type(1051, c.rate);
            Type(1282, c.firstTo);
            Combo(1283)->setCurrentIndex(c.handicap);
            Type(1055, c.games);
            // Each control typed above changes the inputs on its own, so values of a half-entered
            // case may show for a moment. The macro keeps trying until the whole case has been
            // computed. Only the beginning is compared because more text follows the percentage.
            QTRY_VERIFY2(Value(QStringLiteral("1試合ごとの勝率")).startsWith(c.matchWin),
                         qPrintable(c.rate + u' ' + c.firstTo + u' ' +
                                    Value(QStringLiteral("1試合ごとの勝率"))));
        }
        // Out-of-range texts are read as a job would read them, and stay as typed.
        Type(1051, QStringLiteral("150"));
        Type(1282, QStringLiteral("0"));
        Combo(1283)->setCurrentIndex(0);
        Type(1162, QStringLiteral("3"));
        Type(1206, QStringLiteral("12345678901"));
        // The piece that is no number is skipped, which leaves the curves for 2 and 9. Together
        // with the texts above, the page computes with 100 %, first to 1 and 999999999 weeks.
        Type(1212, QStringLiteral("2,x,9"));
        QTRY_VERIFY(
            Block(QStringLiteral("理論値：ルペリさんへの挑戦（週3回／999999999週／100％／1先）")));
        QCOMPARE(Value(QStringLiteral("1回の挑戦で勝つ確率")), QStringLiteral("100.000000％"));
        QCOMPARE(CurveNames(0), QStringList({"2本先取", "9本先取"}));
        // The limits apply only to what is computed; writing them back would change the text under
        // the user's cursor.
        QCOMPARE(Text(1051), QStringLiteral("150"));
        QCOMPARE(Text(1282), QStringLiteral("0"));
        QCOMPARE(Text(1206), QStringLiteral("12345678901"));
    }

    void everyMatchCurveHasAColourOfItsOwn() {
        window->SelectTab(2);
        Type(1212, QStringLiteral("1,2,3,4,5,6,7,8,9,10,20,50"));
        QTRY_COMPARE(CurveNames(0).size(), 12);
        // Equal colours fall together in a set, so 12 entries for 12 curves means that no two
        // curves share one.
        QSet<QRgb> colours;
        for (QLineSeries* series : SeriesOf<QLineSeries>(0)) {
            if (!qobject_cast<QScatterSeries*>(series))
                colours.insert(series->color().rgb());
        }
        QCOMPARE(colours.size(), 12);
    }

    void aHiddenPageCatchesUpWhenShown() {
        window->SelectTab(0);
        // The exact page is not the selected tab while these are typed, so its values may be old
        // until ShowPage selects it and waits.
        Type(1051, QStringLiteral("50"));
        Type(1282, QStringLiteral("1"));
        ShowPage();
        // Ten characters are the whole percentage: two digits, the point, six decimals and the
        // sign. A single game at 50 % is won half the time.
        QCOMPARE(Value(QStringLiteral("1試合ごとの勝率")).left(10), QStringLiteral("50.000000％"));
    }

    void finishedJobsShowTheirAccuracyAndPoints() {
        window->SelectTab(0);
        MakeJobsSmallAndRepeatable();
        // The jobs run one after another, since RunOnSim waits for each end before the next click.
        // They provide the set results, the challenge results and the sweep that are checked
        // below.
        RunOnSim(1015);
        RunOnSim(1021);
        RunOnSim(1010);
        window->SelectTab(2);
        // The page hears of each job's end shortly after it.
        QTRY_COMPARE(SeriesOf<QScatterSeries>(0).size(), 1);
        QTRY_COMPARE(SeriesOf<QScatterSeries>(0)[0]->count(), 10);
        // The heading repeats the inputs the job ran with, so it also shows that the results
        // belong to this job.
        QTreeWidgetItem* sets = Block(kAccuracy + QStringLiteral("：前回のセットシミュレーション（"
                                                                 "40％／3先／10000試合）"));
        QVERIFY(sets);
        QCOMPARE(sets->childCount(), 4);
        QTreeWidgetItem* worlds = Block(kAccuracy + QStringLiteral("：前回のルペリさんへの挑戦"));
        QVERIFY(worlds);
        QCOMPARE(worlds->childCount(), 2);
        // With this seed every simulated rate lies inside its 95 % interval.
        for (QTreeWidgetItem* block : {sets, worlds}) {
            // This holds because of the fixed seed. With free random numbers a correct simulation
            // would still leave a 95 % interval about once in twenty rates.
            for (int c = 0; c < block->childCount(); ++c)
                QVERIFY2(block->child(c)->text(2).endsWith(QStringLiteral("／区間内")),
                         qPrintable(block->child(c)->text(0) + block->child(c)->text(2)));
        }
        // The sweep's 5 rates x 2 first-to values sit on the match-win chart.
        QList<QScatterSeries*> sweep = SeriesOf<QScatterSeries>(0);
        // The points are in order of rate, two for each: the first lies at 30 and the tenth at 70.
        QCOMPARE(sweep[0]->at(0).x(), 30.0);
        QCOMPARE(sweep[0]->at(9).x(), 70.0);
        // The challenger's weekly shares end at its last week with the share of worlds won.
        QList<QScatterSeries*> weekly = SeriesOf<QScatterSeries>(1);
        QCOMPARE(weekly.size(), 1);
        QVERIFY(weekly[0]->count() >= 2);
        QVERIFY(weekly[0]->at(weekly[0]->count() - 1).x() <= 20.0);
        for (const QPointF& point : weekly[0]->points())
            QVERIFY(point.y() >= 0 && point.y() <= 100);
        // Folding the first three blocks moves those below them up into the picture.
        for (int i = 0; i < 3; ++i)
            Tree().topLevelItem(i)->setExpanded(false);
        SaveScreenshot(*window, QStringLiteral("exact-page-after-jobs"));
    }

    void aRateFarFromTheExactValueIsFlaggedOutside() {
        window->SelectTab(2);
        // One-game matches at 50 %: 1000 matches, of which won is the count.
        const struct {
            // With 1000 matches at 50 % the standard error is about 1.6 points and a 95 % interval
            // reaches about 3.1 to each side. 510 wins are 1 point off and inside; 600 and 440 are
            // 10 and 6 points off and outside.
            uint64_t won;
            QString verdict;
        } cases[] = {{510, "区間内"}, {600, "区間外"}, {440, "区間外"}};
        for (const auto& c : cases) {
            LastRunResults results;
            SetRunCounts run;
            // The simulation page still holds its default of 33 %, so 51 % can only count as
            // inside if it is judged by the rate the run itself was made with.
            run.winRate = 50;
            run.firstTo = 1;
            // In a match to one game the winner takes it 1-0, so games, matches and sweeps have
            // the same count.
            run.gamesWon = run.matchesWon = run.sweepsWon = c.won;
            run.gamesLost = run.matchesLost = run.sweepsLost = 1000 - c.won;
            results.setRun = run;
            // The counts are handed to the page directly, without a job, so each verdict rests on
            // exact numbers.
            Page().ShowLastRun(results);
            Page().Refresh();
            QVERIFY(UpToDate());
            // The block is looked up again after every refresh, as an item from before may no
            // longer exist.
            QTreeWidgetItem* block = Block(kAccuracy);
            QVERIFY(block);
            // The row is taken by its position below, so its label is checked first.
            QCOMPARE(block->child(1)->text(0), QStringLiteral("1試合ごとの勝率"));
            QVERIFY2(block->child(1)->text(2).endsWith(c.verdict),
                     qPrintable(block->child(1)->text(1) + block->child(1)->text(2)));
        }
    }

    void theThreeChartsAreSavedAsPng() {
        window->SelectTab(0);
        MakeJobsSmallAndRepeatable();
        RunOnSim(1021);
        RunOnSim(1010);
        window->SelectTab(2);
        // The simulated points arrive a little after the jobs end; without these waits a chart
        // could be saved before it has them.
        QTRY_COMPARE(SeriesOf<QScatterSeries>(0).size(), 1);
        QTRY_COMPARE(SeriesOf<QScatterSeries>(1).size(), 1);
        const QString folder = QDir(ScreenshotFolder()).filePath(QStringLiteral("exact-charts"));
        QDir().mkpath(folder);
        QString suggested;
        QString answer;
        // The hook stands in for the file dialog. It reads `answer` by reference, so the test
        // changes what the next dialog returns by assigning to it.
        SetPngDialogHook([&](const QString&, const QString& offered) {
            suggested = offered;
            return answer;
        });
        auto* choice = Control<QComboBox>(Page(), 1501);
        const QString names[] = {"match-win", "challenger-weeks", "final-scores.png"};
        for (int i = 0; i < 3; ++i) {
            choice->setCurrentIndex(i);
            answer = QDir(folder).filePath(names[i]);
            QTest::mouseClick(Control<QPushButton>(Page(), 1502), Qt::LeftButton);
            // The first two names have no extension and the file must get .png added. The third
            // has one and must not get a second.
            const QString path = names[i].endsWith(QStringLiteral(".png"))
                                     ? answer
                                     : answer + QStringLiteral(".png");
            QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            // The picture has the size of the chart's view, also for charts that were not selected
            // when the page was opened.
            QCOMPARE(image.size(), Page().GetChartView(i).size());
            qInfo("chart saved: %s", qPrintable(QFileInfo(path).absoluteFilePath()));
        }
        // The dialog opens in the folder of the last save; a cancel writes nothing.
        QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(folder).absoluteFilePath());
        answer.clear();
        // SaveShownChart gives -1 when no file was written, 0 when it was saved at once and 1 when
        // the save waits for values still being computed. An empty path stands for a cancelled
        // dialog; a folder that does not exist ends the same way.
        QCOMPARE(Page().SaveShownChart(), -1);
        answer = QStringLiteral("/no such folder/chart.png");
        QCOMPARE(Page().SaveShownChart(), -1);
    }

    void longMatchesAndBillionsOfWeeksDrawFewPoints() {
        window->SelectTab(2);
        Type(1282, QStringLiteral("1000"));
        Type(1051, QStringLiteral("49.5"));
        Type(1162, QStringLiteral("999999999"));
        Type(1206, QStringLiteral("999999999"));
        Type(1212, QStringLiteral("5,10,15,20,30,50,100,500,1000"));
        QElapsedTimer clock;
        clock.start();
        Page().Refresh();
        QVERIFY(UpToDate());
        // The time is only reported and has no limit of its own, so a slow machine fails only if
        // UpToDate runs out of time.
        qInfo("refresh at N = 1000, K = W = 999999999: %lld ms", clock.elapsed());
        // With 999999999 weeks a point for each week could not be drawn, so a curve must be
        // thinned to 400 points at most.
        for (int chart = 0; chart < 3; ++chart) {
            for (QAbstractSeries* series : Chart(chart)->series()) {
                if (auto* line = qobject_cast<QLineSeries*>(series))
                    QVERIFY2(line->count() <= 400, qPrintable(line->name()));
            }
        }
        QCOMPARE(CurveNames(0).size(), 9);
        // A match to 1000 has 2000 possible final scores, 1000 for each winner, so the list has to
        // leave scores out and stay within 1001 rows.
        QVERIFY(Block(QStringLiteral("理論値：1試合の最終スコアの分布"))->childCount() <= 1001);
        for (int chart : {1, 2}) {
            Control<QComboBox>(Page(), 1501)->setCurrentIndex(chart);
            SaveScreenshot(*window, QStringLiteral("exact-page-long-match-%1").arg(chart));
        }
    }

    void aBillionGameMatchShowsItsValuesWithTheLikeliestScores() {
        window->SelectTab(2);
        Type(1282, QStringLiteral("999999999"));
        // The values are out of order on purpose: the curves must keep the order in which they
        // were typed, as the last check shows.
        Type(1212, QStringLiteral("5,20000,10000"));
        QElapsedTimer clock;
        clock.start();
        Page().Refresh();
        QVERIFY(UpToDate());
        qInfo("refresh at N = 999999999: %lld ms", clock.elapsed());
        QVERIFY(Block(QStringLiteral("理論値：1本の勝率は33％（乱数では10814/32768＝")));
        QTreeWidgetItem* scores = Block(QStringLiteral("理論値：1試合の最終スコアの分布"));
        QVERIFY(scores);
        // 500 scores and one closing row, at index 500, that tells how many others were left out.
        QCOMPARE(scores->childCount(), 501);
        QVERIFY(scores->child(500)->text(0).startsWith(
            QStringLiteral("（確率の高い500通りだけを表示、ほかの")));
        QCOMPARE(CurveNames(0), QStringList({"5本先取", "20000本先取", "10000本先取"}));
    }

    // A match of a billion games takes most of a second: the window serves its events meanwhile,
    // the values shown stay until the new ones are there, and a chart asked for in between is
    // saved once it shows them.
    void aLongMatchIsComputedWhileTheWindowGoesOn() {
        ShowPage();
        const QString atTen = Value(QStringLiteral("1試合ごとの勝率"));
        const QString path = QDir(home->Path()).filePath(QStringLiteral("scores.png"));
        int dialogs = 0;
        SetPngDialogHook([&](const QString&, const QString&) {
            ++dialogs;
            return path;
        });
        Control<QComboBox>(Page(), 1501)->setCurrentIndex(2);
        Type(1282, QStringLiteral("999999999"));
        // No event has been served since the text changed, so the chart still shows the old match.
        // The save is therefore put off, which the result 1 reports.
        QCOMPARE(Page().SaveShownChart(), 1);
        bool servedWhileComputing = false;
        // The timer fires only when the event loop runs. It notes whether the page was still
        // computing at that moment, which would be impossible if the computation blocked this
        // thread.
        QTimer::singleShot(0, this, [&] { servedWhileComputing = !Page().IsUpToDate(); });
        QTRY_VERIFY(servedWhileComputing);
        // These two checks run while the long match is still being computed: the old value stays
        // in place and no dialog has opened early.
        QCOMPARE(Value(QStringLiteral("1試合ごとの勝率")), atTen);
        QCOMPARE(dialogs, 0);
        // The macro's usual limit of five seconds could be too short for this match on a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(Page().IsUpToDate(), 60000);
        QVERIFY(Value(QStringLiteral("1試合ごとの勝率")) != atTen);
        QVERIFY(Chart(2)->title().contains(QStringLiteral("999999999本取れば勝ち")));
        // The save that was put off opens its dialog exactly once, after the chart has its new
        // title.
        QCOMPARE(dialogs, 1);
        QVERIFY(!QImage(path).isNull());
    }

    void chartChoiceAndPngFolderAreKeptInTheSettings() {
        const QString folder = QDir(home->Path()).filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        QString suggested;
        SetPngDialogHook([&](const QString&, const QString& offered) {
            suggested = offered;
            return QDir(folder).filePath(QStringLiteral("chart.png"));
        });
        ShowPage();
        Control<QComboBox>(Page(), 1501)->setCurrentIndex(2);
        QCOMPARE(Page().SaveShownChart(), 0);
        QVERIFY(window->close());
        window.reset();
        // The settings are read after the window has been closed and destroyed, so whatever it
        // writes on its way out is in the file.
        const QString ini = home->ReadIni();
        QVERIFY2(ini.contains(QStringLiteral("[ExactValues]")), qPrintable(ini));
        QVERIFY(ini.contains(QStringLiteral("Chart=2")));
        QVERIFY(ini.contains(QStringLiteral("Tab=2")));

        window = std::make_unique<CDlgBase>();
        window->show();
        QCOMPARE(window->GetSelectedTab(), 2);
        QCOMPARE(Control<QComboBox>(Page(), 1501)->currentIndex(), 2);
        // The chart must be current before saving; otherwise the save would be put off and give 1
        // instead of 0.
        QVERIFY(UpToDate());
        QCOMPARE(Page().SaveShownChart(), 0);
        // This window has not saved anything before, so the folder it offers can only come from
        // the settings. The file name follows from the chart, here the one at index 2.
        QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(folder).absoluteFilePath());
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("final-scores.png"));
        // The old window has to go before the file is written, or its own settings could replace
        // these.
        window.reset();

        // A stored chart that does not exist shows the first.
        home->WriteIni("[Window]\nTab=2\n[ExactValues]\nChart=7\n");
        window = std::make_unique<CDlgBase>();
        // There are three charts, at 0 to 2, so the stored 7 falls back to 0 instead of leaving
        // the box without a choice.
        QCOMPARE(Control<QComboBox>(Page(), 1501)->currentIndex(), 0);
    }

    void keysFollowTheWindowRules() {
        int dialogs = 0;
        // The hook counts the dialogs and answers with an empty path, so a key that wrongly
        // pressed the button would be noticed without writing a file.
        SetPngDialogHook([&](const QString&, const QString&) {
            ++dialogs;
            return QString();
        });
        ShowPage();
        auto* save = Control<QPushButton>(Page(), 1502);
        save->setFocus();
        // Each key goes to a button and to the tree, as both could react to it: Return could press
        // the button, and Escape could close the window.
        for (QWidget* target : {static_cast<QWidget*>(save), static_cast<QWidget*>(&Tree())}) {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(target, key);
        }
        QVERIFY(window->isVisible());
        QCOMPARE(dialogs, 0);
        QTest::keyClick(&Tree(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(window->GetSelectedTab(), 3);
        // The key is sent straight to an edit on another page, where Ctrl+Left would normally move
        // the cursor by a word. The window must take it first and go from tab 3 to tab 2.
        QTest::keyClick(Control<QLineEdit>(Sim(), 1051), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(window->GetSelectedTab(), 2);
        QTest::keyClick(save, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(window->GetSelectedTab(), 1);
    }
};

QTEST_MAIN(ExactPageTest)
#include "ExactPageTest.moc"
