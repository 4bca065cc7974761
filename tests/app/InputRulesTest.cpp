// The rules behind the input boxes and the settings file, without widgets: number stepping, the
// typed-character filter, the escaping of free text, dropped folders and dialog units.
#include "app/widgets/CEditNumber.h"
#include "app/widgets/CEditString.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/NumberStep.h"
#include "startup/IniEscape.h"

#include <QTemporaryDir>
#include <QTest>

class InputRulesTest : public QObject {
    Q_OBJECT

private slots:
    void stepsRoundNumbersByTheirPowerOfTen() {
        struct Case {
            const char16_t* text;
            const char16_t* up;   // nullptr: Up leaves the box alone
            const char16_t* down; // nullptr: Down leaves the box alone
        };
        const Case cases[] = {
            {u"0", u"1", u"-1"},
            {u"7", u"8", u"6"},
            {u"100", u"200", u"99"},
            {u"150", u"151", u"149"},
            {u"300", u"400", u"200"},
            {u"1000", u"2000", u"900"},
            {u"1200", u"1300", u"1100"},
            {u"100000", u"200000", u"90000"},
            {u"-5", u"-4", u"-6"},
            {u"999999999", u"1000000000", u"999999998"},
            {u"1000000000", nullptr, u"900000000"}, // 10 characters: no step up
            {u"12abc", u"13", u"11"},               // the tail is dropped
            {u" 40", u"41", u"39"},
            {u"-", nullptr, nullptr},
            {u"abc", nullptr, nullptr},
            {u"", nullptr, nullptr},
        };
        for (const Case& c : cases) {
            auto up = StepNumberText(c.text, true);
            auto down = StepNumberText(c.text, false);
            QString label = QString::fromUtf16(c.text);
            QVERIFY2(up.has_value() == (c.up != nullptr), qPrintable(label));
            QVERIFY2(down.has_value() == (c.down != nullptr), qPrintable(label));
            if (c.up)
                QCOMPARE(QString::fromStdU16String(*up), QString::fromUtf16(c.up));
            if (c.down)
                QCOMPARE(QString::fromStdU16String(*down), QString::fromUtf16(c.down));
        }
    }

    void numberBoxesTakeDigitsSignPointAndEditingKeysOnly() {
        for (char16_t c : std::u16string(u"0123456789-.\b\t\x03\x16\x18"))
            QVERIFY2(IsNumberBoxChar(c), qPrintable(QString::number(c)));
        for (char16_t c : std::u16string(u"a Z+,e\x01\r１"))
            QVERIFY2(!IsNumberBoxChar(c), qPrintable(QString::number(c)));
    }

    void escapesLineBreaksAndSpacesAndRestoresThem() {
        std::u16string text = u"a b\r\nc  d";
        std::u16string stored = EscapeIniText(text);
        QCOMPARE(QString::fromStdU16String(stored),
                 QStringLiteral("a【半角】b【改行】c【半角】【半角】d"));
        QCOMPARE(QString::fromStdU16String(UnescapeIniText(stored)),
                 QString::fromStdU16String(text));
        // A literal marker typed by the user comes back as what it stands for.
        QCOMPARE(QString::fromStdU16String(UnescapeIniText(EscapeIniText(u"【半角】"))),
                 QStringLiteral(" "));
    }

    void readsAtMost255Characters() {
        std::u16string longText(300, u'x');
        QCOMPARE(UnescapeIniText(EscapeIniText(longText)), std::u16string(255, u'x'));
        // The cut applies to the stored text: 252 letters and a marker leave 252 + 3 characters.
        std::u16string stored = std::u16string(252, u'y') + u"【半角】";
        QCOMPARE(UnescapeIniText(stored), std::u16string(252, u'y') + u"【半角");
    }

    void droppedFilesGiveTheFolderOfTheFirst() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("one"));
        QDir(dir.path()).mkdir(QStringLiteral("two"));
        QFile file(dir.filePath(QStringLiteral("one/a.prd")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto url = [&dir](const char* name) {
            return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name)));
        };
        QCOMPARE(FolderOfFirstDropped({url("one/a.prd")}), dir.filePath(QStringLiteral("one/")));
        QCOMPARE(FolderOfFirstDropped({url("one"), url("two")}),
                 dir.filePath(QStringLiteral("one/")));
        QCOMPARE(FolderOfFirstDropped({QUrl(QStringLiteral("https://example.org/x")), url("two")}),
                 dir.filePath(QStringLiteral("two/")));
        QVERIFY(FolderOfFirstDropped({}).isEmpty());
    }

    void dialogUnitsScaleWithTheFontsBaseUnits() {
        // A font 6 pixels wide on average and 13 high: 4 x-units = 6 px, 8 y-units = 13 px.
        DialogUnits units(6, 13);
        QCOMPARE(units.ToPixels(146, 161, 281, 181), QRect(219, 262, 422, 294));
        QCOMPARE(units.ToPixelsX(1), 2); // 1.5 rounds up
        QVERIFY(DialogUnits(PageFont()).GetBaseX() > 0);
    }
};

QTEST_MAIN(InputRulesTest)
#include "InputRulesTest.moc"
