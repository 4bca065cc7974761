/*
 * Arranges a page whose widgets already exist. ArrangeRecordViews installs a layout object that
 * watches the page and moves the views at each resize, then ties the table's column widths to its
 * model's signals and sets the tab order and the names. Places are worked out anew from the
 * dialog-unit rectangles each time, so rounding does not build up over many resizes.
 */
#include "app/pages/record/RecordPageViews.h"

#include "app/pages/record/OpponentTableModel.h"
#include "app/pages/record/RecordPageTable.h"
#include "app/widgets/AccessibleNames.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/PageControls.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int kPageWidthUnits = 428, kPageHeightUnits = 344;
constexpr QRect kLogUnits{2, 300, 424, 42};
// The least the table and the chart keep of their height when the page is smaller.
constexpr int kLeastTableUnits = 50, kLeastChartUnits = 80;
constexpr int kFormMarks = 10;

// The views' places for one size of the page.
class RecordViewsLayout : public QObject {
public:
    explicit RecordViewsLayout(QWidget& page) : QObject(&page), page(page), units(PageFont()) {
        // The least height is the laid-out one less all that the table and the chart can give up.
        // Place relies on this limit.
        page.setMinimumSize(units.ToPixelsX(kPageWidthUnits),
                            units.ToPixelsY(kPageHeightUnits) - Shrinkable());
        page.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        page.installEventFilter(this);
    }

protected:
    // Returning false lets the page still handle the resize itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &page && event->type() == QEvent::Resize)
            Place();
        return false;
    }

private:
    int Shrinkable() const {
        return units.ToPixelsY(kRecordTableUnits.height() - kLeastTableUnits) +
               units.ToPixelsY(kRecordChartUnits.height() - kLeastChartUnits);
    }

    void Place() {
        const int wider = page.width() - units.ToPixelsX(kPageWidthUnits);
        const int taller = page.height() - units.ToPixelsY(kPageHeightUnits);
        const int chartShrinkable = units.ToPixelsY(kRecordChartUnits.height() - kLeastChartUnits);
        const int tableShrinkable = Shrinkable() - chartShrinkable;
        // The table takes half of the difference in height and the chart the rest, within their
        // least heights. Take pixels equal to units, so the table can lose 68 and the chart 30. At
        // taller = 100 each gains 50; at -80 the half, -40, is capped at -80 + 30 = -50, so the
        // chart loses just 30. At the page's least height, -98, both bounds meet at -68; any lower
        // and they would cross, which std::clamp does not allow.
        const int tableTaller = std::clamp(taller / 2, -tableShrinkable, taller + chartShrinkable);
        const QRect chart = units.ToPixels(kRecordChartUnits);
        const QRect matches = units.ToPixels(kRecordMatchesUnits);
        // The extra width is shared in proportion to the laid-out widths. With widths of 226 and
        // 196 pixels, 100 more give the chart 100 * 226 / 422 = 53 and the match list 47, and the
        // gap between them stays.
        const int chartWider = wider * chart.width() / (chart.width() + matches.width());
        Put(RecordId::Status, units.ToPixels(kRecordStatusUnits).adjusted(0, 0, wider, 0));
        Put(RecordId::Table, units.ToPixels(kRecordTableUnits).adjusted(0, 0, wider, tableTaller));
        Put(RecordId::Chart, chart.adjusted(0, tableTaller, chartWider, taller));
        Put(RecordId::Matches, matches.adjusted(chartWider, tableTaller, wider, taller));
        Put(RecordId::Log, units.ToPixels(kLogUnits).adjusted(0, taller, wider, taller));
    }

    void Put(int id, const QRect& place) {
        if (QWidget* view = FindControl(page, id))
            view->setGeometry(place);
    }

    QWidget& page;
    DialogUnits units;
};

// Every column as wide as its widest text and its header; the recent form always has room for
// all its marks.
void FitColumns(QTableView& table) {
    table.resizeColumnsToContents();
    // Room for the style's text margin on both sides and one pixel more: a style margin of 2 gives
    // 7.
    const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
    const int marks =
        table.fontMetrics().horizontalAdvance(QString(kFormMarks, QChar(u'●'))) + margin;
    QHeaderView& header = *table.horizontalHeader();
    const int form = OpponentTableModel::FormColumn;
    header.resizeSection(form, std::max(header.sectionSize(form), marks));
}

// The table needs its model before this call, since the signals are taken from the model it has
// now. The last line fits what the model already holds.
void FitColumnsOnChange(QTableView& table) {
    QAbstractItemModel* model = table.model();
    auto fit = [&table] { FitColumns(table); };
    QObject::connect(model, &QAbstractItemModel::modelReset, &table, fit);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, &table, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, &table, fit);
    FitColumns(table);
}

void SetKeyboardPath(QWidget& page, QTableView& table, QTreeWidget& matches) {
    // Tab leaves the table for the next control; the arrow keys move between its cells.
    table.setTabKeyNavigation(false);
    // The chart is looked at, not worked: Tab passes it by.
    if (QWidget* chart = FindControl(page, RecordId::Chart))
        chart->setFocusPolicy(Qt::NoFocus);
    // Each call places its second widget right after its first, so the chain is built from front
    // to back.
    QWidget::setTabOrder(FindControl(page, RecordId::Simulate), &table);
    QWidget::setTabOrder(&table, &matches);
    QWidget::setTabOrder(&matches, FindControl(page, RecordId::Log));
}

void NameViews(QWidget& page) {
    const struct {
        int id;
        const char16_t* name;
    } views[] = {
        {RecordId::Table, u"対戦相手ごとの成績"},
        {RecordId::Chart, u"ゲーム勝率のグラフ"},
        {RecordId::Matches, u"対戦の一覧"},
    };
    for (const auto& view : views) {
        if (QWidget* widget = FindControl(page, view.id))
            NameControl(*widget, QString::fromUtf16(view.name));
    }
}

void FitMatchColumns(QTreeWidget& matches) {
    // The path, last, takes what the others leave.
    matches.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    matches.header()->setStretchLastSection(true);
}

} // namespace

void ArrangeRecordViews(QWidget& page) {
    auto* table = qobject_cast<QTableView*>(FindControl(page, RecordId::Table));
    auto* matches = qobject_cast<QTreeWidget*>(FindControl(page, RecordId::Matches));
    if (!table || !matches)
        return;
    // The page is the layout object's parent and frees it. Nothing is placed here; that waits for
    // the page's next resize event.
    new RecordViewsLayout(page);
    FitColumnsOnChange(*table);
    FitMatchColumns(*matches);
    SetKeyboardPath(page, *table, *matches);
    NameViews(page);
}
