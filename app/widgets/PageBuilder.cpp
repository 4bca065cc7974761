/*
 * Turns a page table into placed widgets. BuildPage makes each control, converts its rectangle
 * from dialog units to pixels and adds its labels; once all controls exist it applies the
 * accessible names, cuts room for the up-down buttons out of their number boxes, and restacks the
 * children. The id-to-widget map filled on the way is what the later steps use to find their
 * controls, and is handed to the caller.
 */
#include "app/widgets/PageBuilder.h"

#include "app/widgets/AccessibleNames.h"
#include "app/widgets/CEditNumber.h"
#include "app/widgets/CEditString.h"
#include "app/widgets/CQtLogPane.h"
#include "app/widgets/CUpDown.h"
#include "app/widgets/DialogUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kLabelGapUnits = 2;
constexpr int kSpinWidthUnits = 9;
constexpr int kLabelMarginUnits = 3;
constexpr double kSmallestPointSize = 7.0;
constexpr const char16_t* kLogName = u"ログ";

QString Text(const char16_t* text) {
    return text ? QString::fromUtf16(text) : QString();
}

QWidget* MakeControl(QWidget* page, const ControlSpec& spec) {
    switch (spec.kind) {
    case ControlKind::Group:
        return new QGroupBox(Text(spec.text), page);
    case ControlKind::DigitsEdit: {
        auto* edit = new CEditNumber(page);
        edit->SetDigitsOnly(true);
        return edit;
    }
    case ControlKind::NumberEdit:
        return new CEditNumber(page);
    case ControlKind::TextEdit:
        return new CEditString(page);
    case ControlKind::EditCombo: {
        auto* combo = new QComboBox(page);
        combo->setEditable(true);
        // Without this, pressing Enter in the edit part would add the typed text to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The text read is the text typed: no item may complete it while the user types.
        combo->setCompleter(nullptr);
        return combo;
    }
    case ControlKind::DropList:
        return new QComboBox(page);
    case ControlKind::Check:
        return new QCheckBox(Text(spec.text), page);
    case ControlKind::Button: {
        auto* button = new QPushButton(Text(spec.text), page);
        // In a dialog an auto-default button would be pressed by Enter while it has the focus.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::LogPane: {
        auto* pane = new CQtLogPane(page);
        pane->setAccessibleName(QString::fromUtf16(kLogName));
        return pane;
    }
    }
    return nullptr;
}

// Groups, check boxes and buttons show spec.text themselves, so a label would repeat it; for the
// other kinds a null text means no label.
bool HasLabelBefore(const ControlSpec& spec) {
    return spec.text && spec.kind != ControlKind::Group && spec.kind != ControlKind::Check &&
           spec.kind != ControlKind::Button;
}

QRect ControlRect(QWidget* widget, const ControlSpec& spec, const DialogUnits& units) {
    QRect rect = units.ToPixels(spec.x, spec.y, spec.width, spec.height);
    // A combo box's height in the table is that of its open list.
    if (spec.kind == ControlKind::EditCombo || spec.kind == ControlKind::DropList)
        rect.setHeight(std::min(rect.height(), widget->sizeHint().height()));
    return rect;
}

// The layout was drawn for a narrower font: a text that does not fit its room is set a little
// smaller rather than cut.
void ShrinkToFit(QWidget* widget, int room) {
    // Goes down in half points while the text is too wide, so 9 pt can become 8.5, 8, 7.5 and at
    // last 7. The loop then ends even if the text still does not fit.
    QFont font = widget->font();
    while (widget->sizeHint().width() > room && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        widget->setFont(font);
    }
}

