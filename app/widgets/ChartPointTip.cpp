/*
 * Keeps one tip object per chart view as a named child, and filters the viewport's events so that
 * the text last given to Show answers later tooltip requests until Hide clears it.
 */
#include "app/widgets/ChartPointTip.h"

#include <QChartView>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>

namespace {

constexpr const char* kTipName = "chartPointTip";

} // namespace

ChartPointTip& ChartPointTip::Of(QChartView& view) {
    QObject* tip =
        view.findChild<QObject*>(QString::fromLatin1(kTipName), Qt::FindDirectChildrenOnly);
    // The cast is unchecked: no other direct child of the view may carry this object name.
    return tip ? *static_cast<ChartPointTip*>(tip) : *new ChartPointTip(view);
}

ChartPointTip::ChartPointTip(QChartView& view) : QObject(&view), view(view) {
    setObjectName(QString::fromLatin1(kTipName));
    view.viewport()->installEventFilter(this);
}

void ChartPointTip::Show(const QString& shown) {
    text = shown;
    QToolTip::showText(QCursor::pos(), text, &view);
}

void ChartPointTip::Hide() {
    // Another widget's tooltip is not this one's to take away.
    if (text.isEmpty())
        return;
    // Empty text also makes eventFilter pass tooltip requests on to the view.
    text.clear();
    QToolTip::hideText();
}

bool ChartPointTip::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::ToolTip || text.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, &view);
    return true;
}
