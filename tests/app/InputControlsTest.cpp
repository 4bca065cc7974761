// The number and text boxes driven by real key, mouse and drop events.
#include "app/widgets/CEditNumber.h"
#include "app/widgets/CEditString.h"
#include "app/widgets/CUpDown.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

// Delivers a drag onto widget and drops it there, as the desktop does.
void Drop(QWidget& widget, const QMimeData& data) {
    QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so both events can live on the stack and data need only outlast
    // this call. The enter event goes first, in the order a real drag has.
    QCoreApplication::sendEvent(&widget, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &drop);
}

// Each slot builds its own boxes, so no text or setting carries over from one test to the next.
class InputControlsTest : public QObject {
    Q_OBJECT

private slots:
    // The filter judges characters one at a time, not the number they form: "1a 2.-x3" loses a,
    // the space and x and leaves "12.-3", with the sign in the middle. Digits-only mode drops sign
    // and point as well.
    void numberBoxDropsLettersAndSpacesButTakesPastedText() {
        CEditNumber box;
        QTest::keyClicks(&box, QStringLiteral("1a 2.-x3"));
        QCOMPARE(box.text(), QStringLiteral("12.-3"));
        CEditNumber digits;
        digits.SetDigitsOnly(true);
        QTest::keyClicks(&digits, QStringLiteral("-1.5e"));
        QCOMPARE(digits.text(), QStringLiteral("15"));
        box.clear();
        // insert() brings text in without a key event, so the filter on typed characters does not
        // see the letters.
        box.insert(QStringLiteral("12abc")); // as a paste does
        QCOMPARE(box.text(), QStringLiteral("12abc"));
    }

    void arrowKeysStepTheNumberBox() {
        CEditNumber box;
        box.setText(QStringLiteral("1200"));
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.text(), QStringLiteral("1300"));
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.text(), QStringLiteral("1100"));
        // A lone sign holds no number to step from, so Up must leave it as typed.
        box.setText(QStringLiteral("-"));
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.text(), QStringLiteral("-"));
    }

    void ctrlASelectsEverythingInBothBoxes() {
        CEditNumber number;
        CEditString text;
        number.setText(QStringLiteral("123"));
        text.setText(QStringLiteral("result"));
        for (QLineEdit* box : {static_cast<QLineEdit*>(&number), static_cast<QLineEdit*>(&text)}) {
            // setCursorPosition also clears a selection, so what is selected afterwards comes from
            // Ctrl+A. The text checks after the loop show that the key typed or removed nothing.
            box->setCursorPosition(1);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(box->selectedText(), box->text());
        }
        QCOMPARE(number.text(), QStringLiteral("123"));
        QCOMPARE(text.text(), QStringLiteral("result"));
    }

    void doubleClickEmptiesATextBox() {
        CEditString box;
        box.setText(QStringLiteral("some text"));
        box.show();
        QTest::mouseDClick(&box, Qt::LeftButton);
        QCOMPARE(box.text(), QString());
    }

    void droppedFileShowsItsFolderWhenDropsAreOn() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.prd")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        CEditString box;
        QVERIFY(!box.acceptDrops());
        box.SetAcceptFileDrops(true);
        // The old text has to give way to the folder, not to a mixture of both.
        box.setText(QStringLiteral("old"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file.fileName())});
        Drop(box, data);
        QCOMPARE(box.text(), dir.path() + u'/');
        // A drop without local files changes nothing.
        QMimeData other;
        other.setUrls({QUrl(QStringLiteral("https://example.org/"))});
        Drop(box, other);
        QCOMPARE(box.text(), dir.path() + u'/');
    }

    void upDownStepsWithinItsRangeAndAcceleratesAfterASecond() {
        CEditNumber box;
        // The limits are 1 and 10000000, and 100000 is the step after a second. Step's second
        // argument is the time held: at 0 the box moves by 1, at 1000 by 100000, from 100001 to
        // 200001.
        CUpDown spin(&box, 1, 10000000, 100000, nullptr);
        box.setText(QStringLiteral("100000"));
        spin.Step(1, 0);
        QCOMPARE(box.text(), QStringLiteral("100001"));
        spin.Step(1, 1000);
        QCOMPARE(box.text(), QStringLiteral("200001"));
        box.setText(QStringLiteral("9990000"));
        // 9990000 + 100000 would be 10090000, so the result stops at the upper limit.
        spin.Step(1, 5000);
        QCOMPARE(box.text(), QStringLiteral("10000000"));
        box.setText(QStringLiteral("abc"));
        // Text without a number ends at the lower limit after a step down.
        spin.Step(-1, 0);
        QCOMPARE(box.text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(InputControlsTest)
#include "InputControlsTest.moc"
