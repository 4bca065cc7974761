// quorvane: the window of the simulation and tally workbench. The start sequence (folder listing,
// hand-off to a running copy, reservation file, the window) lives in CMainApp.
#include "app/window/CMainApp.h"

int main(int argc, char** argv) {
    CMainApp mainApp;
    return mainApp.InitInstance(argc, argv);
}
