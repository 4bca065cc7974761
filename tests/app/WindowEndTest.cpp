// How the program ends, run as the program runs: the main window inside the application's event
// loop. Every way of ending saves the settings and the pattern histories and ends the loop, also
// while the window is hidden in the tray; a message box closed meanwhile ends nothing.
#include "app/pages/tally/CDlgWC.h"
#include "app/window/CDlgBase.h"
#include "app/window/CMainApp.h"
#include "app/window/EventWait.h"
#include "support/AppTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A program that has not ended by then never will.
constexpr int kEndTimeoutMs = 15000;
constexpr int kNeverEnded = 99;
const QString kUpperHistory = QStringLiteral("プレイヤー名のリスト（上）.txt");

// The tray menu's command with this id.
QAction* TrayCommand(const char* id) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->objectName() == "TaskTray")
            return menu->findChild<QAction*>(QString::fromLatin1(id));
    }
    return nullptr;
}

// Runs the main window as the program does, with scenario started once the loop runs; the
// exit status, or kNeverEnded when the program did not end.
int RunProgram(CMainApp& program, const std::function<void(CDlgBase&)>& scenario) {
    QTimer::singleShot(0, qApp, [&program, &scenario] {
        scenario(*static_cast<CDlgBase*>(program.GetMainWnd()));
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kNeverEnded); });
    watchdog.start(kEndTimeoutMs);
    return program.RunMainWindow(*qApp);
}

} // namespace

class WindowEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtimeFolder;
    std::unique_ptr<TempProgramFolder> home;

    QString HomePath(const QString& name) const { return QDir(home->Path()).filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(runtimeFolder.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    }

    void init() { home = std::make_unique<TempProgramFolder>(); }
    void cleanup() { home.reset(); }

    void everyWayOfEndingSavesAndEnds_data() {
        QTest::addColumn<bool>("inTray");
        QTest::newRow("tray exit with the window hidden") << true;
        QTest::newRow("close button") << false;
    }

    void everyWayOfEndingSavesAndEnds() {
        QFETCH(bool, inTray);
        CMainApp program;
        QString iniAtEnd;
        bool historyAtEnd = false;
        QMetaObject::Connection atEnd = connect(qApp, &QCoreApplication::aboutToQuit, this, [&] {
            iniAtEnd = home->ReadIni();
            historyAtEnd = QFile::exists(HomePath(kUpperHistory));
        });
        const int status = RunProgram(program, [&](CDlgBase& window) {
            CDlgWC& page = window.GetTallyPage();
            Control<QLineEdit>(page, 1030)->setText(QStringLiteral("/typed/folder"));
            Control<QComboBox>(page, 1400)->addItem(QStringLiteral("SOLBA|VENTE"));
            if (inTray) {
                window.hide();
                QAction* exit = TrayCommand("32840");
                QVERIFY(exit);
                exit->trigger();
            } else {
                window.close();
            }
        });
        disconnect(atEnd);
        QCOMPARE(status, 0);
        QVERIFY2(iniAtEnd.contains(QStringLiteral("ES0=/typed/folder")), qPrintable(iniAtEnd));
        QVERIFY(historyAtEnd);
    }

    void aMessageBoxClosedInTheTrayEndsNothing() {
        WriteFile(HomePath("replays/1.prd"), ReplayBytes("A", 3, "B", 0));
        CMainApp program;
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        QWidget* owner = nullptr;
        QWidget* mainWindow = nullptr;
        bool boxShown = false;
        int closedWhileRunning = -1;
        const int status = RunProgram(program, [&](CDlgBase& window) {
            mainWindow = &window;
            CDlgWC& page = window.GetTallyPage();
            Control<QLineEdit>(page, 1030)->setText(HomePath("replays"));
            Control<QLineEdit>(page, 1188)->setText(HomePath("out"));
            Control<QLineEdit>(page, 1401)->setText(QStringLiteral("1"));
            Control<QCheckBox>(page, 1395)->setChecked(true);
            Control<QComboBox>(page, 1400)->setEditText(QStringLiteral("(AB"));
            window.hide();
            // The box runs its own loop: it is answered from inside that loop.
            QTimer answer;
            connect(&answer, &QTimer::timeout, this, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                answer.stop();
                boxShown = true;
                owner = box->parentWidget();
                box->button(QMessageBox::Ok)->click();
            });
            answer.start(10);
            Control<QPushButton>(page, 1394)->click();
            QVERIFY(WaitForJobEnd(window));
            closedWhileRunning = static_cast<int>(lastWindowClosed.count());
            TrayCommand("32840")->trigger();
        });
        QVERIFY(boxShown);
        QCOMPARE(owner, mainWindow);
        QCOMPARE(closedWhileRunning, 0);
        QCOMPARE(status, 0);
    }

    void waitingForAJobServesEventsWithoutSpinning() {
        // The window waits so when it is destroyed while a job still ends.
        bool ended = false;
        int asked = 0;
        QTimer::singleShot(200, this, [&ended] { ended = true; });
        WaitUntil(
            [&] {
                ++asked;
                return ended;
            },
            20);
        QVERIFY(ended);
        // About once per interval; a loop around processEvents asks thousands of times.
        QVERIFY2(asked <= 30, qPrintable(QString::number(asked)));
    }
};

QTEST_MAIN(WindowEndTest)
#include "WindowEndTest.moc"
