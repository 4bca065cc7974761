/*
 * Installs on the view an event filter that runs a callback on a Return or keypad Enter press and
 * passes other events through.
 */
#include "app/widgets/EnterKey.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class EnterKeyFilter : public QObject {
public:
    // The view owns the filter, so whatever open captures must stay valid as long as the view
    // lives.
    EnterKeyFilter(QAbstractItemView& view, std::function<void()> open)
        : QObject(&view), open(std::move(open)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        open();
        return true;
    }

private:
    std::function<void()> open;
};

} // namespace

void OpenOnEnter(QAbstractItemView& view, std::function<void()> open) {
    view.installEventFilter(new EnterKeyFilter(view, std::move(open)));
}
