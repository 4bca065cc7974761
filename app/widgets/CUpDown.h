#pragma once
// A small up-down button pair bound to a number box: it sets the box's number itself, within its
// range, by 1 per click and by the accelerated step once the button has been held for a second.
#include <QElapsedTimer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class CUpDown : public QWidget {
public:
    CUpDown(QLineEdit* buddy, int minimum, int maximum, int acceleratedStep, QWidget* parent);
    ~CUpDown() override;

    // One step up (direction 1) or down (-1) as after heldMs milliseconds of holding.
    void Step(int direction, qint64 heldMs);

private:
    void Bind(QToolButton* button, int direction);

    QLineEdit* buddy;
    int minimum;
    int maximum;
    int acceleratedStep;
    QElapsedTimer held;
};
