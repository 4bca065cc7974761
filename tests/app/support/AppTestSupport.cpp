#include "support/AppTestSupport.h"

#include "app/widgets/CQtLogPane.h"
#include "app/window/CDlgBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

TempProgramFolder::TempProgramFolder() {
    qputenv("QUORVANE_HOME", dir.path().toUtf8());
}

TempProgramFolder::~TempProgramFolder() {
    qunsetenv("QUORVANE_HOME");
}

QString TempProgramFolder::IniPath() const {
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return dir.filePath(program + QStringLiteral(".ini"));
}

QString TempProgramFolder::ReadIni() const {
    QFile file(IniPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TempProgramFolder::WriteIni(const QByteArray& utf8) const {
    QFile file(IniPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(utf8);
}

void SaveScreenshot(QWidget& widget, const QString& name) {
    QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOTS", QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

bool WaitForJobEnd(CDlgBase& window, int timeoutMs) {
    return QTest::qWaitFor([&window] { return !window.IsBusy(); }, timeoutMs);
}

QString LogText(const QWidget& page) {
    auto* pane = page.findChild<CQtLogPane*>(QStringLiteral("1001"));
    return pane ? pane->toPlainText() : QString();
}
