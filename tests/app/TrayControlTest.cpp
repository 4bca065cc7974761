// The tray operations on a window: the state transitions, the minimise logic for the three
// options, the tip and balloon texts, the fallback without a notification area, the "TaskTray"
// menu and the program icon.
#include "app/window/TrayControl.h"

#include "app/settings/CFileINI.h"
#include "app/window/AppIcon.h"
#include "app/window/TrayIcon.h"
#include "app/window/TrayIconPort.h"

#include <QAction>
#include <QTest>
#include <QWidget>

namespace {

// Records the calls the operations make on the icon.
class RecordingIcon : public TrayIconPort {
public:
    bool available = true;
    // One entry per call, a verb followed by its texts, so a test can compare order and content in
    // one go.
    QStringList calls;

    bool IsAvailable() const override { return available; }
    void Add(const QString& tip) override { calls << QStringLiteral("add ") + tip; }
    void SetTip(const QString& tip) override { calls << QStringLiteral("tip ") + tip; }
    void ShowBalloon(const QString& title, const QString& text) override {
        // Title and text are joined by one space, giving for example "balloon Velmora おわり".
        calls << QStringLiteral("balloon ") + title + u' ' + text;
    }
    void Remove() override { calls << QStringLiteral("remove"); }
};

// Names the operations as data, so a table row can hold one and Apply can run it.
enum class Op { Enter, Leave, Hide, Show, Close };

void Apply(TrayControl& tray, Op op) {
    // Without a default branch, a compiler can warn when an operation is added to Op but not
    // handled here.
    switch (op) {
    case Op::Enter:
        return tray.EnterTray();
    case Op::Leave:
        return tray.LeaveTray();
    case Op::Hide:
        return tray.HideToBackground();
    case Op::Show:
        return tray.ShowFromBackground();
    case Op::Close:
        return tray.RemoveAtClose();
    }
}

} // namespace

// The window, the icon and the busy flag are shared by the tests and put back by init, while each
// test, or each table row, makes its own TrayControl and so begins in Initial.
class TrayControlTest : public QObject {
    Q_OBJECT

    QWidget window;
    RecordingIcon icon;
    // What the control is told when it asks whether a job runs. The callback reads it at the
    // moment of the question, so a test may change it after MakeTray.
    bool busy = false;

    std::unique_ptr<TrayControl> MakeTray() {
        return std::make_unique<TrayControl>(window, icon, [this] { return busy; });
    }
    // Brings the control into state by the shortest way from Initial.
    void Reach(TrayControl& tray, TrayState state) {
        // Expects a control that is still in Initial. Shown can only be reached through the tray,
        // so it takes two steps: EnterTray here and LeaveTray below. Hidden takes one, and Initial
        // none.
        if (state == TrayState::InTray || state == TrayState::Shown)
            tray.EnterTray();
        if (state == TrayState::Hidden)
            tray.HideToBackground();
        if (state == TrayState::Shown)
            tray.LeaveTray();
        QCOMPARE(tray.GetState(), state);
        // Drops the calls made on the way, so the test sees only those of the operation it
        // examines.
        icon.calls.clear();
    }

private slots:
    void init() {
        // An earlier test may have left the shared window hidden.
        window.show();
        icon = RecordingIcon();
        busy = false;
    }

    // Each of the four known codes has its own state. The sign counts too: 12345 is InTray, but
    // -12345 is a stray code.
    void codesReadBackAndStrayCodesReadAsInitial() {
        const struct {
            int code;
            TrayState state;
        } cases[] = {{0, TrayState::Initial},    {12345, TrayState::InTray},
                     {97531, TrayState::Hidden}, {67890, TrayState::Shown},
                     {1, TrayState::Initial},    {-12345, TrayState::Initial}};
        for (const auto& c : cases)
            QCOMPARE(TrayStateFromCode(c.code), c.state);
    }

