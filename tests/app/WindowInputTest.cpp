// The window as a person uses it: clicks at the visible centre of a control go to the window and
// Qt decides which widget is under the pointer; keys go to whatever has focus; folders are
// dropped at a position. Every interactive control must be reachable that way, and what is
// typed must be what the pages read.
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/exact/ExactPageTable.h"
#include "app/pages/record/CDlgHR.h"
#include "app/pages/record/RecordPageTable.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/simulation/SimulationPageTable.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/pages/tally/TallyPageTable.h"
#include "app/widgets/FolderPicker.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Drives the window through simulated clicks, typed keys and folder drops, then reads the widgets,
// the log or the written file to see what arrived. Each test selects its tab first, because a
// control on a hidden page cannot be clicked. The key helpers send to the focused widget, so focus
// has to be set before them, which TypeInto does with a click. The enum values go to SelectTab and
// are compared with GetSelectedTab, so they must follow the window's tab order.
enum Tab { SimulationTab = 0, TallyTab = 1, ExactTab = 2, RecordTab = 3 };

// The tab and id columns must exist before this is called. The tab is cast to int because Qt Test
// checks a value's type against its column. Entries with id 0 are skipped, as no control can be
// looked up by them; spins sit in a list of their own.
void AddTableRows(Tab tab, const char* pageName, const PageTable& table) {
    for (int i = 0; i < table.controlCount; ++i) {
        const int id = table.controls[i].id;
        if (id != 0)
            QTest::addRow("%s %d", pageName, id) << static_cast<int>(tab) << id;
    }
    for (int i = 0; i < table.spinCount; ++i)
        QTest::addRow("%s spin %d", pageName, table.spins[i].id)
            << static_cast<int>(tab) << table.spins[i].id;
}

QString Describe(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("nothing");
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" '") +
           widget->objectName() + QStringLiteral("'");
}

} // namespace

class WindowInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

    QWidget& PageOf(int tab) {
        if (tab == SimulationTab)
            return window->GetSimulationPage();
        if (tab == TallyTab)
            return window->GetTallyPage();
        if (tab == RecordTab)
            return window->GetRecordPage();
        return window->GetExactPage();
    }
    QString HomePath(const QString& name) const { return QDir(home->Path()).filePath(name); }
    void OpenWindow() {
        window = std::make_unique<CDlgBase>();
        // Focus needs an active window: without one, QApplication::focusWidget() is null and typed
        // keys have no target.
        QVERIFY(ShowActive(*window));
    }
    // Clicks into the box and replaces its text by typing, as a person does.
    void TypeInto(const QWidget& box, const QString& text) {
        ClickAtCentre(box);
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(text);
    }

