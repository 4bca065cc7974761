// The tally page in the real window: its controls and defaults, the settings round trip, the
// minimum-games reader, the output-folder rule, a tally started with its button, the pattern
// histories and the message box of a pattern that does not compile.
#include "app/pages/tally/CDlgWC.h"
#include "app/widgets/CEditString.h"
#include "app/widgets/FolderPicker.h"
#include "app/widgets/QtModalMessage.h"
#include "app/window/CDlgBase.h"
#include "jobs/JobSnapshot.h"
#include "support/AppTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

// Drives the tally page inside a real CDlgBase window and checks three things: what the controls
// show, what TakeSnapshot hands to a job, and what is left on disk. Before each test, init makes a
// new program folder and opens the window on the page; cleanup drops the hooks, then the window,
// then the folder. Controls are looked up by number on whichever window is open, so no widget
// pointer may be kept across ReopenWindow. Settings and histories are saved when the window is
// destroyed, so a test has to reset it before it reads a history file or checks that a value
// lasts.
const QString kUpperHistory = QStringLiteral("プレイヤー名のリスト（上）.txt");
const QString kLowerHistory = QStringLiteral("プレイヤー名のリスト（下）.txt");

// A history file as the page writes it: UTF-16 LE with its mark, CR LF after every line.
QByteArray HistoryBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    // The length is given because these are raw bytes, not text: FF FE is the mark that announces
    // little-endian UTF-16.
    QByteArray bytes("\xFF\xFE", 2);
    // utf16() gives the units in the host's byte order, which agrees with the mark on a
    // little-endian machine. Each unit is two bytes: the single line "B" becomes three units with
    // its CR LF, so 6 bytes follow the mark and the file has 8.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// Lists the rows of the drop-down only. Text that was typed into an editable box but never added
// as a row does not appear, so such a box gives an empty list.
QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

} // namespace

// Qt Test runs the private slots one by one, with init and cleanup around each; the helpers above
// that section are not slots and so are not taken for tests.
class TallyPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    // Declared after home, so it is destroyed first even without cleanup: closing the window
    // writes into the folder, which must still exist then.
    std::unique_ptr<CDlgBase> window;

    // The reference is good only until the window is reset, which is why the helpers fetch the
    // page afresh on each call.
    CDlgWC& Page() { return window->GetTallyPage(); }
    QLineEdit* Edit(int id) { return Control<QLineEdit>(Page(), id); }
    QComboBox* Combo(int id) { return Control<QComboBox>(Page(), id); }
    QCheckBox* Check(int id) { return Control<QCheckBox>(Page(), id); }
    // Looks the control up as QAbstractButton, so the same helper serves push buttons and check
    // boxes. The click is sent to the button itself; whether another widget covers it is not
    // examined here.
    void Click(int id) { QTest::mouseClick(Control<QAbstractButton>(Page(), id), Qt::LeftButton); }
    QString HomeFile(const QString& name) const { return QDir(home->Path()).filePath(name); }

    void OpenWindow() {
        window = std::make_unique<CDlgBase>();
        window->show();
        // QVERIFY returns from this helper only: if the window does not appear, the failure is
        // recorded and the tally tab is left unselected.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->SelectTab(1);
    }
    void ReopenWindow() {
        // The old window must be gone before the new one is built. Assigning a new window straight
        // away would construct it, and let it load the settings, while the old one had not yet
        // saved them.
        window.reset();
        OpenWindow();
    }
    QString ReadHistory(const QString& name) const {
        QFile file(HomeFile(name));
        // The marker keeps a file that was never written apart from one that exists but is empty,
        // which would read as an empty string.
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<missing>");
        // Drops the two bytes of the mark without looking at them. "SOLBA" and its CR LF take 16
        // bytes with the mark, so 14 remain and are read as 7 units.
        QByteArray bytes = file.readAll().mid(2);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                  bytes.size() / 2);
    }
    // A tally of the folder replays/ under the program folder into out/, counting every match.
    void PrepareTally() {
        Edit(1030)->setText(HomeFile(QStringLiteral("replays")));
        Edit(1188)->setText(HomeFile(QStringLiteral("out")));
        // The box starts at 5, which would leave short matches out of the count.
        Edit(1401)->setText(QStringLiteral("1"));
        // Needed because the tests also put replays in folders below replays/, and the box starts
        // unticked.
        Check(1384)->setChecked(true);
    }