    void everyOperationFromEveryState() {
        using S = TrayState;
        // An operation that does not fit the state changes nothing: Leave acts only from InTray,
        // Show only from Hidden. Entering the tray or the background hides the window, and an icon
        // is removed whenever InTray is left. Close takes the icon away and moves on to Shown, yet
        // leaves the window hidden, since the program is ending.
        const struct {
            S from;
            Op op;
            S to;
            bool visible;
            QString call; // empty: no call on the icon
        } cases[] = {
            {S::Initial, Op::Enter, S::InTray, false, QStringLiteral("add Velmora")},
            {S::Shown, Op::Enter, S::InTray, false, QStringLiteral("add Velmora")},
            {S::Hidden, Op::Enter, S::InTray, false, QStringLiteral("add Velmora")},
            {S::InTray, Op::Enter, S::InTray, false, QString()},
            {S::Initial, Op::Hide, S::Hidden, false, QString()},
            {S::Shown, Op::Hide, S::Hidden, false, QString()},
            {S::InTray, Op::Hide, S::Hidden, false, QStringLiteral("remove")},
            {S::Hidden, Op::Hide, S::Hidden, false, QString()},
            {S::InTray, Op::Leave, S::Shown, true, QStringLiteral("remove")},
            {S::Initial, Op::Leave, S::Initial, true, QString()},
            {S::Hidden, Op::Leave, S::Hidden, false, QString()},
            {S::Hidden, Op::Show, S::Shown, true, QString()},
            {S::InTray, Op::Show, S::InTray, false, QString()},
            {S::Initial, Op::Show, S::Initial, true, QString()},
            {S::InTray, Op::Close, S::Shown, false, QStringLiteral("remove")},
            {S::Initial, Op::Close, S::Initial, true, QString()},
        };
        for (const auto& c : cases) {
            // The row before may have hidden the window, and a new control in Initial does not
            // show it by itself.
            window.show();
            auto tray = MakeTray();
            Reach(*tray, c.from);
            Apply(*tray, c.op);
            // Identifies the row by the numbers of its state and operation; for example Op::Hide
            // is 2.
            const QString label = QString::number(int(c.from)) + u'/' + QString::number(int(c.op));
            QVERIFY2(tray->GetState() == c.to, qPrintable(label));
            QVERIFY2(window.isVisible() == c.visible, qPrintable(label));
            // An empty text stands for no call, so it has to become an empty list and not a list
            // holding one empty text.
            QCOMPARE(icon.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call});
        }
    }

    void minimiseFollowsTheOptions() {
        const struct {
            // In the order of the braces: the first option goes to the tray, the second to the
            // background, and the third to the tray while a job runs and to the background
            // otherwise.
            MinimizeOptions options;
            bool busy;
            TrayState state;
            QStringList calls;
        } cases[] = {
            {{0, 0, 0}, false, TrayState::Initial, {}},
            {{2, 2, 2}, true, TrayState::Initial, {}}, // only 1 switches an option on
            {{1, 0, 0}, false, TrayState::InTray, {QStringLiteral("add Velmora")}},
            {{0, 1, 0}, true, TrayState::Hidden, {}},
            {{0, 0, 1}, true, TrayState::InTray, {QStringLiteral("add Velmora - 処理中")}},
            {{0, 0, 1}, false, TrayState::Hidden, {}},
            // Each check acts on the state the one before left.
            {{1, 1, 0},
             false,
             TrayState::Hidden,
             {QStringLiteral("add Velmora"), QStringLiteral("remove")}},
            {{1, 0, 1},
             false,
             TrayState::Hidden,
             {QStringLiteral("add Velmora"), QStringLiteral("remove")}},
            {{0, 1, 1}, true, TrayState::InTray, {QStringLiteral("add Velmora - 処理中")}},
        };
        // With {1, 1, 0} the first option adds the icon, then the second hides the window and
        // removes it again, so the end is Hidden after two calls. With {0, 1, 1} and a job
        // running, the second option hides without touching the icon and the third then enters the
        // tray from Hidden, so the only call is the add.
        for (const auto& c : cases) {
            window.show();
            icon.calls.clear();
            busy = c.busy;
            auto tray = MakeTray();
            tray->OnMinimized(c.options);
            QCOMPARE(tray->GetState(), c.state);
            QCOMPARE(icon.calls, c.calls);
            // Restoring has to bring the window back from whichever state the row ended in,
            // Initial included.
            tray->OnRestored();
            QVERIFY(window.isVisible());
        }
    }

    void tipAndBalloonOnlyWhileInTheTray() {
        auto tray = MakeTray();
        // Outside the tray there is no icon to carry a tip or a balloon, so both requests are
        // dropped and not kept for later.
        tray->SetTrayTip(QStringLiteral("x"));
        tray->ShowTrayBalloon(QStringLiteral("x"));
        QVERIFY(icon.calls.isEmpty());
        tray->EnterTray();
        icon.calls.clear();
        tray->SetTrayTip(QStringLiteral("3位"));
        tray->SetTrayTip(QString());
        tray->ShowTrayBalloon(QStringLiteral("おわり"));
        // A text is set after the program name with " - " between them; an empty text leaves the
        // bare name, with no separator.
        QCOMPARE(icon.calls,
                 (QStringList{QStringLiteral("tip Velmora - 3位"), QStringLiteral("tip Velmora"),
                              QStringLiteral("balloon Velmora おわり")}));
        icon.calls.clear();
        tray->SetTrayTip(QString(200, u'a'));
        tray->ShowTrayBalloon(QString(300, u'b'));
        // The limit of 127 covers the whole tip, name included: 10 characters of "Velmora - " and
        // 117 of the text. The 4 are the recorder's own "tip ".
        QCOMPARE(icon.calls[0].size(), 4 + 127);
        // The balloon text is cut to 255 characters by itself; the title does not count towards
        // them.
        QCOMPARE(icon.calls[1], QStringLiteral("balloon Velmora ") + QString(255, u'b'));
    }

    void withoutANotificationAreaTheWindowIsNeverLost() {
        icon.available = false;
        auto tray = MakeTray();
        // The option asks for the tray, but without an icon a hidden window could not be called
        // back, so the request must leave state and window alone.
        tray->OnMinimized({1, 0, 0});
        QCOMPARE(tray->GetState(), TrayState::Initial);
        QVERIFY(window.isVisible());
        QVERIFY(icon.calls.isEmpty());
    }

    void bringBackShowsTheRestoredWindow() {
        auto tray = MakeTray();
        window.showMinimized();
        tray->OnMinimized({1, 0, 0});
        QVERIFY(!window.isVisible());
        tray->BringBack();
        QCOMPARE(tray->GetState(), TrayState::Shown);
        QVERIFY(window.isVisible());
        // Checked besides isVisible, because a minimised window also counts as visible to Qt;
        // BringBack has to clear the minimised state as well.
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QCOMPARE(icon.calls.last(), QStringLiteral("remove"));
    }

    void theTaskTrayMenuRunsItsTwoCommands() {
        int restores = 0, quits = 0;
        // Uses the real icon class, not the recorder. The first callback belongs to restoring and
        // the second to quitting, and the counters show that the two are not swapped.
        TrayIcon trayIcon(
            AppIcon(), [&] { ++restores; }, [&] { ++quits; });
        const QList<QAction*> actions = trayIcon.GetMenu().actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("トレイから出す(&R)"));
        QCOMPARE(actions[1]->text(), QStringLiteral("終了する(&X)"));
        // trigger() runs the command as a choice in the menu would, without the menu being opened.
        actions[0]->trigger();
        actions[1]->trigger();
        QCOMPARE(restores, 1);
        QCOMPARE(quits, 1);
    }

    void theIconHasTheUsualSizes() {
        QIcon icon = AppIcon();
        // A QIcon may hand out a pixmap smaller than the one asked for, so an equal size shows
        // that the icon can supply it.
        for (int size : {16, 32, 48})
            QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
        // A wholly transparent picture would also have the right size; a visible pixel in the
        // middle rules that out.
        QVERIFY(icon.pixmap(32).toImage().pixelColor(16, 16).alpha() > 0);
    }
};

// Creates the QApplication before the test object, which matters here because the object holds a
// QWidget as a member.
QTEST_MAIN(TrayControlTest)
#include "TrayControlTest.moc"