private slots:
    void init() {
        home = std::make_unique<TempProgramFolder>();
        OpenWindow();
    }

    void cleanup() {
        // The hook set in a test captures this and uses its folder, so it must not outlast them.
        // It is cleared here because a failed check returns from the test early.
        SetFolderDialogHook(nullptr);
        if (QTest::currentTestFailed() && window) {
            for (int tab : {SimulationTab, TallyTab, ExactTab, RecordTab}) {
                window->SelectTab(tab);
                SaveScreenshot(*window, QStringLiteral("WindowInputTest-%1-%2")
                                            .arg(QString::fromLatin1(QTest::currentTestFunction()))
                                            .arg(tab));
            }
        }
        window.reset();
        home.reset();
    }

    void everyControlTakesAClickAtItsCentre_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        AddTableRows(SimulationTab, "simulation", SimulationPageTable());
        AddTableRows(TallyTab, "tally", TallyPageTable());
        AddTableRows(ExactTab, "exact", ExactPageTable());
        for (int id : {int(ExactId::Tree), int(ExactId::Charts)})
            QTest::addRow("exact %d", id) << int(ExactTab) << id;
        AddTableRows(RecordTab, "record", RecordPageTable());
        for (int id : {int(RecordId::Table), int(RecordId::Chart), int(RecordId::Matches)})
            QTest::addRow("record %d", id) << int(RecordTab) << id;
    }

    void everyControlTakesAClickAtItsCentre() {
        QFETCH(int, tab);
        QFETCH(int, id);
        window->SelectTab(tab);
        QWidget* control = Control<QWidget>(PageOf(tab), id);
        // isVisible is true only when the ancestors are shown too, so this also proves that
        // SelectTab brought the page up.
        QVERIFY(control->isVisible());
        QWidget* receiver = PressReceiverAt(*window, VisibleCentre(*control));
        QVERIFY2(receiver && (receiver == control || control->isAncestorOf(receiver)),
                 qPrintable(QStringLiteral("the click reached ") + Describe(receiver)));
    }

    void tallyFolderBoxesTakeClicksTypingAndDrops() {
        window->SelectTab(TallyTab);
        QWidget& page = PageOf(TallyTab);
        auto* tallyFolder = Control<QLineEdit>(page, 1030);
        ClickAtCentre(*tallyFolder);
        QCOMPARE(QApplication::focusWidget(), tallyFolder);
        TypeIntoFocus(QStringLiteral("/data/replays"));
        QCOMPARE(tallyFolder->text(), QStringLiteral("/data/replays"));

        QDir(home->Path()).mkpath(QStringLiteral("dropped"));
        auto* outputFolder = Control<QLineEdit>(page, 1188);
        // A dropped folder is stored in full with a slash at the end. The second drop goes onto a
        // box that holds "/data/replays" and must replace that text, not add to it.
        QVERIFY(DropFolderAt(*window, VisibleCentre(*outputFolder), HomePath("dropped")));
        QCOMPARE(outputFolder->text(), HomePath("dropped") + QLatin1Char('/'));
        QVERIFY(DropFolderAt(*window, VisibleCentre(*tallyFolder), HomePath("dropped")));
        QCOMPARE(tallyFolder->text(), HomePath("dropped") + QLatin1Char('/'));

        for (int id : {1384, 1385, 1386}) {
            auto* box = Control<QCheckBox>(page, id);
            ClickAtCentre(*box);
            QVERIFY2(box->isChecked(), qPrintable(QString::number(id)));
        }
        // Answers in place of the folder dialog, which would otherwise wait for a person. The test
        // does not create the folder it names.
        SetFolderDialogHook([this](const QString&, const QString&) { return HomePath("picked"); });
        ClickAtCentre(*Control<QPushButton>(page, 1391));
        // Inside the program folder the box holds the folder relative to it.
        QCOMPARE(outputFolder->text(), QStringLiteral("picked"));
    }

    void aTypedFirstToIsRunAsTyped() {
        window->SelectTab(SimulationTab);
        QWidget& page = PageOf(SimulationTab);
        Control<QLineEdit>(page, 1040)->setText(QStringLiteral("20"));
        Control<QLineEdit>(page, 1050)->setText(QStringLiteral("10"));
        // Only the first-to goes in by keys; the other two values are set directly. The text is
        // compared before the run, so a box that changes the typing fails here and not later in
        // the log.
        TypeInto(*Control<QComboBox>(page, 1282), QStringLiteral("2"));
        QCOMPARE(Control<QComboBox>(page, 1282)->currentText(), QStringLiteral("2"));
        ClickAtCentre(*Control<QCheckBox>(page, 1064));
        ClickAtCentre(*Control<QPushButton>(page, 1015));
        QVERIFY(WaitForJobEnd(*window));
        QVERIFY2(LogText(page).contains(QStringLiteral("1試合は2本先取。")),
                 qPrintable(LogText(page)));
        QFile result(HomePath("result.txt"));
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QByteArray bytes = result.readAll();
        // The file is read as UTF-16, two bytes a unit, so 40 bytes make 20 units. The length is
        // passed because the byte array guarantees a single zero byte at its end, not a 16-bit
        // terminator.
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        QVERIFY(text.contains(QStringLiteral("1試合は2本先取。")));
    }

    void namesAndPatternsAreReadAsTyped_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::newRow("challenger name")
            << int(SimulationTab) << 1281 << QString() << QStringLiteral("ソラ");
        // The typed text is the start of the stored item in another letter case. Inline completion
        // that ignores case could turn "solba" into the whole item or into its capitals.
        QTest::newRow("upper pattern")
            << int(TallyTab) << 1400 << QStringLiteral("SOLBA|VENTE") << QStringLiteral("solba");
        // Ids are unique within a page only: 1282 is the lower pattern here and the first-to box
        // on the simulation page.
        QTest::newRow("lower pattern")
            << int(TallyTab) << 1282 << QStringLiteral("SOLBA|VENTE") << QStringLiteral("SOL");
        QTest::newRow("my names") << int(RecordTab) << 1504 << QStringLiteral("ME|ME2")
                                  << QStringLiteral("me");
    }

    void namesAndPatternsAreReadAsTyped() {
        QFETCH(int, tab);
        QFETCH(int, id);
        QFETCH(QString, item);
        QFETCH(QString, typed);
        window->SelectTab(tab);
        auto* combo = Control<QComboBox>(PageOf(tab), id);
        if (!item.isEmpty())
            combo->addItem(item);
        TypeInto(*combo, typed);
        QCOMPARE(combo->currentText(), typed);
    }

    void deleteRemovesACharacterInNumberBoxes_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        QTest::newRow("win rate") << int(SimulationTab) << 1051;
        QTest::newRow("sets") << int(SimulationTab) << 1040;
        QTest::newRow("minimum games") << int(TallyTab) << 1401;
        QTest::newRow("record's minimum games") << int(RecordTab) << 1507;
    }

    void deleteRemovesACharacterInNumberBoxes() {
        QFETCH(int, tab);
        QFETCH(int, id);
        window->SelectTab(tab);
        auto* box = Control<QLineEdit>(PageOf(tab), id);
        box->setText(QStringLiteral("123"));
        ClickAtCentre(*box);
        // The click leaves the caret wherever the centre falls, so Home moves it to the front.
        // Delete then has to take the 1 and leave 23.
        KeyIntoFocus(*window, Qt::Key_Home);
        KeyIntoFocus(*window, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("23"));
        // Typed letters stay out.
        TypeIntoFocus(QStringLiteral("x"));
        // The caret is still at the front, so an accepted letter would give "x23".
        QCOMPARE(box->text(), QStringLiteral("23"));
    }

    void everyCtrlArrowPressSwitchesTabs() {
        // Presses delivered one after another may share their address; each is its own press.
        window->SelectTab(TallyTab);
        ClickAtCentre(*Control<QLineEdit>(PageOf(TallyTab), 1030));
        TypeIntoFocus(QStringLiteral("a"));
        KeyIntoFocus(*window, Qt::Key_End);
        // Takes focus away from the line edit, where Ctrl with an arrow moves the caret by a word.
        PageOf(TallyTab).setFocus();
        KeyIntoFocus(*window, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(window->GetSelectedTab(), int(SimulationTab));
        // Starting at tab 0, four presses go to 1, 2, 3 and back to 0, so the last one checks the
        // wrap-around. A press mistaken for a repeat of the one before would leave the tab
        // unchanged and fail at that step.
        for (int expected : {int(TallyTab), int(ExactTab), int(RecordTab), int(SimulationTab)}) {
            KeyIntoFocus(*window, Qt::Key_Right, Qt::ControlModifier);
            QCOMPARE(window->GetSelectedTab(), expected);
        }
    }
};

QTEST_MAIN(WindowInputTest)
#include "WindowInputTest.moc"
