#include "app/widgets/AccessibleNames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The signs that end a label in front of its box ("勝率：", "…×セット数＝").
bool EndsALabel(QChar c) {
    return c == u'：' || c == u':' || c == u'＝';
}

} // namespace

void NameByLabel(QLabel& label, QWidget& control) {
    label.setBuddy(&control);
    QString name = label.text();
    while (!name.isEmpty() && EndsALabel(name.back()))
        name.chop(1);
    NameControl(control, name);
}

void NameControl(QWidget& control, const QString& name) {
    control.setAccessibleName(name);
    // Focus goes into an editable combo box's edit part: that is what the reader asks.
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}
