#pragma once
// A number box: only digits, the minus sign and the point can be typed, Ctrl+A selects all, and
// Up and Down step the value (see NumberStep.h). Pasted text is not filtered.
#include <QLineEdit>

class QKeyEvent;

class CEditNumber : public QLineEdit {
public:
    explicit CEditNumber(QWidget* parent = nullptr);
    ~CEditNumber() override;

    // Digits only: the sign and the point cannot be typed either (a style of the box).
    void SetDigitsOnly(bool on) { digitsOnly = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StepValue(bool up);
    bool AcceptsTyped(char16_t c) const;

    bool digitsOnly = false;
};

// Whether the key event types a character, as opposed to an editing key (Backspace, Delete, ...).
bool IsTypedCharacter(const QKeyEvent& event);

// Whether a typed character may reach a number box (before its digits-only style).
bool IsNumberBoxChar(char16_t c);
