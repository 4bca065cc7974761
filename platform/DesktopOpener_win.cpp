/*
 * Gives a bare program name, without a folder, as static text.
 */
#include "platform/DesktopOpener.h"

const char* DesktopOpenerProgram() {
    return "explorer.exe";
}
