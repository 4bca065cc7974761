/*
 * Reads the buddy box's text, moves its number and writes the clamped result back, so the box's
 * text is the only place the value is kept. Bind wires both buttons to one shared timer, and the
 * click handler passes the time held to Step, which picks the step size.
 */
#include "app/widgets/CUpDown.h"

#include "simulation/InputClamp.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr qint64 kAccelerateAfterMs = 1000;

} // namespace

CUpDown::CUpDown(QLineEdit* buddy, int minimum, int maximum, int acceleratedStep, QWidget* parent)
    : QWidget(parent), buddy(buddy), minimum(minimum), maximum(maximum),
      acceleratedStep(acceleratedStep) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setAccessibleName(QStringLiteral("増やす"));
    down->setAccessibleName(QStringLiteral("減らす"));
    for (QToolButton* button : {up, down}) {
        button->setAutoRepeat(true);
        // A click leaves the keyboard focus where it was, for example in the number box.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
    }
    Bind(up, 1);
    Bind(down, -1);
}

CUpDown::~CUpDown() = default;

void CUpDown::Bind(QToolButton* button, int direction) {
    // Auto-repeat sends released and pressed again while the button stays down.
    connect(button, &QToolButton::pressed, this, [this] {
        if (!held.isValid())
            held.start();
    });
    connect(button, &QToolButton::released, this, [this, button] {
        // During auto-repeat isDown stays true, so the timer runs on from the first press; only a
        // real release resets it.
        if (!button->isDown())
            held.invalidate();
    });
    connect(button, &QToolButton::clicked, this,
            [this, direction] { Step(direction, held.isValid() ? held.elapsed() : 0); });
}

void CUpDown::Step(int direction, qint64 heldMs) {
    std::u16string text = buddy->text().toStdU16String();
    long long value = ReadLeadingInt(text);
    long long step = heldMs >= kAccelerateAfterMs ? acceleratedStep : 1;
    // Summed as long long, so a step near the int limits cannot wrap before the clamp: with
    // maximum 100, 95 plus 10 gives 105 and is written as 100.
    value += direction * step;
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
    buddy->setText(QString::fromStdU16String(IntFieldText(static_cast<int>(value))));
}
