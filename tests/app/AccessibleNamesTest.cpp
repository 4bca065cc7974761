// What a screen reader gets from the window through Qt's accessibility interface (which AT-SPI
// reads): every control that takes focus and every button of every page has a name, no two
// controls of a page share one, and a box with a label before it is named by that label, which
// is its buddy.
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/record/CDlgHR.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <memory>

namespace {

QString Describe(const QWidget* widget) {
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
}

// The name Qt hands a screen reader. A combo box on Linux gives its current text as its name and
// its label through a relation; its own name is the one it carries.
QString AccessibleName(QWidget* widget) {
    if (qobject_cast<QComboBox*>(widget))
        return widget->accessibleName();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A part of a control that the control's own name covers: the edit part of a combo box, the
// buttons of an up-down control.
bool IsPartOfAControl(const QWidget& widget, const QWidget& page) {
    const QWidget* parent = widget.parentWidget();
    if (!parent || parent == &page)
        return false;
    return qobject_cast<const QComboBox*>(parent) ||
           (qobject_cast<const QAbstractButton*>(&widget) && parent->parentWidget() == &page);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

    QList<QWidget*> Pages() const {
        return {&window->GetSimulationPage(), &window->GetTallyPage(), &window->GetExactPage(),
                &window->GetRecordPage()};
    }

private slots:
    void init() {
        home = std::make_unique<TempProgramFolder>();
        window = std::make_unique<CDlgBase>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        window.reset();
        home.reset();
    }

    void everyControlOfEveryPageHasANameOfItsOwn() {
        int named = 0;
        for (int tab = 0; tab < Pages().size(); ++tab) {
            window->SelectTab(tab);
            QWidget& page = *Pages()[tab];
            QMap<QString, QString> owners;
            for (QWidget* widget : page.findChildren<QWidget*>()) {
                // A widget whose focus goes to another (a view's viewport) is that other one.
                const bool takesFocus =
                    widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
                if (!widget->isVisibleTo(&page) ||
                    (!takesFocus && !qobject_cast<QAbstractButton*>(widget)))
                    continue;
                const QString name = AccessibleName(widget);
                QVERIFY2(!name.isEmpty(), qPrintable(Describe(widget)));
                ++named;
                if (IsPartOfAControl(*widget, page))
                    continue;
                QVERIFY2(!owners.contains(name),
                         qPrintable(name + QStringLiteral(": ") + Describe(widget) +
                                    QStringLiteral(" and ") + owners.value(name)));
                owners.insert(name, Describe(widget));
            }
        }
        qInfo("%d controls named", named);
    }

    void aLabelledBoxIsNamedByItsLabel() {
        const struct {
            int tab;
            int id;
            QString label;
            QString name;
        } cases[] = {
            {0, 1051, QStringLiteral("1本あたりの勝率："), QStringLiteral("1本あたりの勝率")},
            {0, 1029, QStringLiteral("先取本数×試合数×セット数＝"),
             QStringLiteral("先取本数×試合数×セット数")},
            {0, 1281, QStringLiteral("挑戦者の名前："), QStringLiteral("挑戦者の名前")},
            {2, 1501, QStringLiteral("グラフ："), QStringLiteral("グラフ")},
            {3, 1504, QStringLiteral("自分の名前"), QStringLiteral("自分の名前")},
        };
        for (const auto& c : cases) {
            QWidget& page = *Pages()[c.tab];
            QWidget* box = Control<QWidget>(page, c.id);
            const QLabel* buddyOf = nullptr;
            for (const QLabel* label : page.findChildren<QLabel*>()) {
                if (label->buddy() == box)
                    buddyOf = label;
            }
            QVERIFY2(buddyOf, qPrintable(c.label));
            QCOMPARE(buddyOf->text(), c.label);
            QCOMPARE(AccessibleName(box), c.name);
            // The reader asks the part that has focus: an editable combo box's edit part.
            if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->isEditable())
                QCOMPARE(AccessibleName(combo->lineEdit()), c.name);
        }
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
