// The window on the screen it is given (the tests run on a 1920x1200 desktop, a 1366x768 laptop
// screen and a 1600x1000 screen at scale 1.5): it lies wholly on the screen, every control of
// every page can be scrolled to and clicked, the pages keep their own layout, maximising works and
// the head-to-head page's views grow with the window while its columns show their whole texts.
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/exact/ExactPageTable.h"
#include "app/pages/record/CDlgHR.h"
#include "app/pages/record/RecordPageTable.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/simulation/SimulationPageTable.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/pages/tally/TallyPageTable.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/PageControls.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"
#include "support/RecordRun.h"

#include <QAbstractButton>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

// Checks the main window's geometry on whatever screen the run provides, comparing real widget
// positions with the page tables and the screen's free area. Each test gets a temporary program
// folder and a window opened over it, and the window is dropped before the folder. Tests pick a
// tab with SelectTab, get its page through PageOf and the surrounding scroll area through AreaOf.
// The values of this enum are passed to SelectTab as numbers, so they must follow the window's tab
// order from 0.
enum Tab { SimulationTab, TallyTab, ExactTab, RecordTab };

// Falls back to the record page for an unlisted number, as PageOf does. A new tab needs a case in
// both, or its checks would run against the record page.
const PageTable& TableOf(int tab) {
    switch (tab) {
    case SimulationTab:
        return SimulationPageTable();
    case TallyTab:
        return TallyPageTable();
    case ExactTab:
        return ExactPageTable();
    default:
        return RecordPageTable();
    }
}

// QScrollArea makes its widget a child of its viewport, so the area is the page's grandparent:
// page, viewport, area. Any other grandparent ends the whole run through qFatal, because a
// reference cannot be null.
QScrollArea& AreaOf(QWidget& page) {
    auto* area = qobject_cast<QScrollArea*>(page.parentWidget()->parentWidget());
    if (!area)
        qFatal("%s is in no scrolling area", page.metaObject()->className());
    return *area;
}

// The controls of a page as a person finds them: every child with an id.
QList<QWidget*> ControlsOf(QWidget& page) {
    // Ids are kept as decimal object names. toInt clears numbered for an empty or non-numeric
    // name, so unnamed helpers drop out while "1001" is kept. Searching direct children leaves out
    // inner parts, such as the line edit inside an editable combo box.
    QList<QWidget*> controls;
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool numbered = false;
        child->objectName().toInt(&numbered);
        if (numbered)
            controls << child;
    }
    return controls;
}

QString Describe(const QWidget* widget) {
    return widget ? QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                        widget->objectName()
                  : QStringLiteral("nothing");
}

