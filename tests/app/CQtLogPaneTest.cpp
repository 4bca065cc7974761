// The log pane's view rewrites only what changed; whatever the change, it must show what laying
// out the whole text again would show.
#include "app/widgets/CQtLogPane.h"

#include "jobs/AppendLog.h"

#include <QPlainTextEdit>
#include <QTest>
#include <random>
#include <string>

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
};

QTEST_MAIN(CQtLogPaneTest)
#include "CQtLogPaneTest.moc"
