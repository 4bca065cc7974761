#include "app/widgets/CEditNumber.h"

#include "app/widgets/NumberStep.h"

#include <QKeyEvent>

bool IsNumberBoxChar(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return true;
    switch (c) {
    case u'-':
    case u'.':
    case 8:  // Backspace
    case 9:  // Tab
    case 3:  // Ctrl+C
    case 22: // Ctrl+V
    case 24: // Ctrl+X
        return true;
    default:
        return false;
    }
}

bool IsTypedCharacter(const QKeyEvent& event) {
    // Editing keys carry control characters as their text (Delete carries U+007F on X11 and
    // Wayland); only what is typed is filtered, editing keys keep working.
    const QString typed = event.text();
    if (typed.isEmpty())
        return false;
    const char16_t first = typed.at(0).unicode();
    return first >= 0x20 && first != 0x7F;
}

CEditNumber::CEditNumber(QWidget* parent) : QLineEdit(parent) {
    // Typed text comes only through the filtered key path, never from an input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
}

CEditNumber::~CEditNumber() = default;

void CEditNumber::keyPressEvent(QKeyEvent* event) {
    bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_A) {
        selectAll();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepValue(event->key() == Qt::Key_Up);
        event->accept();
        return;
    }
    if (IsTypedCharacter(*event) && !ctrl) {
        const QString typed = event->text();
        for (QChar c : typed) {
            if (!AcceptsTyped(c.unicode())) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

bool CEditNumber::AcceptsTyped(char16_t c) const {
    return IsNumberBoxChar(c) && (!digitsOnly || (c >= u'0' && c <= u'9'));
}

void CEditNumber::StepValue(bool up) {
    std::u16string current = text().toStdU16String();
    if (auto next = StepNumberText(current, up))
        setText(QString::fromStdU16String(*next));
}
