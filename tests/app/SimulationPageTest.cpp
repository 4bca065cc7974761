// The simulation page in the real window: defaults, the value readers at a job start, the three
// start buttons, abort, refusal while busy, the keyboard rules, the folder button and closing
// while a job runs.
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/widgets/FolderPicker.h"
#include "app/window/CDlgBase.h"
#include "platform/Processors.h"
#include "support/AppTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Logged by both 1015 and 1021, while 1010 has its own pair of lines. Tests search for these to
// tell when a job has begun and ended.
const QString kStart = QStringLiteral("∩（＞ヮ＜）q＜はじめるよー！");
const QString kFinish = QStringLiteral("∩（＞ヮ＜）q＜おわったよー！");

} // namespace

// Every slot gets a shown window over an empty program folder, made in init and torn down in
// cleanup. The slots drive it through control ids and read the results from the controls, the page
// log, the job record and the settings file.
class SimulationPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    // Declared after home, so it is also destroyed before it and never outlives its folder.
    std::unique_ptr<CDlgBase> window;

    CDlgDD& Page() { return window->GetSimulationPage(); }
    QLineEdit* Edit(int id) { return Control<QLineEdit>(Page(), id); }
    QComboBox* Combo(int id) { return Control<QComboBox>(Page(), id); }
    // Sends a mouse click to the button instead of calling its handler, so tests select tab 0
    // first to bring the page into view.
    void Click(int id) { QTest::mouseClick(Control<QPushButton>(Page(), id), Qt::LeftButton); }
    // Reads a line edit if the id names one, otherwise the current text of a combo box.
    QString Text(int id) {
        if (auto* edit = FindControlOfKind<QLineEdit>(Page(), id))
            return edit->text();
        return Combo(id)->currentText();
    }
    void Type(int id, const QString& text) {
        if (auto* edit = FindControlOfKind<QLineEdit>(Page(), id))
            edit->setText(text);
        else
            Combo(id)->setEditText(text);
    }
    // One worker, a handful of short matches: a job that ends at once.
    void MakeJobsShort() {
        // Unchecking 1020 brings the job down to one thread, as the job record confirms later. The
        // number boxes below then shrink the work, for example 1043 from its default 100000 to 5.
        // Control 1051 is left alone, so a value typed there earlier stays.
        Control<QCheckBox>(Page(), 1020)->setChecked(false);
        Type(1050, QStringLiteral("2"));
        Type(1040, QStringLiteral("3"));
        Type(1282, QStringLiteral("3"));
        Type(1043, QStringLiteral("5"));
        Type(1206, QStringLiteral("2"));
        Type(1212, QStringLiteral("3"));
        Type(1052, QStringLiteral("40"));
        Type(1053, QStringLiteral("41"));
    }
    // A set simulation that runs until it is aborted.
    void StartLongJob() {
        // The other boxes keep their current values; the set count of 999999999 alone makes the
        // job long enough to be caught running. The caller has to end it, by abort or by closing
        // the window.
        Control<QCheckBox>(Page(), 1020)->setChecked(false);
        Type(1040, QStringLiteral("999999999"));
        Click(1015);
        // The busy state is expected as soon as the click returns, but the start line reaches the
        // log later, so only the log check retries. A failed QVERIFY leaves just this helper, not
        // the calling test.
        QVERIFY(window->IsBusy());
        QTRY_VERIFY(LogText(Page()).contains(kStart));
    }

