#pragma once
// A number box: only digits, the minus sign and the point can be typed, Ctrl+A selects all, and
// Up and Down step the value (see NumberStep.h). Pasted text is not filtered.
#include <QLineEdit>

class CEditNumber : public QLineEdit {
public:
    explicit CEditNumber(QWidget* parent = nullptr);
    ~CEditNumber() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StepValue(bool up);
};

// Whether a typed character may reach a number box.
bool IsNumberBoxChar(char16_t c);
