// The settings file through the real window: every control survives a close and a new start,
// free text keeps its spaces and line breaks, and stored values are read the way the window
// always read them.
#include "app/pages/simulation/CDlgDD.h"
#include "app/window/CDlgBase.h"
#include "platform/Processors.h"
#include "support/AppTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// One row of the round trip: the id of a control, the text typed before the close and the text
// expected after the new start. The last two differ where the window changes the value.
struct TextCase {
    int id;
    QString typed;
    QString restored;
};

// Serves as both the typed and the expected text, so the space after the comma, the CRLF pair, the
// two leading spaces and the trailing space must all come back exactly.
const QString kMultiLine = QStringLiteral("5, 10\r\n  20 ");

// Tries the id as a line edit first and falls back to a combo box, so one table of ids can cover
// both kinds of control.
QString ControlText(const QWidget& page, int id) {
    if (auto* edit = FindControlOfKind<QLineEdit>(page, id))
        return edit->text();
    return Control<QComboBox>(page, id)->currentText();
}

// For a combo box this replaces the edit text without choosing a list item. Qt ignores setEditText
// on a combo box that is not editable, so the ids passed here must name editable ones.
void SetControlText(const QWidget& page, int id, const QString& text) {
    if (auto* edit = FindControlOfKind<QLineEdit>(page, id))
        edit->setText(text);
    else
        Control<QComboBox>(page, id)->setEditText(text);
}

} // namespace

