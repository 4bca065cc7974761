#pragma once
// The program that opens a file as the desktop's file manager would, by the file's type, for a
// start of the program that has no window (and so no desktop services of its own). It takes the
// file's path in the system's own form as its one argument.

// "xdg-open" here; the Explorer ("explorer.exe") on Windows.
const char* DesktopOpenerProgram();