private slots:
    void init() {
        // The folder comes first, since the window reads its settings and histories from it while
        // it opens.
        home = std::make_unique<TempProgramFolder>();
        OpenWindow();
    }

    void cleanup() {
        // The hooks installed by the tests capture local variables by reference. Those are gone by
        // now, so the hooks are removed before anything else happens.
        SetModalMessageHook(nullptr);
        SetFolderDialogHook(nullptr);
        window.reset();
        home.reset();
    }

    void firstStartShowsEveryControlWithItsTextAndDefault() {
        const struct {
            int id;
            QString text;
        } texts[] = {
            {1383, QStringLiteral("...")},
            {1391, QStringLiteral("...")},
            {1384, QStringLiteral("サブフォルダも探す")},
            {1385, QStringLiteral("同名ファイルが存在する場合に上書きする")},
            {1386, QStringLiteral("場所は(1)と同じフォルダにする")},
            {1395, QStringLiteral("有効")},
            {1397, QStringLiteral("有効")},
            {1394, QStringLiteral("処理を開始する")},
            {1393, QStringLiteral("中止する")},
        };
        // A mismatch ends the test at once, so only the first wrong text is reported.
        for (const auto& t : texts)
            QCOMPARE(Control<QAbstractButton>(Page(), t.id)->text(), t.text);
        const struct {
            int id;
            QString text;
        } labels[] = {
            {1319, QStringLiteral(".csv")},
            {1320, QStringLiteral("が")},
            {1321, QStringLiteral("に一致")},
            {1322, QStringLiteral("が")},
            {1323, QStringLiteral("に一致")},
            {1288, QStringLiteral("本以上の対戦のみ有効で")},
            {1289, QStringLiteral("※複数指定なら SOLBA|VENTE 、部分的に不定なら F(O-|O*)RU "
                                  "といった感じで")},
        };
        for (const auto& l : labels)
            QCOMPARE(Control<QLabel>(Page(), l.id)->text(), l.text);
        QCOMPARE(Edit(1030)->text(), QString());
        QCOMPARE(Edit(1188)->text(), QString());
        QCOMPARE(Edit(1399)->text(), QStringLiteral("Marel"));
        QCOMPARE(Edit(1401)->text(), QStringLiteral("5"));
        // The mask strips the vertical part of the alignment, which would otherwise make the
        // comparison fail even for a box that is aligned right.
        QCOMPARE(Edit(1401)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        for (int id : {1384, 1385, 1386, 1395, 1397})
            QVERIFY(!Check(id)->isChecked());
        const QStringList fields = {QStringLiteral("1P側の名前"), QStringLiteral("2P側の名前"),
                                    QStringLiteral("1P・2Pどちらかの名前")};
        QCOMPARE(Items(*Combo(1396)), fields);
        QCOMPARE(Items(*Combo(1398)), fields);
        // The two filters start on different sides: the upper on row 0, the 1P name, and the lower
        // on row 1, the 2P name.
        QCOMPARE(Combo(1396)->currentIndex(), 0);
        QCOMPARE(Combo(1398)->currentIndex(), 1);
        QVERIFY(Combo(1400)->isEditable() && Combo(1282)->isEditable());
        // A new program folder has no history file, so there is nothing to offer yet.
        QCOMPARE(Combo(1400)->count(), 0);
        // Only the two folder boxes take dropped files.
        QVERIFY(Edit(1030)->acceptDrops());
        QVERIFY(Edit(1188)->acceptDrops());
        QVERIFY(!Edit(1399)->acceptDrops());
        QVERIFY(!Edit(1401)->acceptDrops());
        SaveScreenshot(*window, QStringLiteral("tally-page-defaults"));
    }

    // Each value set here differs from its default, so a setting that was not stored shows up as a
    // default after the reopening. 1386 is left out of the ticked boxes to check that an unticked
    // one stays so.
    void settingsSurviveAClose() {
        Edit(1030)->setText(QStringLiteral("replays/2026"));
        Edit(1188)->setText(QStringLiteral("sheets"));
        Edit(1399)->setText(QStringLiteral("週間"));
        Edit(1401)->setText(QStringLiteral("12"));
        for (int id : {1384, 1385, 1395, 1397})
            Check(id)->setChecked(true);
        Combo(1396)->setCurrentIndex(2);
        Combo(1398)->setCurrentIndex(0);
        // setEditText changes the text without adding a row, so the pattern has to come back as a
        // setting and not by way of the history.
        Combo(1400)->setEditText(QStringLiteral("SOLBA|VENTE"));
        Combo(1282)->setEditText(QStringLiteral("F(O-|O*)RU"));
        ReopenWindow();
        QCOMPARE(Edit(1030)->text(), QStringLiteral("replays/2026"));
        QCOMPARE(Edit(1188)->text(), QStringLiteral("sheets"));
        QCOMPARE(Edit(1399)->text(), QStringLiteral("週間"));
        QCOMPARE(Edit(1401)->text(), QStringLiteral("12"));
        for (int id : {1384, 1385, 1395, 1397})
            QVERIFY(Check(id)->isChecked());
        QVERIFY(!Check(1386)->isChecked());
        QCOMPARE(Combo(1396)->currentIndex(), 2);
        QCOMPARE(Combo(1398)->currentIndex(), 0);
        QCOMPARE(Combo(1400)->currentText(), QStringLiteral("SOLBA|VENTE"));
        QCOMPARE(Combo(1282)->currentText(), QStringLiteral("F(O-|O*)RU"));

        JobSnapshot snapshot;
        // The same values are read once more through the snapshot, which is what a job gets
        // instead of the widgets.
        Page().TakeSnapshot(snapshot);
        QCOMPARE(snapshot.tallyFolder, std::u16string(u"replays/2026"));
        QCOMPARE(snapshot.tallyOutputFolder, std::u16string(u"sheets"));
        QCOMPARE(snapshot.tallyOutputName, std::u16string(u"週間"));
        QCOMPARE(snapshot.minGames, 12);
        // 1384 and 1385 are ticked and 1386 is not: 1 + 1 + 0 = 2.
        QCOMPARE(snapshot.includeSubfolders + snapshot.overwrite + snapshot.outputBesideReplays, 2);
        QCOMPARE(snapshot.upperFilterEnabled + snapshot.lowerFilterEnabled, 2);
        QCOMPARE(snapshot.upperFilterField, 2);
        QCOMPARE(snapshot.lowerFilterField, 0);
        QCOMPARE(snapshot.upperPattern, std::u16string(u"SOLBA|VENTE"));
        QCOMPARE(snapshot.lowerPattern, std::u16string(u"F(O-|O*)RU"));
    }

    // The text is cut at the first character that is no digit, so "2.5" gives 2, and anything
    // without a usable number or below 1 gives 1. Length counts as well as value: nine digits are
    // read as they stand, but ten give the maximum, so "0000000012" becomes 999999999 and not 12.
    void minimumGamesAreCorrectedInTheBox() {
        const struct {
            QString typed;
            int value;
        } cases[] = {
            {QStringLiteral("0"), 1},
            {QStringLiteral("-3"), 1},
            {QStringLiteral("2.5"), 2},
            {QStringLiteral("1234567890"), 999999999},
            {QStringLiteral("999999999"), 999999999},
            {QString(), 1},
            {QStringLiteral("abc"), 1},
            {QStringLiteral("0000000012"), 999999999},
        };
        for (const auto& c : cases) {
            // setText gets past the filtering of typed keys, so letters and signs reach the reader
            // as well.
            Edit(1401)->setText(c.typed);
            JobSnapshot snapshot;
            // Taking the snapshot is what corrects the box: the value used is written back, and
            // the box is compared only after this call.
            Page().TakeSnapshot(snapshot);
            QVERIFY2(snapshot.minGames == c.value, qPrintable(c.typed));
            QCOMPARE(Edit(1401)->text(), QString::number(c.value));
        }
    }

    void besideTheReplaysDisablesTheOutputFolderBox() {
        Click(1386);
        QVERIFY(!Edit(1188)->isEnabled());
        // The button beside the box stays usable while the box is disabled.
        QVERIFY(Control<QPushButton>(Page(), 1391)->isEnabled());
        Click(1386);
        QVERIFY(Edit(1188)->isEnabled());
        // The third click leaves the option ticked, so the reopened window has to disable the box
        // from the loaded setting, with no click to trigger it.
        Click(1386);
        ReopenWindow();
        QVERIFY(Check(1386)->isChecked());
        QVERIFY(!Edit(1188)->isEnabled());
    }

    void eachFolderButtonFillsItsBox() {
        const struct { int button, edit; } cases[] = {{1383, 1030}, {1391, 1188}};
        for (const auto& c : cases) {
            QStringList titles;
            // Answers in place of the folder dialog. It holds references to titles and c of this
            // round, so it is installed anew for each button. The button's number in the path
            // shows which button filled which box: 1383 answers /elsewhere/1383.
            SetFolderDialogHook([&](const QString& title, const QString&) {
                titles << title;
                return QStringLiteral("/elsewhere/") + QString::number(c.button);
            });
            Click(c.button);
            // One entry means that the dialog was asked for exactly once, and with an empty title.
            QCOMPARE(titles, QStringList{QString()});
            // Only the number is looked for, because the page may write the picked path in another
            // form.
            QVERIFY2(Edit(c.edit)->text().contains(QString::number(c.button)),
                     qPrintable(Edit(c.edit)->text()));
        }
    }

    // In a Qt dialog Return presses the default button and Escape closes the dialog. Here neither
    // may happen while a text box has the focus: no job, no closing, no line in the log.
    void enterInABoxNeitherStartsNorCloses() {
        for (int id : {1030, 1399, 1401}) {
            Edit(id)->setFocus();
            QTest::keyClick(Edit(id), Qt::Key_Return);
            QTest::keyClick(Edit(id), Qt::Key_Escape);
        }
        QVERIFY(!window->IsBusy());
        QVERIFY(window->isVisible());
        QVERIFY(LogText(Page()).isEmpty());
    }

    void theStartButtonTalliesIntoThePageLog() {
        WriteFile(HomeFile(QStringLiteral("replays/a.prd")), ReplayBytes("ABC", 3, "XY", 1));
        WriteFile(HomeFile(QStringLiteral("replays/sub/b.prd")), ReplayBytes("ABC", 0, "XY", 3));
        PrepareTally();
        Click(1394);
        QVERIFY(WaitForJobEnd(*window));
        // The last lines may reach the log after the job has ended, so this polls while events are
        // served instead of looking once.
        QTRY_VERIFY(LogText(Page()).contains(QStringLiteral("おわったよー！")));
        QVERIFY(LogText(Page()).contains(QStringLiteral("を保存したよー！")));
        // The name is the default of box 1399 with .csv added. The test does not create out/, so
        // the tally has to.
        QVERIFY(QFile::exists(HomeFile(QStringLiteral("out/Marel.csv"))));
        SaveScreenshot(*window, QStringLiteral("tally-page-after-tally"));
    }

    void aBadPatternShowsTheBoxOncePerReplayThatReachesIt() {
        // The names decide the course of this test. The first replay has B, which the lower
        // pattern A rejects; the other two have A. The expected count holds only if the replay
        // directly in replays/ is visited before those in the subfolders.
        WriteFile(HomeFile(QStringLiteral("replays/1.prd")), ReplayBytes("B", 3, "X", 0));
        WriteFile(HomeFile(QStringLiteral("replays/sub/2.prd")), ReplayBytes("A", 3, "X", 0));
        WriteFile(HomeFile(QStringLiteral("replays/sub/3/3.prd")), ReplayBytes("A", 3, "X", 0));
        PrepareTally();
        QStringList shown;
        bool onGuiThread = true;
        SetModalMessageHook([&](const QString& text) {
            shown << text;
            // Accumulated with &&, so a single call from another thread is enough to fail the
            // later check.
            onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
        });
        Check(1395)->setChecked(true);
        Combo(1400)->setEditText(QStringLiteral("(AB"));
        Check(1397)->setChecked(true);
        // The lower filter starts on the 2P name; row 0 makes it test the 1P name, the one that is
        // B or A here.
        Combo(1398)->setCurrentIndex(0);
        Combo(1282)->setEditText(QStringLiteral("A"));
        Click(1394);
        QVERIFY(WaitForJobEnd(*window));
        QTRY_VERIFY(LogText(Page()).contains(QStringLiteral("おわったよー！")));
        // The first replay is skipped by the lower filter and so compiles the pattern too.
        QCOMPARE(shown.size(), 2);
        QVERIFY(onGuiThread);
        // Heading, pattern and reason stand on lines of their own. The size was checked above, so
        // index 1 exists.
        QCOMPARE(shown[1],
                 QStringLiteral("正規表現の処理に失敗しました\n(AB\n() の対応が怪しいです"));
        QVERIFY(LogText(Page()).contains(
            QStringLiteral("正規表現の書き方が当ツールと合わなかったみたいかなー！")));
        QVERIFY(!QFile::exists(HomeFile(QStringLiteral("out/Marel.csv"))));
    }

    void startingRemembersTheEnabledFiltersPatternsOnce() {
        Check(1395)->setChecked(true);
        Combo(1400)->setEditText(QStringLiteral("SOLBA"));
        Combo(1282)->setEditText(QStringLiteral("VENTE")); // filter disabled
        // The folder does not exist, so no replay is read: the pattern is remembered because of
        // the start itself, not because of a result.
        Edit(1030)->setText(HomeFile(QStringLiteral("missing")));
        // The second start with the same pattern must not add a second row.
        for (int run = 0; run < 2; ++run) {
            Click(1394);
            QVERIFY(WaitForJobEnd(*window));
        }
        QCOMPARE(Items(*Combo(1400)), QStringList{QStringLiteral("SOLBA")});
        QCOMPARE(Combo(1282)->count(), 0);
        window.reset();
        QCOMPARE(ReadHistory(kUpperHistory), QStringLiteral("SOLBA\r\n"));
        // An empty history leads to no file at all, rather than to an empty one.
        QCOMPARE(ReadHistory(kLowerHistory), QStringLiteral("<missing>"));
    }

    void aHistoryItemIsSavedWithAtMost255Characters() {
        // The window opened by init has already loaded its histories, so it is closed before the
        // file is written and a new one reads it.
        window.reset();
        WriteFile(HomeFile(kUpperHistory), HistoryBytes({QString(300, u'n')}));
        OpenWindow();
        // Loading keeps the whole line; the cut to 255 happens only when the history is saved.
        QCOMPARE(Combo(1400)->itemText(0).size(), 300);
        window.reset();
        QCOMPARE(ReadHistory(kUpperHistory), QString(255, u'n') + QStringLiteral("\r\n"));
    }

    void historiesLoadEveryLineAndSaveEachItemOnce() {
        window.reset();
        // Traced through: B, blank, A, B, blank, C loads as B, A, B, C, since blanks are dropped
        // but repeats are kept. Saving writes B, A, C: each item once, at the place where it first
        // occurred.
        WriteFile(HomeFile(kUpperHistory),
                  HistoryBytes({QStringLiteral("B"), QString(), QStringLiteral("A"),
                                QStringLiteral("B"), QString(), QStringLiteral("C")}));
        WriteFile(HomeFile(kLowerHistory), HistoryBytes({QString(), QString()}));
        OpenWindow();
        QCOMPARE(Items(*Combo(1400)), (QStringList{QStringLiteral("B"), QStringLiteral("A"),
                                                   QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(Combo(1282)->count(), 0);
        QCOMPARE(Combo(1400)->currentText(), QString()); // the edit text is a setting
        window.reset();
        QCOMPARE(ReadHistory(kUpperHistory), QStringLiteral("B\r\nA\r\nC\r\n"));
        // Nothing to keep: the old file is left as it was.
        QCOMPARE(ReadHistory(kLowerHistory), QStringLiteral("\r\n\r\n"));
    }
};

QTEST_MAIN(TallyPageTest)
#include "TallyPageTest.moc"