// Qt Test runs init and cleanup around each test slot, so every slot starts with a new program
// folder. Windows opened one after another inside a slot share that folder, which is how a later
// window meets the settings an earlier one stored.
class SettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;

    // QVERIFY returns without a value and cannot be used in this function, so failure is reported
    // as a null pointer. Callers have to check the result before using it.
    std::unique_ptr<CDlgBase> OpenWindow() {
        auto window = std::make_unique<CDlgBase>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

private slots:
    void init() { home = std::make_unique<TempProgramFolder>(); }
    // Runs after the slot has returned and its local windows are destroyed, so the folder outlives
    // every window that writes into it.
    void cleanup() { home.reset(); }

    void everyControlSurvivesACloseAndANewStart() {
        // Three rows come back changed: 12345678901 is capped at 999999999, 250 is capped at 100,
        // and a typed 【半角】 returns as one space because the file uses that mark for a space.
        const TextCase texts[] = {
            {1048, QStringLiteral("3"), QStringLiteral("3")},
            {1162, QStringLiteral("8"), QStringLiteral("8")},
            {1206, QStringLiteral("60"), QStringLiteral("60")},
            {1043, QStringLiteral("2000"), QStringLiteral("2000")},
            {1050, QStringLiteral("150"), QStringLiteral("150")},
            {1040, QStringLiteral("12345678901"), QStringLiteral("999999999")},
            {1029, QStringLiteral("70"), QStringLiteral("70")},
            {1052, QStringLiteral("10"), QStringLiteral("10")},
            {1053, QStringLiteral("250"), QStringLiteral("100")},
            {1054, QStringLiteral("5"), QStringLiteral("5")},
            {1055, QStringLiteral("3"), QStringLiteral("3")},
            {1216, QStringLiteral("out dir"), QStringLiteral("out dir")},
            {1214, QStringLiteral("my result"), QStringLiteral("my result")},
            {1215, QStringLiteral("【半角】"), QStringLiteral(" ")},
            {1212, kMultiLine, kMultiLine},
            {1281, QStringLiteral("新しい 挑戦者"), QStringLiteral("新しい 挑戦者")},
            {1282, QStringLiteral("7"), QStringLiteral("7")},
            {1051, QStringLiteral("45.5 "), QStringLiteral("45.5 ")},
        };
        {
            // The inner block destroys the first window before the second one opens, so the values
            // can't pass between two live windows.
            auto window = OpenWindow();
            QVERIFY(window);
            CDlgDD& page = window->GetSimulationPage();
            for (const TextCase& c : texts)
                SetControlText(page, c.id, c.typed);
            // The boxes, the list and the tab are all set to something other than their
            // first-start state, so a value that was never stored can't pass as restored.
            Control<QCheckBox>(page, 1020)->setChecked(false);
            for (int id : {1042, 1064, 1063})
                Control<QCheckBox>(page, id)->setChecked(true);
            Control<QComboBox>(page, 1283)->setCurrentIndex(2);
            window->SelectTab(0);
            window->move(130, 90);
            QVERIFY(window->close());
        }
        QString ini = home->ReadIni();
        // Each space is stored as 【半角】 and the CRLF pair as a single 【改行】, which keeps the whole
        // text on one line of the file.
        QVERIFY2(ini.contains(QStringLiteral("ES3=5,【半角】10【改行】【半角】【半角】20【半角】")),
                 qPrintable(ini));
        QVERIFY(ini.contains(QStringLiteral("Tab=0")));

        auto window = OpenWindow();
        QVERIFY(window);
        CDlgDD& page = window->GetSimulationPage();
        for (const TextCase& c : texts) {
            QVERIFY2(ControlText(page, c.id) == c.restored,
                     qPrintable(QString::number(c.id) + u' ' + ControlText(page, c.id)));
        }
        QVERIFY(!Control<QCheckBox>(page, 1020)->isChecked());
        for (int id : {1042, 1064, 1063})
            QVERIFY(Control<QCheckBox>(page, id)->isChecked());
        QCOMPARE(Control<QComboBox>(page, 1283)->currentIndex(), 2);
        QCOMPARE(window->GetSelectedTab(), 0);
        QCOMPARE(window->pos(), QPoint(130, 90));
    }

    // The file is written before any window exists, so the window has to cope with unreadable,
    // partly numeric, overlong and off-screen values at its start.
    void storedValuesAreReadAsTheWindowAlwaysReadThem() {
        QByteArray longText(300, 'x');
        home->WriteIni("[Window]\nLeftPos=-5000\nTopPos=40\nTab=0\n"
                       "[DividingDriver]\nEN0=0\nEN1=abc\nEN5=12abc\nCL0=x\nCB0=0\nES1=" +
                       longText + "\n");
        auto window = OpenWindow();
        QVERIFY(window);
        CDlgDD& page = window->GetSimulationPage();
        // The two coordinates are treated separately: -5000 is raised to 0 while 40 is kept.
        QCOMPARE(window->pos(), QPoint(0, 40));
        QCOMPARE(window->GetSelectedTab(), 0);
        // A stored 0 for EN0 shows the processor count, or 1 when the count is not positive.
        int processors = ProcessorCount() > 0 ? ProcessorCount() : 1;
        QCOMPARE(ControlText(page, 1048), QString::number(processors));
        // EN1=abc reads as 0, not as the default 7: a key that is present but not numeric does not
        // fall back to the default. EN5=12abc keeps its leading digits, 12.
        QCOMPARE(ControlText(page, 1162), QStringLiteral("0"));
        QCOMPARE(ControlText(page, 1040), QStringLiteral("12"));
        // Of the 300 characters stored under ES1, the first 255 are kept.
        QCOMPARE(ControlText(page, 1214), QString(255, u'x'));
        QCOMPARE(Control<QComboBox>(page, 1283)->currentIndex(), 0);
        QVERIFY(!Control<QCheckBox>(page, 1020)->isChecked());
    }

    // Index -1 means no selection in a combo box. It is stored as 0, so the next start shows the
    // first item.
    void aListWithNothingSelectedComesBackWithItsFirstItem() {
        {
            auto window = OpenWindow();
            QVERIFY(window);
            Control<QComboBox>(window->GetSimulationPage(), 1283)->setCurrentIndex(-1);
        }
        // close() was not called: leaving the block destroyed the window, and the settings must be
        // in the file by then.
        QVERIFY(home->ReadIni().contains(QStringLiteral("CL0=0")));
        auto window = OpenWindow();
        QVERIFY(window);
        QCOMPARE(Control<QComboBox>(window->GetSimulationPage(), 1283)->currentIndex(), 0);
    }

    void thePositionIsStoredWhenTheWindowMovesAndWhenItCloses() {
        auto window = OpenWindow();
        QVERIFY(window);
        // Opening and showing a window must not create the file by itself; otherwise the checks
        // below would not show that the move wrote it.
        QVERIFY(!QFileInfo::exists(home->IniPath()));
        window->move(50, 60);
        // The write follows the move with a delay, so this check retries while events are
        // processed. Once LeftPos is there, TopPos is expected in the same write.
        QTRY_VERIFY(home->ReadIni().contains(QStringLiteral("LeftPos=50")));
        QVERIFY(home->ReadIni().contains(QStringLiteral("TopPos=60")));
        // Unlike a move, the close stores the origin too.
        window->move(0, 0);
        window->close();
        QVERIFY(home->ReadIni().contains(QStringLiteral("LeftPos=0")));
    }

    // Each write must change only the window's own keys in the current file. A write that rebuilt
    // the file from the window's state would lose CB29.
    void handEditsMadeWhileTheWindowRunsSurviveItsWrites() {
        auto window = OpenWindow();
        QVERIFY(window);
        window->move(40, 30);
        QTRY_VERIFY(home->ReadIni().contains(QStringLiteral("LeftPos=40")));
        // The minimise options can only be set by hand, while the program runs.
        home->WriteIni(home->ReadIni().toUtf8() + "[OptionDialog]\nCB29=1\n");
        window->move(70, 30);
        QTRY_VERIFY(home->ReadIni().contains(QStringLiteral("LeftPos=70")));
        QVERIFY(home->ReadIni().contains(QStringLiteral("CB29=1")));
        // Appends a rival value for a key the window owns. Control 1214 still holds its default,
        // result, and the close must put that back.
        home->WriteIni(home->ReadIni().toUtf8() + "[DividingDriver]\nES1=edited\n");
        window->close();
        const QString ini = home->ReadIni();
        QVERIFY2(ini.contains(QStringLiteral("CB29=1")), qPrintable(ini));
        // The window's own keys are written over the hand edit, one by one.
        QVERIFY(ini.contains(QStringLiteral("ES1=result")));
        // Finding the new value is not enough, since the edited line could still stand beside it.
        QVERIFY(!ini.contains(QStringLiteral("ES1=edited")));
    }
};

// Supplies a main that creates the application object and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
