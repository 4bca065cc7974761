// The pages' background worker: a newer piece replaces one that waits, only the newest result is
// applied and a dropped one never is, a running piece learns that it is stale, and the worker
// goes while a piece runs once that piece has stopped.
#include "app/window/BackgroundWorker.h"

#include <QStringList>
#include <QTest>
#include <atomic>
#include <future>
#include <memory>

namespace {

using Apply = BackgroundWorker::Apply;
using Stale = BackgroundWorker::Stale;

// A piece that says it has started and then waits until it is let go.
class Gate {
public:
    // `opened` is declared before `open`, so the promise exists when its future is taken here. The
    // future is shared because every copy of a piece carries its own handle to it.
    Gate() : open(opened.get_future().share()) {}
    // The piece ignores its stale flag and ends only after Open(), so a test decides how long the
    // worker stays busy. It refers to this gate and to the list, and one gate serves one run: a
    // second set_value would throw.
    BackgroundWorker::Work Piece(QStringList& applied, const QString& name) {
        return [this, &applied, name, open = open](const Stale&) {
            started.set_value();
            open.wait();
            return Apply([&applied, name] { applied << name; });
        };
    }
    // A promise gives out its future once, so this may be called only once for each gate.
    void WaitUntilStarted() { started.get_future().wait(); }
    void Open() { opened.set_value(); }

private:
    std::promise<void> started;
    std::promise<void> opened;
    std::shared_future<void> open;
};

// The counter rises when the work runs, not when its result is applied, which tells a piece that
// never ran from one whose result was thrown away.
BackgroundWorker::Work Named(QStringList& applied, const QString& name, std::atomic<int>& ran) {
    return [&applied, &ran, name](const Stale&) {
        ++ran;
        return Apply([&applied, name] { applied << name; });
    };
}

} // namespace

class BackgroundWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheNewestPieceIsApplied() {
        BackgroundWorker worker;
        QStringList applied;
        std::atomic<int> ran{0};
        Gate first;
        worker.Post(first.Piece(applied, QStringLiteral("running")));
        // Without this wait the next Post could replace the first piece before it ran, and no
        // running piece would be made stale.
        first.WaitUntilStarted();
        worker.Post(Named(applied, QStringLiteral("replaced while waiting"), ran));
        worker.Post(Named(applied, QStringLiteral("newest"), ran));
        QVERIFY(!worker.IsIdle());
        first.Open();
        QTRY_VERIFY(worker.IsIdle());
        QCOMPARE(applied, QStringList{QStringLiteral("newest")});
        // One run for two posted pieces: the one replaced while waiting was never started.
        QCOMPARE(ran.load(), 1);
    }

    void aDroppedPieceIsNeverApplied() {
        BackgroundWorker worker;
        QStringList applied;
        std::atomic<int> ran{0};
        Gate first;
        worker.Post(first.Piece(applied, QStringLiteral("dropped")));
        first.WaitUntilStarted();
        worker.Drop();
        // The piece is still held at the gate here, so a dropped piece must stop counting as work
        // at once, not when it ends.
        QVERIFY(worker.IsIdle());
        first.Open();
        // The next piece's result comes after the dropped one's.
        worker.Post(Named(applied, QStringLiteral("after"), ran));
        QTRY_COMPARE(applied, QStringList{QStringLiteral("after")});
    }

    void aRunningPieceLearnsItIsStale() {
        BackgroundWorker worker;
        QStringList applied;
        std::atomic<int> ran{0};
        std::promise<void> started;
        std::atomic<bool> stopped{false};
        worker.Post([&](const Stale& stale) {
            started.set_value();
            // The newer Post below is the only thing that can end this loop.
            while (!stale())
                std::this_thread::yield();
            stopped = true;
            return Apply([&applied] { applied << QStringLiteral("stale"); });
        });
        started.get_future().wait();
        worker.Post(Named(applied, QStringLiteral("newest"), ran));
        QTRY_VERIFY(worker.IsIdle());
        QVERIFY(stopped);
        QCOMPARE(applied, QStringList{QStringLiteral("newest")});
    }

    void goingWhileAPieceRunsStopsThatPieceFirst() {
        auto worker = std::make_unique<BackgroundWorker>();
        std::promise<void> started;
        std::atomic<bool> sawStale{false};
        QStringList applied;
        worker->Post([&](const Stale& stale) {
            started.set_value();
            while (!stale())
                std::this_thread::yield();
            sawStale = true;
            return Apply([&applied] { applied << QStringLiteral("late"); });
        });
        started.get_future().wait();
        worker.reset();
        // There is no wait before this check, so the destructor may return only after the piece
        // has seen the flag and left its loop.
        QVERIFY(sawStale);
        // A result already queued for this thread would be delivered here, so an empty list means
        // it was discarded and not merely late.
        QCoreApplication::processEvents();
        QVERIFY(applied.isEmpty());
    }
};

QTEST_MAIN(BackgroundWorkerTest)
#include "BackgroundWorkerTest.moc"
