// Prints where a person clicks each control of the simulation, tally and head-to-head pages: "tab
// id x y", the visible centre of the control in the main window's client area. The end-to-end run
// under a real X server clicks there; the layout is the same on every platform plugin with the same
// fonts.
#include "app/pages/record/CDlgHR.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/window/CDlgBase.h"
#include "support/AppTestSupport.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

namespace {

void PrintControls(CDlgBase& window, int tab, QWidget& page) {
    window.SelectTab(tab);
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool numbered = false;
        control->objectName().toInt(&numbered);
        if (!numbered || !control->isVisible())
            continue;
        const QPoint centre = VisibleCentre(*control);
        std::printf("%d %s %d %d\n", tab, qPrintable(control->objectName()), centre.x(),
                    centre.y());
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TempProgramFolder home;
    CDlgBase window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    PrintControls(window, 0, window.GetSimulationPage());
    PrintControls(window, 1, window.GetTallyPage());
    PrintControls(window, 3, window.GetRecordPage());
    return 0;
}
