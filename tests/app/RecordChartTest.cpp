// The head-to-head chart over years of games, in the real window: time runs in proportion, the
// periods grow from months to quarters to years with the span, a stretch without games is a gap
// in the line, the game counts have whole-number ticks, and the pointer on a point shows that
// period's exact numbers.
#include "app/pages/record/RecordChart.h"

#include "app/pages/record/CDlgHR.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"
#include "support/RecordRun.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>
#include <memory>

namespace {

// Against ALICE: three years from 2010, nothing in 2013 and 2014, then every year to 2024; in
// 2012 two matches, 3-1 and 0-3.
std::vector<DatedReplay> YearsTree() {
    std::vector<DatedReplay> replays;
    for (int year : {2010, 2011, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024})
        replays.push_back({QStringLiteral("y%1.prd").arg(year), year, 6, 1, "ME", 3, "ALICE", 2});
    replays.push_back({QStringLiteral("2012/a.prd"), 2012, 2, 3, "ME", 3, "ALICE", 1});
    replays.push_back({QStringLiteral("2012/b.prd"), 2012, 11, 3, "ALICE", 3, "ME", 0});
    return replays;
}

// The rate's line, piece by piece.
QList<QList<QPointF>> RatePieces(const QChart& chart) {
    QList<QList<QPointF>> pieces;
    for (QAbstractSeries* series : chart.series()) {
        if (series->name() == QString::fromUtf16(kRecordRateSeries))
            pieces << qobject_cast<QLineSeries*>(series)->points();
    }
    return pieces;
}

QScatterSeries* HoverPoints(const QChart& chart) {
    for (QAbstractSeries* series : chart.series()) {
        auto* points = qobject_cast<QScatterSeries*>(series);
        if (points && points->markerSize() > 0)
            return points;
    }
    return nullptr;
}

} // namespace

class RecordChartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

    CDlgHR& Page() { return window->GetRecordPage(); }
    const QChart& Chart() { return *Page().GetChart().chart(); }
    QString Tree() const { return QDir(home->Path()).filePath(QStringLiteral("replays")); }

    void PickFirstRow() {
        QTableView& table = Page().GetTable();
        const QModelIndex first = table.model()->index(0, 0);
        ClickInWindow(*window,
                      table.viewport()->mapTo(window.get(), table.visualRect(first).center()));
        QCOMPARE(table.currentIndex().row(), 0);
        // The pick's matches are read off the GUI thread; the chart says so until they are there.
        QTRY_VERIFY(!Chart().title().endsWith(QStringLiteral("（読み込み中…）")));
    }

private slots:
    void init() {
        home = std::make_unique<TempProgramFolder>();
        window = std::make_unique<CDlgBase>();
        QVERIFY(ShowActive(*window));
    }

    void cleanup() {
        if (QTest::currentTestFailed() && window)
            SaveScreenshot(*window, QStringLiteral("RecordChartTest-") +
                                        QString::fromLatin1(QTest::currentTestFunction()));
        window.reset();
        home.reset();
    }

    void fifteenYearsAreYearsInProportionWithAGap() {
        WriteDatedReplays(Tree(), YearsTree());
        QVERIFY(RunRecordPage(*window, Tree(), QStringLiteral("ME"), 1));
        PickFirstRow();
        QCOMPARE(Chart().title(), QStringLiteral("ALICEとの年ごとのゲーム勝率"));
        const QList<QList<QPointF>> pieces = RatePieces(Chart());
        QCOMPARE(pieces.size(), 2);
        // Each year's point in the middle of its year, counted in months: 2013 and 2014 are
        // two years of room with no line across them.
        QCOMPARE(pieces[0].size(), 3);
        QCOMPARE(pieces[1].size(), 10);
        for (const QList<QPointF>& piece : pieces) {
            for (qsizetype i = 1; i < piece.size(); ++i)
                QCOMPARE(piece[i].x() - piece[i - 1].x(), 12.0);
        }
        QCOMPARE(pieces[0][0].x(), 2010 * 12 + 6.0);
        QCOMPARE(pieces[1][0].x(), 2015 * 12 + 6.0);
        // 2012: 3-1 and 0-3, three games of seven.
        QCOMPARE(pieces[0][2].y(), 100.0 * 3 / 7);
        SaveScreenshot(*window, QStringLiteral("record-chart-years"));
    }

    void theSpanChoosesQuartersAndTheCountsTickInWholeNumbers() {
        std::vector<DatedReplay> replays;
        // Five years: a quarter with 19 games (the most) and two with five.
        for (int game = 0; game < 5; ++game)
            replays.push_back({QStringLiteral("q1/%1.prd").arg(game), 2020, 2, game + 1, "ME", 3,
                               "BOB", game % 3});
        replays.push_back({QStringLiteral("q2.prd"), 2022, 7, 9, "ME", 2, "BOB", 3});
        replays.push_back({QStringLiteral("q3.prd"), 2024, 12, 9, "BOB", 3, "ME", 2});
        WriteDatedReplays(Tree(), replays);
        QVERIFY(RunRecordPage(*window, Tree(), QStringLiteral("ME"), 1));
        PickFirstRow();
        QCOMPARE(Chart().title(), QStringLiteral("BOBとの四半期ごとのゲーム勝率"));
        const QList<QList<QPointF>> pieces = RatePieces(Chart());
        QCOMPARE(pieces.size(), 3);
        QCOMPARE(pieces[0][0].x(), 2020 * 12 + 1.5);
        QValueAxis* count = nullptr;
        for (QAbstractAxis* axis : Chart().axes(Qt::Vertical)) {
            if (axis->alignment() == Qt::AlignRight)
                count = qobject_cast<QValueAxis*>(axis);
        }
        QVERIFY(count);
        QCOMPARE(count->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(count->tickAnchor(), 0.0);
        const double step = count->tickInterval();
        QVERIFY(step >= 1 && step == std::floor(step));
        QCOMPARE(count->min(), 0.0);
        QCOMPARE(std::fmod(count->max(), step), 0.0);
        QVERIFY(count->max() >= 19 && count->max() / step <= 5);
    }

    void thePointerOnAPointShowsItsPeriodsNumbers() {
        WriteDatedReplays(Tree(), YearsTree());
        QVERIFY(RunRecordPage(*window, Tree(), QStringLiteral("ME"), 1));
        PickFirstRow();
        QChartView& view = Page().GetChart();
        QScatterSeries* points = HoverPoints(Chart());
        QVERIFY(points);
        const QPointF year2012 = points->at(2);
        const QPointF inScene =
            view.chart()->mapToScene(view.chart()->mapToPosition(year2012, points));
        const QPoint at = view.viewport()->mapTo(window.get(), view.mapFromScene(inScene));
        QTest::mouseMove(window->windowHandle(), at - QPoint(20, 20));
        QTest::mouseMove(window->windowHandle(), at);
        QTRY_VERIFY(QToolTip::isVisible());
        const QString text = QToolTip::text();
        QVERIFY2(text.startsWith(QStringLiteral("2012年\nゲーム勝率 42.86%（95%区間 ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("7ゲーム（3勝4敗）・2試合")), qPrintable(text));
        QTest::mouseMove(window->windowHandle(), at + QPoint(0, 60));
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(RecordChartTest)
#include "RecordChartTest.moc"