// Ten matches against KIRA, the last ten of them a form of ten marks, and one against LONGNAME.
std::vector<DatedReplay> FormTree() {
    std::vector<DatedReplay> replays;
    // Days 1 to 11 give eleven matches: odd days score 3 to 2, even days 1 to 2. That is one more
    // than the ten marks expected in the form column, so the test also sees that the text stops at
    // ten.
    for (int day = 1; day <= 11; ++day)
        replays.push_back(
            {QStringLiteral("k%1.prd").arg(day), 2026, 1, day, "ME", day % 2 ? 3 : 1, "KIRA", 2});
    replays.push_back({QStringLiteral("l.prd"), 2026, 2, 1, "ME", 3, "LONGNAME", 0});
    return replays;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

    QWidget& PageOf(int tab) const {
        switch (tab) {
        case SimulationTab:
            return window->GetSimulationPage();
        case TallyTab:
            return window->GetTallyPage();
        case ExactTab:
            return window->GetExactPage();
        default:
            return window->GetRecordPage();
        }
    }
    // home must exist first. A failed QVERIFY here leaves this helper, not the calling test.
    // Assigning over an open window would build the new one before destroying the old, so reset it
    // before reopening.
    void OpenWindow() {
        window = std::make_unique<CDlgBase>();
        QVERIFY(ShowActive(*window));
        // The window manager's frame is known once the window is shown: it is fitted once more.
        QCoreApplication::processEvents();
    }
    QRect Available() const { return window->screen()->availableGeometry(); }
    QString Screen() const { return window->screen()->name(); }

private slots:
    void init() {
        home = std::make_unique<TempProgramFolder>();
        OpenWindow();
    }

    void cleanup() {
        if (QTest::currentTestFailed() && window)
            SaveScreenshot(*window,
                           QStringLiteral("WindowFitTest-%1-%2")
                               .arg(QString::fromLatin1(QTest::currentTestFunction()), Screen()));
        window.reset();
        home.reset();
    }

    void theWholeWindowIsOnTheScreenAtItsFullSizeOrLess() {
        QVERIFY2(Available().contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5")
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(Screen())));
        // The exact size of 447 by 379 dialog units is demanded only when the free height exceeds
        // 379 units by more than 40 pixels. On a lower screen just the containment check above
        // applies.
        const DialogUnits units(PageFont());
        // The window is its full size where the screen has room for it.
        if (Available().height() > units.ToPixelsY(379) + 40)
            QCOMPARE(window->size(), QSize(units.ToPixelsX(447), units.ToPixelsY(379)));
        for (int tab : {SimulationTab, TallyTab, ExactTab, RecordTab}) {
            window->SelectTab(tab);
            SaveScreenshot(*window, QStringLiteral("window-fit-%1-tab%2").arg(Screen()).arg(tab));
        }
    }

    void everyControlIsScrolledToAndTakesAClick_data() {
        QTest::addColumn<int>("tab");
        for (int tab : {SimulationTab, TallyTab, ExactTab, RecordTab})
            QTest::addRow("tab %d", tab) << tab;
    }

    void everyControlIsScrolledToAndTakesAClick() {
        QFETCH(int, tab);
        window->SelectTab(tab);
        QWidget& page = PageOf(tab);
        for (QWidget* control : ControlsOf(page)) {
            // As a person scrolls, or as Tab scrolls to the box it enters.
            AreaOf(page).ensureWidgetVisible(control);
            // Taken after the scroll, since scrolling moves the control within the window. The
            // point is in window coordinates, as the check against window->rect() needs.
            const QPoint centre = VisibleCentre(*control);
            QVERIFY2(window->rect().contains(centre), qPrintable(Describe(control)));
            // Labels need only be visible: a plain QLabel does not take the press, which goes on
            // to its parent.
            if (qobject_cast<QLabel*>(control))
                continue;
            // An inner widget counts as a hit, such as the line edit of an editable combo box. A
            // sibling lying on top, or the page itself, does not.
            QWidget* receiver = PressReceiverAt(*window, centre);
            QVERIFY2(receiver && (receiver == control || control->isAncestorOf(receiver)),
                     qPrintable(Describe(control) + QStringLiteral(": the click reached ") +
                                Describe(receiver)));
        }
    }

    void theFixedPagesKeepTheirOwnLayout() {
        const DialogUnits units(PageFont());
        for (int tab : {SimulationTab, TallyTab, ExactTab}) {
            window->SelectTab(tab);
            QWidget& page = PageOf(tab);
            const PageTable& table = TableOf(tab);
            QCOMPARE(page.size(),
                     QSize(units.ToPixelsX(table.width), units.ToPixelsY(table.height)));
            for (int i = 0; i < table.controlCount; ++i) {
                const ControlSpec& spec = table.controls[i];
                if (spec.id == 0)
                    continue;
                QWidget* control = Control<QWidget>(page, spec.id);
                QCOMPARE(control->pos(), QPoint(units.ToPixelsX(spec.x), units.ToPixelsY(spec.y)));
                if (auto* button = qobject_cast<QAbstractButton*>(control))
                    QCOMPARE(button->text(), QString::fromUtf16(spec.text));
            }
        }
    }

    void theHeadToHeadPageFitsWithItsLogAndGrowsWhenMaximised() {
        window->SelectTab(RecordTab);
        CDlgHR& page = window->GetRecordPage();
        QScrollArea& area = AreaOf(page);
        // Where every message appears is on the screen without scrolling.
        const QWidget& log = *Control<QWidget>(page, 1001);
        const QRect logInViewport(log.mapTo(area.viewport(), QPoint()), log.size());
        QVERIFY2(area.viewport()->rect().contains(logInViewport),
                 qPrintable(QStringLiteral("log at %1, viewport %2 high")
                                .arg(logInViewport.bottom())
                                .arg(area.viewport()->height())));
        const QSize table = page.GetTable().size();
        const QSize chart = page.GetChart().size();
        const QSize matches = page.GetMatches().size();
        window->showMaximized();
        // Maximising is carried out by the window manager, so state and sizes arrive later and
        // have to be polled. Once the table has grown, the chart and the match list are read
        // without waiting, so the page has to resize all three together.
        QTRY_VERIFY(window->isMaximized());
        QTRY_VERIFY(window->width() > table.width() + 100);
        QTRY_VERIFY(page.GetTable().width() > table.width());
        QVERIFY(page.GetChart().width() > chart.width());
        QVERIFY(page.GetMatches().width() > matches.width());
        // The views keep their order: table above, chart beside the list, the log at the bottom.
        QCOMPARE(page.GetChart().y(), page.GetMatches().y());
        // QRect::bottom() is top + height - 1, so touching views pass: a table at y 10 and 100
        // high ends at 109, and a chart at 110 lies below it.
        QVERIFY(page.GetTable().geometry().bottom() < page.GetChart().y());
        QVERIFY(page.GetChart().geometry().right() < page.GetMatches().x());
        QVERIFY(page.GetMatches().geometry().bottom() < log.y());
        QVERIFY(Available().contains(window->frameGeometry()));
        SaveScreenshot(*window, QStringLiteral("window-fit-%1-maximised").arg(Screen()));
        window->showNormal();
        QTRY_VERIFY(!window->isMaximized());
    }

    void aStoredPositionOffTheScreenIsBroughtBack() {
        // The ini has to be written before the new window is opened, so that it starts from this
        // position. Left 5000 and top 3000 lie beyond a 1920x1200 desktop, and Tab=3 is the record
        // page.
        window.reset();
        home->WriteIni("[Window]\nLeftPos=5000\nTopPos=3000\nTab=3\n");
        OpenWindow();
        QVERIFY2(Available().contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("at %1, %2")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())));
    }

    void recordColumnsShowTheirWholeHeadersAndTenMarks() {
        const QString tree = QDir(home->Path()).filePath(QStringLiteral("replays"));
        WriteDatedReplays(tree, FormTree());
        QVERIFY(RunRecordPage(*window, tree, QStringLiteral("ME"), 1));
        QTableView& table = window->GetRecordPage().GetTable();
        const QAbstractItemModel& model = *table.model();
        QCOMPARE(model.index(0, 10).data().toString().size(), 10);
        // The longer number is the hard case: "999999999" makes the header of column 7 seven
        // characters longer than "10" does, after the table is already filled. The first-to box is
        // on the simulation page, and the record page has to follow it.
        for (const QString& firstTo : {QStringLiteral("10"), QStringLiteral("999999999")}) {
            SetControlText(window->GetSimulationPage(), 1282, firstTo);
            // The odds at another first-to are computed off the GUI thread.
            QTRY_COMPARE(model.headerData(7, Qt::Horizontal).toString(),
                         firstTo + QStringLiteral("先取の勝率(%)"));
            QHeaderView& header = *table.horizontalHeader();
            for (int column = 0; column < model.columnCount(); ++column) {
                // No column grows when sized to its contents and its header once more.
                const int shown = header.sectionSize(column);
                table.resizeColumnToContents(column);
                QVERIFY2(header.sectionSize(column) <= shown,
                         qPrintable(model.headerData(column, Qt::Horizontal).toString()));
                // Puts the width back so that the later checks and the picture see the page's own
                // widths, not the ones measured here.
                header.resizeSection(column, shown);
            }
            const QString form = model.index(0, 10).data().toString();
            QVERIFY(table.fontMetrics().horizontalAdvance(form) < header.sectionSize(10));
        }
        window->SelectTab(RecordTab);
        SaveScreenshot(*window, QStringLiteral("window-fit-%1-record-table").arg(Screen()));
    }
};

QTEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
