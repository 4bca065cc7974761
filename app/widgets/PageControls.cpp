/*
 * Finds a widget by the decimal text of its id, which is its object name, and then tries the
 * widget types that can answer the call. A missing control or one of another type is no error:
 * reads return a neutral value and writes do nothing.
 */
#include "app/widgets/PageControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

QWidget* FindControl(const QWidget& page, int id) {
    // The search also goes into nested children and gives null when no name matches.
    return page.findChild<QWidget*>(QString::number(id));
}

QString GetControlText(const QWidget& page, int id) {
    QWidget* control = FindControl(page, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return QString();
}

void SetControlText(QWidget& page, int id, const QString& text) {
    QWidget* control = FindControl(page, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
}

int GetCheck(const QWidget& page, int id) {
    auto* box = qobject_cast<QAbstractButton*>(FindControl(page, id));
    return box && box->isChecked() ? 1 : 0;
}

void SetCheck(QWidget& page, int id, int checked) {
    if (auto* box = qobject_cast<QAbstractButton*>(FindControl(page, id)))
        box->setChecked(checked != 0);
}

int GetListIndex(const QWidget& page, int id) {
    auto* combo = qobject_cast<QComboBox*>(FindControl(page, id));
    return combo ? combo->currentIndex() : -1;
}

void SetListIndex(QWidget& page, int id, int index) {
    // An index outside the list clears the selection: with 3 items, both 3 and -1 select nothing.
    if (auto* combo = qobject_cast<QComboBox*>(FindControl(page, id)))
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}
