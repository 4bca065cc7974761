// The log pane's view rewrites only what changed; whatever the change, it must show what laying
// out the whole text again would show. A worker's lines never wait for the GUI thread.
#include "app/widgets/CQtLogPane.h"

#include "jobs/AppendLog.h"

#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <future>
#include <random>
#include <string>
#include <thread>

namespace {

// The view as a pane that lays its whole text out again would show it.
QString WholeLayout(const std::u16string& text) {
    QString shown = QString::fromStdU16String(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QPlainTextEdit view;
    view.setPlainText(shown);
    return view.toPlainText();
}

} // namespace

class CQtLogPaneTest : public QObject {
    Q_OBJECT

private slots:
    void progressLinesAndTrimmingShowTheWholeText() {
        CQtLogPane pane;
        AppendLog(&pane, u"始めるよー！", NewLine);
        for (int i = 0; i < 3000; ++i) {
            const std::u16string line = u"がんばってるよー！：" + std::u16string(i % 7 + 1, u'5');
            AppendLog(&pane, line.c_str(), i % 500 == 0 ? NewLine : ReplaceLine);
            if (i % 97 == 0) {
                AppendLog(&pane, std::u16string(400, u'x').c_str(), NewLine); // trims the front
            }
            QCOMPARE(pane.toPlainText(), WholeLayout(pane.GetAllText()));
        }
    }

    // Edits anywhere, with pieces that split, join and leave lone CR and LF, and pairs of
    // surrogates that share their first unit.
    void anyEditShowsTheWholeText() {
        const std::u16string pieces[] = {u"",        u"a",    u"\r",         u"\n",        u"\r\n",
                                         u"bc\r\nd", u"あ\r", u"\U0001F600", u"\U0001F601"};
        std::mt19937 random(7);
        CQtLogPane pane;
        for (int i = 0; i < 2000; ++i) {
            const int length = pane.GetTextLength();
            const int start = static_cast<int>(random() % static_cast<unsigned>(length + 1));
            const int end =
                start + static_cast<int>(random() % static_cast<unsigned>(length - start + 1) % 4);
            pane.SetSelection(start, end);
            pane.ReplaceSelection(pieces[random() % std::size(pieces)].c_str());
            QCOMPARE(pane.toPlainText(), WholeLayout(pane.GetAllText()));
        }
    }

    // A search writes a progress line for every tenth file; none of them may wait for the view.
    void aWorkersLinesNeverWaitForTheGuiThread() {
        CQtLogPane pane;
        AppendLog(&pane, u"始めるよー！", NewLine);
        std::promise<void> written;
        std::thread worker([&] {
            for (int i = 0; i < 5000; ++i) {
                const std::u16string line = u"ファイルの検索中：" + std::u16string(i % 5 + 1, u'4');
                AppendLog(&pane, line.c_str(), i == 0 ? NewLine : ReplaceLine);
            }
            AppendLog(&pane, u"おわったよー！", NewLine);
            written.set_value();
        });
        // The GUI thread serves no event while it waits here.
        std::future<void> done = written.get_future();
        const bool alone = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        QTRY_VERIFY(done.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        worker.join();
        QVERIFY(alone);
        QTRY_COMPARE(pane.toPlainText(), WholeLayout(pane.GetAllText()));
        QVERIFY(
            pane.toPlainText().endsWith(QStringLiteral("ファイルの検索中：44444\nおわったよー！")));
    }
};

QTEST_MAIN(CQtLogPaneTest)
#include "CQtLogPaneTest.moc"
