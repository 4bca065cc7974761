#include "app/widgets/PageScroll.h"

#include <QEvent>
#include <QScrollArea>

namespace {

class PageScrollArea : public QScrollArea {
protected:
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        // A hidden tab is resized only when shown; its scroll bars would follow the new size
        // one round of the event loop later, after a first picture with the old ones.
        QEvent request(QEvent::LayoutRequest);
        QScrollArea::event(&request);
    }
};

} // namespace

QScrollArea* InScrollArea(QWidget* page, bool grows) {
    auto* area = new PageScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The page's controls take focus, never the area around them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(grows);
    area->setWidget(page);
    // The tab's own background shows behind the page, as it does without the area.
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    return area;
}

QWidget* PageInside(QWidget* tab) {
    auto* area = qobject_cast<QScrollArea*>(tab);
    return area && area->widget() ? area->widget() : tab;
}
