// Window responsiveness: the main window driven as a person drives it through the cases where its
// event loop used to stall (the first scan of a large tree, picking the total line and one
// opponent, recomputes, typing a long first-to while the head-to-head page holds a table, the
// exact-values page at the longest first-to), with a timer that notes its largest lateness in
// each; and the first scan of the same tree by the window's start button and by quorvane-cli
// record (its command run in this process), on a cold disk (when this program may drop the page
// cache, as root) and a warm one (the best of a few alternating passes). With a folder argument
// the tree is generated there once and kept for later runs.
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/record/CDlgHR.h"
#include "app/pages/record/RecordPageTable.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/window/CDlgBase.h"
#include "app/window/NumberLocale.h"
#include "cli/RecordCommand.h"
#include "support/AppTestSupport.h"
#include "support/BenchTree.h"
#include "window/StallMeter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The limit for one wait, five minutes; a case that exceeds it is printed as NOT DONE and the run
// goes on.
constexpr int kCaseTimeoutMs = 300000;
constexpr int kWarmPasses = 3;
constexpr int kKeyPauseMs = 40;
constexpr int kSimulationTab = 0, kExactTab = 2, kRecordTab = 3;
constexpr const char* kLongestFirstTo = "999999999";

// KELNA plays in every replay, against one of 200 rivals, so 50000 files give about 250 matches
// per rival. The scan is later asked for KELNA's record.
std::string MakeReplay(std::mt19937& random) {
    std::string bytes = BenchReplay(random, 11);
    std::string me = "KELNA";
    std::string rival = "RIVAL" + std::to_string(random() % 200);
    // KELNA takes either player's place about equally often, so the scan has to find the name on
    // both sides.
    if (random() % 2 == 0)
        std::swap(me, rival);
    PutBenchNames(bytes, me, rival);
    return bytes;
}

// Runs the event loop until done() holds (true) or the time is up (false).
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = kCaseTimeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    // done() is polled about every millisecond and called again after the loop, so it must be
    // cheap and free of side effects.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    // A condition that already holds never enters the loop, where it would wait for the first
    // poll.
    if (!done())
        loop.exec();
    // Asked afresh rather than remembered, so a condition that comes true just at the time limit
    // still counts as done.
    return done();
}

// Waits with the event loop turning, so the window keeps working and the meter keeps ticking; a
// plain sleep would itself register as a stall.
void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    RunEventsUntil([&] { return clock.elapsed() >= ms; });
}

// Whether the page cache could be emptied (only root may).
bool DropCaches() {
    // The kernel drops only clean pages, so unwritten data has to reach the disk first.
    sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    // Without the flush the text could still sit in the stream's buffer, and good() would miss a
    // write the kernel refused.
    drop.flush();
    return drop.good();
}

// Removes the SQLite index with its write-ahead log and shared-memory files, so that the next scan
// can't draw on an earlier one. A file that doesn't exist is no error.
void RemoveIndex(const fs::path& home) {
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(home / (std::string("replay-index.sqlite") + suffix));
}

class WindowBench {
public:
    WindowBench(const fs::path& root, const fs::path& home) : root(root), home(home) {}

    // Must succeed before any other method is called, since window is null until then. The meter
    // starts only once the window is exposed, which keeps the window's creation out of the stalls.
    bool Open() {
        window = std::make_unique<CDlgBase>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->activateWindow();
        meter.Start();
        return true;
    }

    // The index and caches are dealt with before the clock starts. A non-zero status is only
    // printed; the time is returned all the same.
    double CliFirstScan(bool cold) {
        RemoveIndex(home);
        if (cold)
            DropCaches();
        std::ostringstream out;
        std::ostringstream err;
        const auto start = std::chrono::steady_clock::now();
        const int status = RunRecordCommand(
            {root.string(), "--me", "KELNA", "--subfolders", "--min-games", "1", "--format", "tsv"},
            out, err);
        const double seconds = SecondsSince(start);
        if (status != 0)
            std::printf("quorvane-cli record ended with status %d: %s\n", status,
                        err.str().c_str());
        return seconds;
    }

