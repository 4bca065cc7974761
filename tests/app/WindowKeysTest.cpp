// The window by the keyboard alone: the tab-switching keys switch exactly one tab from every
// control of every page, Tab goes from control to control (never from cell to cell) and reaches
// the match list both ways, and Enter opens the picked match as a double-click does.
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/record/CDlgHR.h"
#include "app/pages/record/ReplayOpen.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"
#include "support/RecordRun.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <memory>

namespace {

// The modulus of the expected wrap-around below; PageOf needs a page for each index from 0 to
// kTabs - 1.
constexpr int kTabs = 4;
constexpr int kRecordTab = 3;

// One key press and the signed number of tabs it must move by. The name is used only in the
// failure message.
struct SwitchKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int step;
};

// Ctrl+Shift+Tab comes as Backtab on X11 and as Tab with Shift elsewhere.
const SwitchKey kSwitchKeys[] = {
    {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, 1},
    {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, 1},
    {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, -1},
};

// Names a widget by class and object name for a failure message. Null is allowed, because the
// focus widget can be missing just when a check fails.
QString Describe(const QWidget* widget) {
    return widget ? QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                        widget->objectName()
                  : QStringLiteral("nothing");
}

// Against KIRA: three matches in January.
std::vector<DatedReplay> SmallTree() {
    // ME is the second player in b.prd and the first in the other two, so a list of three needs ME
    // found on either side. The days rise with the file names, and the Enter test counts on the
    // list order a, b, c.
    return {
        {QStringLiteral("a.prd"), 2026, 1, 3, "ME", 3, "KIRA", 1},
        {QStringLiteral("b.prd"), 2026, 1, 4, "KIRA", 3, "ME", 2},
        {QStringLiteral("c.prd"), 2026, 1, 5, "ME", 3, "KIRA", 0},
    };
}

} // namespace

// Qt Test calls init before and cleanup after each test slot, so every test has its own folder and
// window and no test sees the settings or focus another one left.
class WindowKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

    // Must follow the tab order of the window: the switching test compares tab numbers and then
    // looks for the focus inside the page given here. Any index other than 0, 1 or 2 gives the
    // record page.
    QWidget& PageOf(int tab) {
        switch (tab) {
        case 0:
            return window->GetSimulationPage();
        case 1:
            return window->GetTallyPage();
        case 2:
            return window->GetExactPage();
        default:
            return window->GetRecordPage();
        }
    }
    CDlgHR& Record() { return window->GetRecordPage(); }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QString Tree() const { return QDir(home->Path()).filePath(QStringLiteral("replays")); }

    // Every control of a page that Tab can reach.
    QList<QWidget*> FocusableOn(QWidget& page) {
        QList<QWidget*> controls;
        for (QWidget* child : page.findChildren<QWidget*>()) {
            // Tests the TabFocus bit rather than the whole policy, so StrongFocus and WheelFocus,
            // which contain it, count too. A widget with a focus proxy is left out: setFocus on it
            // would give the focus to the proxy, and the check that the control itself has it
            // would fail.
            if (child->isVisibleTo(&page) && (child->focusPolicy() & Qt::TabFocus) &&
                !child->focusProxy())
                controls << child;
        }
        return controls;
    }

