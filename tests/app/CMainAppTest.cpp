// The start of the program end to end: this test program also runs as the
// program itself (when QUORVANE_TEST_AS_PROGRAM is set), so real first and
// second copies meet over the real socket. The program copies report what their
// running-copy link received on stdout.
#include "app/window/CMainApp.h"

#include "app/window/FolderListingOpen.h"
#include "app/window/RunningCopyLink.h"
#include "platform/LocalSocket.h"
#include "startup/CopyDataMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// An upper limit for the start of a whole process. The waits poll, so a quick start does not use
// it up.
constexpr int kStartTimeoutMs = 60000;

// The program, with every received message and every opened file written to
// stdout.
int RunAsProgram(int argc, char** argv) {
    CMainApp mainApp;
    // The word in front keeps these lines apart from those of the link, which start with a number.
    SetOpenFileHook([](const QString& path) {
        std::printf("open|%s\n", path.toUtf8().constData());
        // Stdout is a pipe here and would be buffered in blocks. Without the flush a line could
        // stay inside the copy, which keeps running until the test kills it.
        std::fflush(stdout);
    });
    mainApp.SetCopyDataObserver([&mainApp](uint32_t code, const QString& text) {
        const QWidget* window = mainApp.GetMainWnd();
        // One line a message: code, text, window visible, window minimized. "0|abc|1|0" is the
        // text abc with code 0, received while the window was visible and not minimized.
        std::printf("%u|%s|%d|%d\n", code, text.toUtf8().constData(), window->isVisible() ? 1 : 0,
                    window->isMinimized() ? 1 : 0);
        std::fflush(stdout);
    });
    return mainApp.InitInstance(argc, argv);
}

// The expected bytes of a text file: a byte order mark, then each UTF-16 unit with its low byte
// first. U+4E88 becomes 88 4E.
QByteArray FileBytes(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar unit : text) {
        bytes.append(static_cast<char>(unit.unicode() & 0xFF));
        bytes.append(static_cast<char>(unit.unicode() >> 8));
    }
    return bytes;
}

// A socket file nobody listens on, as a crashed copy leaves it.
void LeaveStaleSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray local = QFile::encodeName(path);
    // The extra byte copies the terminating zero that QByteArray keeps behind its data.
    std::memcpy(address.sun_path, local.constData(), static_cast<size_t>(local.size()) + 1);
    QVERIFY(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    // Closing the descriptor does not remove the file that bind made. As listen was never called,
    // a connection to it is refused.
    close(fd);
}

} // namespace

class CMainAppTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir programFolder;
    QTemporaryDir runtimeFolder;
    // Held by pointer, so the reference that StartCopy returned for a first copy stays valid when
    // a second one makes the vector grow.
    std::vector<std::unique_ptr<QProcess>> copies;

    // platform: the Qt platform of the copy; "xcb" with no display set shows a start without one.
    QProcess& StartCopy(const QStringList& arguments, const QString& platform = "offscreen") {
        auto process = std::make_unique<QProcess>();
        // Read at each start, so the folders that initTestCase puts into the environment reach the
        // copy.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVANE_TEST_AS_PROGRAM", "1");
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        process->setProcessEnvironment(environment);
        // Only stderr is passed through; stdout stays readable for the tests.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), arguments);
        copies.push_back(std::move(process));
        return *copies.back();
    }

    QString ProgramFile(const QString& name) const { return programFolder.filePath(name); }

    QByteArray ReadProgramFile(const QString& name) const {
        QFile file(ProgramFile(name));
        // The marker tells a file that can't be opened from an empty one, and lets a polling
        // comparison go on until the file appears.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Waits until the copy's link answers; the probe is a tray-tip code, which a
    // copy not in the tray ignores.
    static bool LinkAnswers() { return SendToRunningCopy(kCopyDataTrayTip, QString()); }

private slots:
    void initTestCase() {
        QVERIFY(programFolder.isValid() && runtimeFolder.isValid());
        // Both variables must be set before the first copy starts, because the copies inherit them
        // and this process uses the same socket name to reach them.
        qputenv("QUORVANE_HOME", QFile::encodeName(programFolder.path() + "/"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
        // Makes sure that the tests meet on a socket in the temporary folder and not on that of a
        // program the user has running.
        QVERIFY(RunningCopySocketName().startsWith(runtimeFolder.path()));
    }

    void cleanup() {
        for (auto& process : copies) {
            // A killed process can't tidy up after itself, so its socket file and text file are
            // removed below. A left socket file would make the bind of the stale-socket test fail,
            // and a left text file could pass for the output of the next test.
            process->kill();
            process->waitForFinished();
        }
        copies.clear();
        QFile::remove(ProgramFile("Velmora.txt"));
        QFile::remove(RunningCopySocketName());
    }

    void secondStartHandsItsTextToTheFirstAndEnds() {
        QProcess& first = StartCopy({});
        // The first copy must answer before another starts; otherwise the second could find no
        // running copy and become the first itself.
        QTRY_VERIFY_WITH_TIMEOUT(LinkAnswers(), kStartTimeoutMs);

        struct Case {
            QStringList arguments;
            QByteArray received;
        };
        // Of two free arguments the first is handed over, and a start without arguments hands over
        // an empty text. The search switch puts a heading line before its text.
        const Case cases[] = {
            {{"abc", "def"}, "0|abc|1|0\n"},
            {{}, "0||1|0\n"},
            {{"-S", "x", "-u", "y"}, "0|▼検索オプション\r\nx|1|0\n"},
        };
        for (const Case& c : cases) {
            QByteArray output;
            QProcess& second = StartCopy(c.arguments);
            QVERIFY(second.waitForFinished(kStartTimeoutMs));
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            // The output is gathered over the tries, since a line can arrive in pieces. It is
            // searched and not compared whole because the probes of LinkAnswers are printed as
            // well.
            QTRY_VERIFY(output.append(first.readAllStandardOutput()).contains(c.received));
        }
        // The text went over the link, so neither copy may have written it to the file.
        QVERIFY(!QFile::exists(ProgramFile("Velmora.txt")));
        QCOMPARE(first.state(), QProcess::Running);
    }

    void trayCodesOutsideTheTrayChangeNothing() {
        QProcess& first = StartCopy({});
        QTRY_VERIFY_WITH_TIMEOUT(LinkAnswers(), kStartTimeoutMs);
        QByteArray output;
        QVERIFY(SendToRunningCopy(kCopyDataBalloon, "バルーン"));
        QVERIFY(SendToRunningCopy(kCopyDataTrayTip, "tip"));
        // The leading line break anchors the match at the start of a line, after the one printed
        // for the probe.
        QTRY_VERIFY(
            output.append(first.readAllStandardOutput()).contains("\n1|バルーン|1|0\n4|tip|1|0\n"));
        QCOMPARE(first.state(), QProcess::Running);
    }

    void startAfterACrashTakesOverTheLeftSocket() {
        LeaveStaleSocket(RunningCopySocketName());
        // A socket file alone must not count as a running copy, or the text of the next start
        // would be lost.
        QVERIFY(!SendToRunningCopy(kCopyDataHandOff, QString()));
        QProcess& copy = StartCopy({"ghi"});
        QTRY_VERIFY_WITH_TIMEOUT(LinkAnswers(), kStartTimeoutMs);
        QCOMPARE(copy.state(), QProcess::Running);
        // Read without polling: the copy must have written its text by the time its link answers.
        QCOMPARE(ReadProgramFile("Velmora.txt"), FileBytes(QStringLiteral("[予約]\r\nghi")));
    }

    void multiSwitchOpensASecondWindow() {
        StartCopy({});
        QTRY_VERIFY_WITH_TIMEOUT(LinkAnswers(), kStartTimeoutMs);
        QProcess& second = StartCopy({"/MULTI", "jkl"});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ProgramFile("Velmora.txt")), kStartTimeoutMs);
        // Polled again after the file exists, since it can be seen before its contents are
        // complete.
        QTRY_COMPARE(ReadProgramFile("Velmora.txt"), FileBytes(QStringLiteral("[予約]\r\njkl")));
        QCOMPARE(second.state(), QProcess::Running);
    }

    void listSwitchWritesTheListingAndEndsWithoutAWindow() {
        QDir(programFolder.path()).mkpath("replays");
        // Created out of order and with a foreign extension between them: the listing must sort
        // the names, drop a.txt and cut off the extension.
        for (const char* name : {"b.prd", "a.txt", "a.prd"}) {
            QFile file(ProgramFile(QString("replays/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QProcess& lister = StartCopy({"-list", ProgramFile("replays")});
        QVERIFY(lister.waitForFinished(kStartTimeoutMs));
        QCOMPARE(lister.exitCode(), 0);
        QCOMPARE(lister.readAllStandardOutput(),
                 "open|" + ProgramFile("Velmora.txt").toUtf8() + "\n");
        QCOMPARE(ReadProgramFile("Velmora.txt"), FileBytes("a\r\nb\r\n"));
        QVERIFY(!QFile::exists(RunningCopySocketName()));
    }

    // Qt would take these options out of the arguments if it saw them. Each row expects the option
    // itself as the reserved text, without the value behind it. With -platform xcb and no display,
    // Qt acting on the option would also keep the window from opening.
    void qtOptionsAreFreeArgumentsOfTheStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reserved");
        QTest::newRow("-style") << QStringList{"-m", "-style", "fusion"} << "-style";
        QTest::newRow("-reverse") << QStringList{"-m", "-reverse"} << "-reverse";
        QTest::newRow("-session") << QStringList{"-m", "-session", "s1"} << "-session";
        QTest::newRow("-platform") << QStringList{"-m", "-platform", "xcb"} << "-platform";
    }

    void qtOptionsAreFreeArgumentsOfTheStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reserved);
        QProcess& copy = StartCopy(arguments);
        QTRY_COMPARE_WITH_TIMEOUT(ReadProgramFile("Velmora.txt"),
                                  FileBytes(QStringLiteral("[予約]\r\n") + reserved),
                                  kStartTimeoutMs);
        // The window opened: Qt took none of the arguments for itself.
        QTRY_VERIFY_WITH_TIMEOUT(LinkAnswers(), kStartTimeoutMs);
        QCOMPARE(copy.state(), QProcess::Running);
    }

    void listingNeedsNoDisplay() {
        QDir(programFolder.path()).mkpath("unlisted");
        QFile file(ProgramFile("unlisted/c.prd"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // With xcb and no display a QApplication would abort the process, so a normal exit shows
        // that the listing is done without one.
        QProcess& lister = StartCopy({"-list", ProgramFile("unlisted")}, "xcb");
        QVERIFY(lister.waitForFinished(kStartTimeoutMs));
        QCOMPARE(lister.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lister.exitCode(), 0);
        QCOMPARE(ReadProgramFile("Velmora.txt"), FileBytes("c\r\n"));
    }

    void malformedMessagesAreDroppedAndTheLinkStaysUp() {
        QWidget window;
        // Minimized, so that a message that is acted on shows by bringing the window up.
        window.showMinimized();
        RunningCopyServer link(&window);
        QVector<uint32_t> received;
        link.SetObserver([&](uint32_t code, const QString&) { received.push_back(code); });
        QVERIFY(link.Start());

        const std::string path = QFile::encodeName(RunningCopySocketName()).toStdString();
        // After the code comes a length, low byte first. The first message gives 3 bytes, which
        // can't be whole 16-bit units; the second gives 0x40000000, about a billion, with no text
        // behind it.
        const unsigned char oddCount[] = {0, 0, 0, 0, 3, 0, 0, 0, 'a', 0, 0};
        const unsigned char oversized[] = {0, 0, 0, 0, 0, 0, 0, 0x40};
        for (const auto& bytes :
             {std::vector<unsigned char>(std::begin(oddCount), std::end(oddCount)),
              std::vector<unsigned char>(std::begin(oversized), std::end(oversized))}) {
            const int peer = ConnectLocalSocket(path);
            QVERIFY(peer >= 0);
            QVERIFY(SendLocalBytes(peer, bytes.data(), bytes.size(), 1000));
            char reply[4];
            // The link closes the connection without an answer.
            QTRY_VERIFY(ReceiveLocalBytes(peer, reply, sizeof reply) == 0);
            CloseLocalSocket(peer);
        }
        QVERIFY(received.isEmpty());
        QVERIFY(window.isMinimized());

        const int peer = ConnectLocalSocket(path);
        // A well-formed message after the two bad ones shows that the link still accepts
        // connections.
        const std::vector<unsigned char> handOff = EncodeCopyData(kCopyDataHandOff, u"x");
        QVERIFY(SendLocalBytes(peer, handOff.data(), handOff.size(), 1000));
        QTRY_COMPARE(received, QVector<uint32_t>{kCopyDataHandOff});
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
        CloseLocalSocket(peer);
    }
};

int main(int argc, char** argv) {
    // Decided before the QApplication below exists: it would remove Qt's own options from argv,
    // and the program must get its arguments untouched.
    if (qEnvironmentVariableIsSet("QUORVANE_TEST_AS_PROGRAM")) {
        return RunAsProgram(argc, argv);
    }
    QApplication app(argc, argv);
    CMainAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CMainAppTest.moc"