    // The inputs are filled in and the cache dropped before Measure begins, so the time runs from
    // the click on start until the page has settled.
    double WindowFirstScan(bool cold) {
        RemoveIndex(home);
        window->SelectTab(kRecordTab);
        Type(RecordId::Folder, QString::fromStdString(root.string()));
        // A click toggles the box, and this method runs several times on the same window, so it
        // clicks only when the box is still clear.
        if (!Control<QCheckBox>(Page(), RecordId::IncludeSubfolders)->isChecked())
            ClickAtCentre(*Control<QWidget>(Page(), RecordId::IncludeSubfolders));
        Type(RecordId::MyPattern, QStringLiteral("KELNA"));
        Type(RecordId::MinGames, QStringLiteral("1"));
        if (cold)
            DropCaches();
        return Measure(cold ? "first scan, cold" : "first scan, warm", [this] {
            ClickAtCentre(*Control<QWidget>(Page(), RecordId::Start));
            return RunEventsUntil([this] { return !window->IsBusy() && Settled(); });
        });
    }

    // Reads the expected count from the total line before the click, then waits until the match
    // list holds exactly that many top-level items; being settled alone wouldn't show that the
    // list belongs to this row.
    void PickTotal() {
        const int matches = TotalMatches();
        Measure("pick 合計 (" + std::to_string(matches) + " matches)", [this, matches] {
            ClickRow(Shown().rowCount() - 1);
            return RunEventsUntil([this, matches] {
                return Settled() && Page().GetMatches().topLevelItemCount() == matches;
            });
        });
    }

    void PickOpponent() {
        // Row 0 is the opponent that ClickRow(0) picks below; column 1 holds its number of
        // matches.
        const int matches = Shown().index(0, 1).data().toInt();
        Measure("pick one opponent (" + std::to_string(matches) + " matches)", [this, matches] {
            ClickRow(0);
            return RunEventsUntil([this, matches] {
                return Settled() && Page().GetMatches().topLevelItemCount() == matches;
            });
        });
    }

    // A recompute at another minimum; the total changes with it.
    void Recompute(const char* minimum, const std::string& name) {
        // The changed total is the sign that the recompute has arrived, so minimum must be one
        // that alters it; with an equal total the case would run into the time limit.
        const int before = TotalMatches();
        Measure(name, [this, minimum, before] {
            // The case before may have left another tab in front, and the typing needs the record
            // page's box on screen.
            window->SelectTab(kRecordTab);
            Type(RecordId::MinGames, QString::fromLatin1(minimum));
            KeyIntoFocus(*window, Qt::Key_Return);
            return RunEventsUntil([this, before] { return Settled() && TotalMatches() != before; });
        });
    }

    void TypeLongFirstTo() {
        window->SelectTab(kSimulationTab);
        auto* firstTo = Control<QComboBox>(window->GetSimulationPage(), 1282);
        Measure("typing 先取 999999999 with a table on 対戦成績", [this, firstTo] {
            ClickAtCentre(*firstTo->lineEdit());
            // Selects the old value so that the first digit replaces it.
            KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
            // The nine digits come 40 ms apart, like a person's typing, so about 0.36 s of the
            // printed time is pauses. The stall figure is the one to read here.
            for (const char digit : std::string(kLongestFirstTo)) {
                TypeIntoFocus(QString(QChar(digit)));
                RunEventsFor(kKeyPauseMs);
            }
            return RunEventsUntil([this] { return Settled(); });
        });
    }

    void ShowExactTab() {
        Measure("理論値とグラフ at 先取 999999999", [this] {
            QTabBar* bar = window->findChild<QTabBar*>();
            // The tab's centre is in the bar's coordinates and has to be mapped to the window's,
            // where the click is sent.
            ClickInWindow(*window, bar->mapTo(window.get(), bar->tabRect(kExactTab).center()));
            return RunEventsUntil([this] { return Settled(); });
        });
    }

    int LongestStallMs() const { return longestStallMs; }

private:
    CDlgHR& Page() { return window->GetRecordPage(); }
    QAbstractItemModel& Shown() { return *Page().GetTable().model(); }

    // Every piece of background work of the pages has been applied.
    bool Settled() {
        // The exact page counts only while it is visible; otherwise the record page alone decides.
        const CDlgEX& exact = window->GetExactPage();
        return !Page().IsWorking() && (!exact.isVisible() || exact.IsUpToDate());
    }

    // The total is the last row of the table, with its number of matches in column 1.
    int TotalMatches() { return Shown().index(Shown().rowCount() - 1, 1).data().toInt(); }

    void Type(int id, const QString& text) {
        ClickAtCentre(*Control<QWidget>(Page(), id));
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(text);
    }

