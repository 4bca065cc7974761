// The window on a Japanese desktop: Qt's own dialogs and buttons speak Japanese, the message box
// carries the program's name, the final-score chart of a long match keeps its axis title off the
// score labels, and a first-to typed beyond the largest one shows the value that is used.
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/window/CDlgBase.h"
#include "app/window/QtTranslations.h"
#include "support/AppTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

// These numbers are passed to SelectTab, so they must follow the order of the window's tabs.
enum { SimulationTab = 0, TallyTab = 1, ExactTab = 2 };
// The same number picks the entry in combo box 1501 and the chart given to GetChartView, so both
// must keep one order.
constexpr int kFinalScoreChart = 2;

// Runs look on the first modal dialog that opens (the window's own modal loop runs meanwhile),
// then closes the dialog.
class ModalWatch : public QObject {
public:
    // Create the watch before the click that opens the dialog: a modal dialog may hold that click
    // until it closes, and only the timer, served by the dialog's own event loop, can then run.
    // What look captures by reference must outlive the watch.
    explicit ModalWatch(std::function<void(QDialog&)> look) : look(std::move(look)) {
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Nothing modal, another kind of widget or a dialog not yet shown: the timer keeps
            // running and tries again 10 ms later.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before look runs, so that a look that processes events is not entered a
            // second time. It also limits the watch to one dialog.
            poll.stop();
            // Plain look would name the constructor's parameter, which has been moved from and is
            // not captured here.
            this->look(*dialog);
            seen = true;
            // Ends the dialog's modal loop, so that the blocked call can return to the test.
            dialog->reject();
        });
        poll.start();
    }
    // Stays false when no dialog came up. Tests check it because a look that never ran leaves
    // their lists empty, and an empty list passes any check that a text is absent.
    bool seen = false;

private:
    std::function<void(QDialog&)> look;
    QTimer poll;
};

// Searches all levels of child widgets. A message box shows its message in a label, so that text
// is included.
QStringList TextsOf(const QDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

} // namespace

// Each test gets its own program folder and window, so no settings or input carry over from one to
// the next.
class NativeDesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

    QWidget& Sim() { return window->GetSimulationPage(); }
    QString HomeFile(const QString& name) const { return QDir(home->Path()).filePath(name); }
    QComboBox& FirstTo() { return *Control<QComboBox>(Sim(), 1282); }

