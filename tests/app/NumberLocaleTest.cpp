// Numbers in a desktop whose locale writes decimal commas (de_DE): the window reads and writes
// them as quorvane-cli does, with a point, in its fields, its log and its result file.
#include "app/window/NumberLocale.h"

#include "app/pages/simulation/CDlgDD.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <clocale>
#include <memory>

namespace {

// The decimal point of the locale the application object took from the environment.
QString desktopDecimalPoint;

} // namespace

class NumberLocaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> home;
    std::unique_ptr<CDlgBase> window;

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

    void theDesktopWritesDecimalCommas() {
        // Without it this test would show nothing.
        QCOMPARE(desktopDecimalPoint, QStringLiteral(","));
    }

    void aSetSimulationReadsAndWritesPoints() {
        window->SelectTab(0);
        CDlgDD& page = window->GetSimulationPage();
        Control<QLineEdit>(page, 1051)->setText(QStringLiteral("33.5"));
        Control<QLineEdit>(page, 1040)->setText(QStringLiteral("10"));
        Control<QLineEdit>(page, 1050)->setText(QStringLiteral("10"));
        Control<QCheckBox>(page, 1064)->setChecked(true);
        Control<QPushButton>(page, 1015)->click();
        QVERIFY(WaitForJobEnd(*window));
        QCOMPARE(Control<QLineEdit>(page, 1051)->text(), QStringLiteral("33.5"));
        QFile result(QDir(home->Path()).filePath(QStringLiteral("result.txt")));
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QByteArray bytes = result.readAll();
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        QVERIFY2(text.contains(QStringLiteral("1本の勝率は33.5％")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("ごとの勝率：\\d+\\.\\d{6}"))),
                 qPrintable(text));
        QVERIFY(LogText(page).contains(QStringLiteral("1本の勝率は33.5％")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    desktopDecimalPoint = QString::fromLatin1(std::localeconv()->decimal_point);
    // As the program does right after making its application object.
    KeepNumbersLocaleIndependent();
    NumberLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NumberLocaleTest.moc"