    // The row is scrolled into view and the loop given 40 ms before its rectangle is read, so the
    // click lands where the row is now. That pause is part of the measured time.
    void ClickRow(int row) {
        QTableView& table = Page().GetTable();
        const QModelIndex index = Shown().index(row, 0);
        table.scrollTo(index);
        RunEventsFor(kKeyPauseMs);
        ClickInWindow(*window,
                      table.viewport()->mapTo(window.get(), table.visualRect(index).center()));
    }

    // Lets the loop run briefly before the reset, so that lateness left by the setup isn't charged
    // to this case. The time is returned even when run() gave up, and the worst stall is carried
    // over to the final line.
    double Measure(const std::string& name, const std::function<bool()>& run) {
        RunEventsFor(kKeyPauseMs);
        meter.Reset();
        const auto start = std::chrono::steady_clock::now();
        const bool done = run();
        const double seconds = SecondsSince(start);
        longestStallMs = std::max(longestStallMs, meter.LongestMs());
        std::printf("window: %s: %s in %.2f s, longest stall %d ms\n", name.c_str(),
                    done ? "done" : "NOT DONE", seconds, meter.LongestMs());
        std::fflush(stdout);
        return seconds;
    }

    fs::path root;
    fs::path home;
    std::unique_ptr<CDlgBase> window;
    StallMeter meter;
    // The worst over all cases; the meter itself is reset for each one.
    int longestStallMs = 0;
};

// A ratio above 1 means the window was slower: 3.00 s against 2.00 s prints 1.50.
void PrintScanRatio(const char* disk, double window, double cli) {
    std::printf("window: first scan %s: window %.2f s, quorvane-cli record %.2f s, "
                "window/cli %.2f\n",
                disk, window, cli, window / cli);
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform when QApplication is constructed, so this has to come first. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool keep = argc > 1;
    const fs::path work =
        keep ? fs::path(argv[1])
             : fs::temp_directory_path() / ("window-bench-" + std::to_string(getpid()));
    const fs::path root = work / "replays";
    const fs::path home = work / "home";
    // The home folder is emptied on every run, even in a kept work folder; only the replays are
    // reused.
    fs::remove_all(home);
    fs::create_directories(home);
    // A replays folder that is already there is used as it stands, so a change to MakeReplay takes
    // effect only after that folder is deleted.
    if (!fs::exists(root)) {
        std::printf("generating %d replay files in %d folders under %s\n", kBenchFiles,
                    kBenchFolders, root.c_str());
        GenerateBenchTree(root, MakeReplay);
    }
    // Points the window and the command at the same home, the one RemoveIndex clears.
    qputenv("QUORVANE_HOME", (home.string() + "/").c_str());
    QApplication app(argc, argv);
    KeepNumbersLocaleIndependent();
    WindowBench bench(root, home);
    if (!bench.Open()) {
        std::printf("window: the window was not shown\n");
        return 1;
    }
    // This first call only finds out whether dropping works; each cold scan drops the cache again
    // for itself, as the scan before it has filled it.
    if (DropCaches()) {
        const double cli = bench.CliFirstScan(true);
        PrintScanRatio("cold", bench.WindowFirstScan(true), cli);
    } else {
        std::printf("window: the page cache cannot be dropped (root only): warm disk only\n");
    }
    // Larger than any real scan time, so the first pass always replaces it.
    double cli = 1e9;
    double window = 1e9;
    // Alternating the two spreads a slow spell of the machine over both rather than over one.
    for (int pass = 0; pass < kWarmPasses; ++pass) {
        cli = std::min(cli, bench.CliFirstScan(false));
        window = std::min(window, bench.WindowFirstScan(false));
    }
    PrintScanRatio("warm", window, cli);
    // The order matters: the picks need the table of the last scan, the minimum goes from 1 to 3
    // and back so that the total can change each time, and the second recompute runs with the long
    // first-to still entered.
    bench.PickTotal();
    bench.PickOpponent();
    bench.Recompute("3", "recompute at 本以上 3");
    bench.TypeLongFirstTo();
    bench.Recompute("1", "recompute at 本以上 1 and 先取 999999999");
    bench.ShowExactTab();
    // Only the temporary folder is deleted; one named on the command line stays for later runs.
    if (!keep)
        fs::remove_all(work);
    std::printf("window: longest stall %d ms\n", bench.LongestStallMs());
    return 0;
}
