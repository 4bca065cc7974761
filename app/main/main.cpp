// quorvane: the window of the simulation and tally workbench.
#include "app/CDlgBase.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CDlgBase window;
    window.show();
    return app.exec();
}