private slots:
    void init() {
        home = std::make_unique<TempProgramFolder>();
        window = std::make_unique<CDlgBase>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        // The hook set by the folder test refers to local variables of that test, so it is removed
        // before anything else. The window goes next, while its folder still exists.
        SetFolderDialogHook(nullptr);
        window.reset();
        home.reset();
    }

    // The folder is new and holds no settings file, so everything shown here comes from the
    // built-in defaults.
    void firstStartShowsEveryDefaultAndTheTallyTab() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvane ver1.10"));
        QCOMPARE(window->GetSelectedTab(), 1);
        QVERIFY(window->GetTallyPage().isVisible());
        // Matches the window's rule for 1048: the processor count, or 1 when it is not positive.
        int processors = ProcessorCount() > 0 ? ProcessorCount() : 1;
        const struct {
            int id;
            QString text;
        } defaults[] = {
            {1048, QString::number(processors)},
            {1162, QStringLiteral("7")},
            {1206, QStringLiteral("52")},
            {1043, QStringLiteral("100000")},
            {1050, QStringLiteral("200")},
            {1040, QStringLiteral("1000")},
            {1029, QStringLiteral("100")},
            {1052, QStringLiteral("40")},
            {1053, QStringLiteral("49")},
            {1054, QStringLiteral("1")},
            {1055, QStringLiteral("2")},
            {1216, QString()},
            {1214, QStringLiteral("result")},
            {1215, QStringLiteral("detail")},
            {1212, QStringLiteral("5,10,15,20,30,50,100,500")},
            {1281, QStringLiteral("ケルナ")},
            {1282, QStringLiteral("10")},
            {1051, QStringLiteral("33")},
        };
        for (const auto& d : defaults)
            QVERIFY2(Text(d.id) == d.text, qPrintable(QString::number(d.id) + u' ' + Text(d.id)));
        QVERIFY(Control<QCheckBox>(Page(), 1020)->isChecked());
        for (int id : {1042, 1064, 1063})
            QVERIFY(!Control<QCheckBox>(Page(), id)->isChecked());
        QCOMPARE(Combo(1283)->currentIndex(), 0);
        QCOMPARE(Combo(1283)->currentText(), QStringLiteral("ハンデなし"));
        QCOMPARE(Combo(1281)->count(), 11);
        QCOMPARE(Combo(1281)->itemText(7), QStringLiteral("トルっちゃん"));
        QCOMPARE(Combo(1282)->count(), 11);
        QCOMPARE(Combo(1282)->itemText(10), QStringLiteral("1000"));
        SaveScreenshot(*window, QStringLiteral("tally-page"));
        window->SelectTab(0);
        QVERIFY(Page().isVisible());
        SaveScreenshot(*window, QStringLiteral("simulation-page"));
    }

    // The boxes are rewritten when a job starts, not while typing, so each row types a value,
    // starts a job and then reads the box back.
    void startingAJobClampsAndRewritesTheFields() {
        const struct {
            int id;
            QString typed;
            QString shown;
        } cases[] = {
            {1051, QStringLiteral("150"), QStringLiteral("100")},
            {1051, QStringLiteral("abc"), QStringLiteral("0")},
            {1051, QStringLiteral("33.333"), QStringLiteral("33.33")},
            {1040, QStringLiteral("12345678901"), QStringLiteral("999999999")},
            {1282, QStringLiteral("0"), QStringLiteral("1")},
            {1282, QString(), QStringLiteral("1")},
            {1053, QStringLiteral("250"), QStringLiteral("100")},
            {1052, QStringLiteral("-3"), QStringLiteral("0")},
            {1055, QStringLiteral("7x"), QStringLiteral("7")},
        };
        window->SelectTab(0);
        // MakeJobsShort runs before the row's own value is typed, because it would overwrite boxes
        // such as 1040 or 1282. The abort click matters for rows that make the job long, such as
        // the one capped at 999999999 sets.
        for (const auto& c : cases) {
            MakeJobsShort();
            Type(c.id, c.typed);
            Click(1015);
            Click(1009);
            QVERIFY(WaitForJobEnd(*window));
            QVERIFY2(Text(c.id) == c.shown,
                     qPrintable(c.typed + QStringLiteral(" -> ") + Text(c.id)));
        }
        // The job simulates the clamped value at full precision.
        MakeJobsShort();
        // The box shows 33.33 after the start, yet the job record must keep 33.333. Rounding is
        // for display only and must not reach the simulation.
        Type(1051, QStringLiteral("33.333"));
        Click(1015);
        QVERIFY(WaitForJobEnd(*window));
        QCOMPARE(window->GetJobRecord().values.winRate, 33.333);
        Type(1051, QStringLiteral("150"));
        Click(1015);
        QVERIFY(WaitForJobEnd(*window));
        // Clamping, unlike rounding, does reach the job: 150 becomes 100.0. The values below come
        // from MakeJobsShort: firstTo is the 3 typed into 1282, and the single thread follows from
        // unchecking 1020.
        QCOMPARE(window->GetJobRecord().values.winRate, 100.0);
        QCOMPARE(window->GetJobRecord().values.firstTo, 3);
        QCOMPARE(window->GetJobRecord().threadCount, 1);
    }

    // The three buttons run one after another in the same window, which also shows that a finished
    // job leaves the page ready for the next start.
    void eachStartButtonRunsItsJobIntoThePageLog() {
        const struct {
            int button;
            QString start;
            QString end;
            QString report;
        } jobs[] = {
            {1015, kStart, kFinish, QStringLiteral("1本の勝率は")},
            {1021, kStart, kFinish, QStringLiteral("ルペリさんに挑戦しました")},
            {1010, QStringLiteral("∩（＞ヮ＜）q＜連続処理がんばるよー！"),
             QStringLiteral("∩（＞ヮ＜）q＜連続処理がおわったよー！"),
             QStringLiteral("1本の勝率は")},
        };
        window->SelectTab(0);
        MakeJobsShort();
        for (const auto& job : jobs) {
            // The log keeps the text of earlier jobs. Remembering its length limits the checks to
            // what this job added; otherwise the start line of 1015 would also satisfy the row for
            // 1021.
            qsizetype before = LogText(Page()).size();
            Click(job.button);
            QVERIFY(WaitForJobEnd(*window));
            QString log = LogText(Page()).mid(before);
            QVERIFY2(log.contains(job.start), qPrintable(log));
            QVERIFY2(log.contains(job.end), qPrintable(log));
            QVERIFY2(log.contains(job.report), qPrintable(log));
            QVERIFY(log.indexOf(job.start) < log.indexOf(job.end));
        }
        // The tally page has a log of its own, and jobs started on the simulation page must not
        // write into it.
        QVERIFY(LogText(window->GetTallyPage()).isEmpty());
        SaveScreenshot(*window, QStringLiteral("simulation-page-after-sweep"));
    }

    // An aborted job still runs through its normal ending: the log shows both the abort notice and
    // the usual finish line.
    void abortStopsTheRunningJob() {
        window->SelectTab(0);
        StartLongJob();
        Click(1009);
        QVERIFY(WaitForJobEnd(*window));
        QString log = LogText(Page());
        QVERIFY2(log.contains(QStringLiteral("中止")), qPrintable(log));
        QVERIFY2(log.contains(kFinish), qPrintable(log));
    }

    // Starting while busy splits into two effects: the running job and the typed win rate stay
    // untouched, but the set count is still recalculated because 1042 is checked.
    void aSecondStartWhileBusyIsRefusedButTheFixedTotalIsDerived() {
        window->SelectTab(0);
        StartLongJob();
        Type(1051, QStringLiteral("150"));
        Control<QCheckBox>(Page(), 1042)->setChecked(true);
        Type(1282, QStringLiteral("10"));
        Click(1015);
        Click(1021);
        Click(1010);
        // The single start line comes from StartLongJob; an accepted click on 1015 or 1021 would
        // have added another.
        QCOMPARE(LogText(Page()).count(kStart), 1);
        QCOMPARE(Text(1051), QStringLiteral("150"));   // no snapshot was taken
        // The divisor 10 was typed into 1282 above, and 200 is the default of 1050, which
        // StartLongJob leaves alone.
        QCOMPARE(Text(1040), QStringLiteral("50000")); // 100 M / 10 / 200
        // The box now reads 50000, but the record still holds the count the running job started
        // with.
        QCOMPARE(window->GetJobRecord().values.sets, 999999999);
        Click(1009);
        QVERIFY(WaitForJobEnd(*window));
    }

    // Closing a busy window takes two stages: the first close is refused and asks the job to stop,
    // then the window closes by itself once the job has ended.
    void closingWhileAJobRunsAbortsItAndClosesWhenItHasEnded() {
        window->SelectTab(0);
        StartLongJob();
        Type(1214, QStringLiteral("closed while busy"));
        QVERIFY(!window->close());
        // The wait is raised to 30 seconds from Qt's default of 5, since the job has to wind down
        // before the window can hide.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);
        QVERIFY(!window->IsBusy());
        QVERIFY(LogText(Page()).contains(kFinish));
        // The text was typed after the job started, so the settings must be taken at the close and
        // not at the job start. Spaces are stored as 【半角】.
        QVERIFY(home->ReadIni().contains(QStringLiteral("ES1=closed【半角】while【半角】busy")));
    }

    // In an ordinary Qt dialog Enter presses the default button and Escape closes the dialog. Here
    // both must do nothing, so a stray key can't start a job or lose the window.
    void enterAndEscapeNeitherCloseNorPressButtons() {
        window->SelectTab(0);
        auto* run = Control<QPushButton>(Page(), 1015);
        run->setFocus();
        // Covers the window itself, a focused start button, a line edit and an editable combo box,
        // since each kind of widget handles these keys differently before passing them on.
        QWidget* targets[] = {window.get(), run, Edit(1051), Combo(1282)};
        for (QWidget* target : targets) {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(target, key);
        }
        QVERIFY(window->isVisible());
        QVERIFY(!window->IsBusy());
        QVERIFY(LogText(Page()).isEmpty());
    }

    // A line edit normally uses Ctrl+Right to jump by a word, so the tab switch has to take the
    // key before the focused control does.
    void ctrlArrowsOnAPageSwitchTabs() {
        window->SelectTab(0);
        QTest::keyClick(Edit(1051), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(window->GetSelectedTab(), 1);
        // Keys go where the focus is, as a person's keys do.
        KeyIntoFocus(*window, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(window->GetSelectedTab(), 0);
        // From the first page Ctrl+Left wraps round to the last tab.
        QTest::keyClick(Control<QPushButton>(Page(), 1015), Qt::Key_Left, Qt::ControlModifier);
        // Tabs count from 0, so index 3 is the fourth and last one.
        QCOMPARE(window->GetSelectedTab(), 3);
        window->SelectTab(1);
        QVERIFY(window->GetTallyPage().isVisible());
        QVERIFY(!Page().isVisible());
    }

    void folderButtonWritesTheChosenFolderRelativeToTheProgram() {
        window->SelectTab(0);
        QDir(home->Path()).mkdir(QStringLiteral("sub"));
        QString offeredTitle, offeredStart, answer;
        // Stands in for the folder dialog. It captures by reference, so an answer assigned before
        // each click is returned by that click, and the title and start folder it was offered can
        // be checked afterwards.
        SetFolderDialogHook([&](const QString& title, const QString& initial) {
            offeredTitle = title;
            offeredStart = initial;
            return answer;
        });
        // The dialog starts at the program folder joined with the box text, with a closing slash,
        // even if that folder does not exist. A choice below the program folder is written
        // relative to it, the program folder itself becomes an empty box, an outside folder such
        // as /tmp stays absolute, and an empty answer leaves the box as it was.
        const struct {
            QString box;
            QString answer;
            QString start;
            QString result;
        } cases[] = {
            {QStringLiteral("sub"), home->Path() + QStringLiteral("/sub"),
             home->Path() + QStringLiteral("/sub/"), QStringLiteral("sub")},
            {QStringLiteral("sub"), home->Path(), home->Path() + QStringLiteral("/sub/"),
             QString()},
            {QString(), QStringLiteral("/tmp"), home->Path() + u'/', QStringLiteral("/tmp")},
            {QStringLiteral("no such"), QString(), home->Path() + QStringLiteral("/no such/"),
             QStringLiteral("no such")}, // cancelled
        };
        for (const auto& c : cases) {
            Type(1216, c.box);
            answer = c.answer;
            Click(1218);
            QCOMPARE(offeredStart, c.start);
            QCOMPARE(Text(1216), c.result);
        }
        QCOMPARE(offeredTitle,
                 QStringLiteral("シミュレーション結果のテキストファイルを出力する場所を選びます"));
    }
};

// The tests need real widgets, so the generated main creates a full application object before
// running the slots.
QTEST_MAIN(SimulationPageTest)
#include "SimulationPageTest.moc"