private slots:
    void init() {
        // The folder comes first, because its constructor sets QUORVANE_HOME, which has to point
        // at the temporary folder before the window is built.
        home = std::make_unique<TempProgramFolder>();
        window = std::make_unique<CDlgBase>();
        // Without an active window QApplication::focusWidget() can be null, and every focus check
        // after this would fail for that reason alone.
        QVERIFY(ShowActive(*window));
        SetDesktopOpenHook(nullptr);
    }

    void cleanup() {
        // Cleared before anything else: the Enter test's hook holds a reference to a local list
        // that is gone by now, also when a failed check left that test early.
        SetDesktopOpenHook(nullptr);
        if (QTest::currentTestFailed() && window)
            SaveScreenshot(*window, QStringLiteral("WindowKeysTest-") +
                                        QString::fromLatin1(QTest::currentTestFunction()));
        // The picture above needs the window alive, and the window goes before the folder, so that
        // QUORVANE_HOME and the folder still stand while it is destroyed.
        window.reset();
        home.reset();
    }

    void everySwitchingKeySwitchesOneTabFromEveryControl() {
        int checked = 0;
        for (int tab = 0; tab < kTabs; ++tab) {
            window->SelectTab(tab);
            const QList<QWidget*> controls = FocusableOn(PageOf(tab));
            // Guards the loops below: a page on which no controls were found would otherwise pass
            // without a single key press.
            QVERIFY(controls.size() >= 2);
            for (QWidget* control : controls) {
                for (const SwitchKey& key : kSwitchKeys) {
                    // The press before has moved to another tab, so the tab and the focus are set
                    // again for each key.
                    window->SelectTab(tab);
                    control->setFocus(Qt::TabFocusReason);
                    QCOMPARE(Focus(), control);
                    KeyIntoFocus(*window, key.key, key.modifiers);
                    // Adding kTabs keeps the left side from going negative, since % in C++ keeps
                    // the sign: from tab 0 a step of -1 gives (0 - 1 + 4) % 4 = 3, and from tab 3
                    // a step of 1 gives 8 % 4 = 0.
                    const int expected = (tab + key.step + kTabs) % kTabs;
                    QVERIFY2(window->GetSelectedTab() == expected,
                             qPrintable(QStringLiteral("%1 from %2 on tab %3 gave tab %4")
                                            .arg(QString::fromLatin1(key.name), Describe(control))
                                            .arg(tab)
                                            .arg(window->GetSelectedTab())));
                    // The focus must move along with the tab; left on a control of the old page,
                    // or nowhere, the next key would not act on the page shown.
                    QVERIFY2(PageOf(expected).isAncestorOf(Focus()), qPrintable(Describe(Focus())));
                    ++checked;
                }
            }
        }
        qInfo("%d presses from every control", checked);
    }

    void tabLeavesTheTableForTheMatchListAndComesBack() {
        WriteDatedReplays(Tree(), SmallTree());
        QVERIFY(RunRecordPage(*window, Tree(), QStringLiteral("ME"), 1));
        QTableView& table = Record().GetTable();
        QTreeWidget& matches = Record().GetMatches();
        const QModelIndex first = table.model()->index(0, 0);
        // visualRect is in the viewport's coordinates, while ClickInWindow takes the window's,
        // hence the mapping.
        ClickInWindow(*window,
                      table.viewport()->mapTo(window.get(), table.visualRect(first).center()));
        QCOMPARE(Focus(), &table);
        KeyIntoFocus(*window, Qt::Key_Tab);
        QCOMPARE(Focus(), &matches);
        // The table's cursor stayed where it was: Tab left the table, it did not walk a cell.
        QCOMPARE(table.currentIndex(), first);
        KeyIntoFocus(*window, Qt::Key_Tab);
        QCOMPARE(Focus(), Control<QWidget>(Record(), 1001));
        // Back over the same stations and one further: the order along Tab is 1512, the table, the
        // match list, 1001.
        KeyIntoFocus(*window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), &matches);
        KeyIntoFocus(*window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), &table);
        KeyIntoFocus(*window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), Control<QWidget>(Record(), 1512));
    }

    void enterOpensThePickedMatchAsADoubleClickDoes() {
        WriteDatedReplays(Tree(), SmallTree());
        QVERIFY(RunRecordPage(*window, Tree(), QStringLiteral("ME"), 1));
        QList<QUrl> opened;
        // Collects each URL handed to the hook, so the number and order of the openings can be
        // checked.
        SetDesktopOpenHook([&](const QUrl& url) {
            opened << url;
            return true;
        });
        QTableView& table = Record().GetTable();
        ClickInWindow(*window,
                      table.viewport()->mapTo(
                          window.get(), table.visualRect(table.model()->index(0, 0)).center()));
        QTreeWidget& matches = Record().GetMatches();
        // Tries again while events are processed, so the list may fill some time after the click.
        // All three matches of SmallTree belong to it.
        QTRY_COMPARE(matches.topLevelItemCount(), 3);
        // By the keyboard alone: into the list, down to the second match, Enter.
        KeyIntoFocus(*window, Qt::Key_Tab);
        QCOMPARE(Focus(), &matches);
        // The first match is already current when Tab enters the list, so a single Down lands on
        // the second.
        QCOMPARE(matches.currentItem(), matches.topLevelItem(0));
        KeyIntoFocus(*window, Qt::Key_Down);
        QCOMPARE(matches.currentItem(), matches.topLevelItem(1));
        KeyIntoFocus(*window, Qt::Key_Return);
        // Compared with the whole list, not only its last entry: the click on the table, Tab and
        // Down must have opened nothing.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(Tree() + QStringLiteral("/b.prd"))});
        // Enter on the keypad is a key of its own in Qt, so it gets its own press; b.prd is opened
        // a second time.
        KeyIntoFocus(*window, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(opened.size(), 2);
        // A double-click still opens one match, once.
        const QPoint third = matches.viewport()->mapTo(
            window.get(), matches.visualItemRect(matches.topLevelItem(2)).center());
        // A double-click contains single clicks as well; if those opened the match too, the count
        // would go beyond 3.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, third);
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened.last(), QUrl::fromLocalFile(Tree() + QStringLiteral("/c.prd")));
    }
};

// Supplies the main function that makes the application and runs the private slots. The moc file
// is included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