void AddLabels(QWidget* page, QWidget* control, const ControlSpec& spec, const QRect& rect,
               const DialogUnits& units) {
    int gap = units.ToPixelsX(kLabelGapUnits);
    if (HasLabelBefore(spec)) {
        auto* label = new QLabel(Text(spec.text), page);
        // The room runs from the page's left margin to the gap before the control; the label is
        // then placed so that its right edge meets that gap.
        ShrinkToFit(label, rect.left() - gap - units.ToPixelsX(kLabelMarginUnits));
        int width = label->sizeHint().width();
        label->setGeometry(rect.left() - gap - width, rect.top(), width, rect.height());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        NameByLabel(*label, *control);
    }
    if (spec.suffix) {
        auto* label = new QLabel(Text(spec.suffix), page);
        // QRect::right() is left + width - 1, so the 1 gives the first pixel past the control.
        label->setGeometry(rect.right() + 1 + gap, rect.top(), label->sizeHint().width(),
                           rect.height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// A combo box must be editable to come here, as lineEdit() is null otherwise; rightAligned
// therefore suits EditCombo but not DropList.
void AlignRight(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setAlignment(Qt::AlignRight);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->lineEdit()->setAlignment(Qt::AlignRight);
}

void AddSpins(QWidget* page, const PageTable& table, std::map<int, QWidget*>& controls,
              const DialogUnits& units) {
    int spinWidth = units.ToPixelsX(kSpinWidthUnits);
    for (int i = 0; i < table.spinCount; ++i) {
        const SpinSpec& spin = table.spins[i];
        // at() throws when editId names no control of the table, and the control found has to be a
        // line edit.
        auto* buddy = qobject_cast<QLineEdit*>(controls.at(spin.editId));
        QRect rect = buddy->geometry();
        // The buttons take their strip from the box, so the pair fills the box's old rectangle.
        // With left 100, width 60 and a strip of 14, the box keeps 100 to 145 and the buttons
        // start at 146.
        buddy->setGeometry(rect.adjusted(0, 0, -spinWidth, 0));
        auto* upDown = new CUpDown(buddy, spin.minimum, spin.maximum, spin.step, page);
        upDown->setObjectName(QString::number(spin.id));
        upDown->setAccessibleName(buddy->accessibleName());
        upDown->setGeometry(rect.right() + 1 - spinWidth, rect.top(), spinWidth, rect.height());
        controls[spin.id] = upDown;
    }
}

} // namespace

void KeepControlsOnTop(QWidget& page) {
    // lower() reorders the page's children, so the loops walk this separate list. Labels go first
    // and frames second, because the widget lowered last ends at the very bottom.
    const auto children = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Lowered from the last to the first, each kind keeps its own order: frames at the bottom,
    // labels above them, every control above both.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (qobject_cast<QLabel*>(*it))
            (*it)->lower();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (qobject_cast<QGroupBox*>(*it))
            (*it)->lower();
}

std::map<int, QWidget*> BuildPage(QWidget* page, const PageTable& table, const DialogUnits& units) {
    std::map<int, QWidget*> controls;
    // Set before any control is made: the children inherit this font, and the size hints used for
    // fitting are measured with it.
    page->setFont(PageFont());
    page->setFixedSize(units.ToPixelsX(table.width), units.ToPixelsY(table.height));
    for (int i = 0; i < table.controlCount; ++i) {
        const ControlSpec& spec = table.controls[i];
        QWidget* widget = MakeControl(page, spec);
        QRect rect = ControlRect(widget, spec, units);
        widget->setGeometry(rect);
        if (spec.kind == ControlKind::Check)
            ShrinkToFit(widget, rect.width());
        if (spec.rightAligned)
            AlignRight(widget);
        AddLabels(page, widget, spec, rect, units);
        // A control with id 0 gets no object name and is not in the returned map.
        if (spec.id != 0) {
            widget->setObjectName(QString::number(spec.id));
            controls[spec.id] = widget;
        }
    }
    // Has to come before AddSpins, which copies each box's accessible name to its buttons. The
    // up-downs are not in the map yet, so an up-down's id in table.names would make at() throw.
    for (int i = 0; i < table.nameCount; ++i)
        NameControl(*controls.at(table.names[i].id), Text(table.names[i].name));
    AddSpins(page, table, controls, units);
    KeepControlsOnTop(*page);
    return controls;
}