private slots:
    // Runs once, before init builds the first window, so the translations are there when widgets
    // ask for their texts.
    void initTestCase() { QVERIFY(InstallQtJapanese(*qApp)); }

    void init() {
        home = std::make_unique<TempProgramFolder>();
        window = std::make_unique<CDlgBase>();
        QVERIFY(ShowActive(*window));
    }

    void cleanup() {
        // The picture has to be taken while the window still exists, hence before the resets.
        if (QTest::currentTestFailed() && window)
            SaveScreenshot(*window, QStringLiteral("NativeDesktopTest-") +
                                        QString::fromLatin1(QTest::currentTestFunction()));
        // The window goes before the folder it was created in, the reverse of init.
        window.reset();
        home.reset();
    }

    void theFolderDialogSpeaksJapanese() {
        window->SelectTab(TallyTab);
        QStringList texts;
        ModalWatch watch([&](QDialog& dialog) { texts = TextsOf(dialog); });
        ClickAtCentre(*Control<QWidget>(window->GetTallyPage(), 1383));
        QVERIFY(watch.seen);
        QVERIFY2(texts.contains(QStringLiteral("キャンセル")), qPrintable(texts.join(u'|')));
        // The list's contains compares whole entries, so a longer text that merely includes one of
        // these words does not count.
        for (const QString& english : {QStringLiteral("Look in:"), QStringLiteral("Cancel")})
            QVERIFY2(!texts.contains(english), qPrintable(texts.join(u'|')));
    }

    void theMessageBoxCarriesTheProgramsName() {
        WriteFile(HomeFile(QStringLiteral("replays/1.prd")), ReplayBytes("SOLBA", 3, "X", 0));
        window->SelectTab(TallyTab);
        QWidget& tally = window->GetTallyPage();
        Control<QLineEdit>(tally, 1030)->setText(HomeFile(QStringLiteral("replays")));
        Control<QLineEdit>(tally, 1188)->setText(HomeFile(QStringLiteral("out")));
        Control<QLineEdit>(tally, 1401)->setText(QStringLiteral("1"));
        ClickAtCentre(*Control<QCheckBox>(tally, 1395));
        // The open parenthesis is never closed, so this is not a valid regular expression. The box
        // is expected to quote it.
        Control<QComboBox>(tally, 1400)->setEditText(QStringLiteral("SOL(BA"));
        QString title;
        QStringList texts;
        ModalWatch watch([&](QDialog& dialog) {
            // Copied while the dialog is open, since the watch closes it right afterwards.
            title = dialog.windowTitle();
            texts = TextsOf(dialog);
        });
        ClickAtCentre(*Control<QWidget>(tally, 1394));
        // Processing events while waiting also lets the watch catch a box that opens only after
        // the click has returned.
        QVERIFY(WaitForJobEnd(*window));
        QVERIFY(watch.seen);
        QCOMPARE(title, QStringLiteral("Quorvane"));
        QVERIFY2(texts.join(u'|').contains(QStringLiteral("SOL(BA")), qPrintable(texts.join(u'|')));
    }

    void aLongMatchsAxisTitleLiesBelowItsScoreLabels() {
        window->SelectTab(ExactTab);
        CDlgEX& exact = window->GetExactPage();
        Control<QComboBox>(exact, 1501)->setCurrentIndex(kFinalScoreChart);
        for (const QString& firstTo : {QStringLiteral("10"), QStringLiteral("999999999")}) {
            FirstTo().setEditText(firstTo);
            exact.Refresh();
            // The chart's values are computed off the GUI thread.
            QTRY_VERIFY_WITH_TIMEOUT(exact.IsUpToDate(), 60000);
            QChartView& view = exact.GetChartView(kFinalScoreChart);
            // Lets pending layout work finish before positions are read from the scene.
            QCoreApplication::processEvents();
            const QGraphicsTextItem* title = nullptr;
            QList<const QGraphicsTextItem*> labels;
            for (QGraphicsItem* item : view.scene()->items()) {
                // QGraphicsItem is not a QObject, so qobject_cast cannot be used here.
                auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                if (!text || !text->isVisible())
                    continue;
                // The title contains a hyphen too. Testing for it first keeps it out of the
                // labels, where it would be compared with itself and fail.
                if (text->toPlainText() == QStringLiteral("最終スコア（勝ち-負け）"))
                    title = text;
                else if (text->toPlainText().contains(u'-'))
                    labels << text;
            }
            QVERIFY(title);
            // Guards the loop below, which would pass without checking anything if no labels were
            // found.
            QVERIFY(labels.size() > 12);
            // Scene y grows downwards: a label whose bottom is at 300 passes with a title whose
            // top is at 300 or more.
            for (const QGraphicsTextItem* label : labels)
                QVERIFY2(label->sceneBoundingRect().bottom() <= title->sceneBoundingRect().top(),
                         qPrintable(firstTo + QStringLiteral(": ") + label->toPlainText()));
            SaveScreenshot(*window, QStringLiteral("final-scores-first-to-") + firstTo);
        }
    }

    void aFirstToBeyondTheLargestShowsTheValueUsed() {
        window->SelectTab(SimulationTab);
        // Typed after the 10 that is there, without selecting it first.
        ClickAtCentre(*FirstTo().lineEdit());
        // Puts the cursor behind the 10, so the nine typed digits make 10999999999.
        KeyIntoFocus(*window, Qt::Key_End);
        TypeIntoFocus(QStringLiteral("999999999"));
        QCOMPARE(FirstTo().currentText(), QStringLiteral("10999999999"));
        // Leaving the box is what replaces the text, here by the largest signed 32-bit integer;
        // until then it stays as typed.
        KeyIntoFocus(*window, Qt::Key_Tab);
        QCOMPARE(FirstTo().currentText(), QStringLiteral("2147483647"));
        window->SelectTab(ExactTab);
        QTreeWidget& tree = window->GetExactPage().GetTree();
        // The values are computed off the GUI thread: the tree is empty until they are there.
        const auto firstLine = [&tree] {
            // An empty tree gives an empty string, so the comparison below simply retries until
            // the first row exists.
            return tree.topLevelItemCount() > 0 ? tree.topLevelItem(0)->text(0) : QString();
        };
        QTRY_COMPARE(firstLine(),
                     QStringLiteral("理論値：1試合は2147483647本先取。理論値は999999999本先取まで"
                                    "計算します"));
        // A value within the range stays as typed, leading zeros and all.
        window->SelectTab(SimulationTab);
        // Unlike above, the whole text is selected, so typing replaces the old number instead of
        // extending it.
        ClickAtCentre(*FirstTo().lineEdit());
        KeyIntoFocus(*window, Qt::Key_A, Qt::ControlModifier);
        TypeIntoFocus(QStringLiteral("0020"));
        KeyIntoFocus(*window, Qt::Key_Tab);
        QCOMPARE(FirstTo().currentText(), QStringLiteral("0020"));
    }
};

QTEST_MAIN(NativeDesktopTest)
#include "NativeDesktopTest.moc"
