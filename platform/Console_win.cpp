/*
 * Sets up the console and reads the arguments through Windows calls, converting each wide argument
 * to bytes.
 */
#include "platform/Console.h"

#include "platform/WideText_win.h"

#include <windows.h>
// windows.h before the system headers below: they need its types.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

void PrepareStandardStreams() {
    SetConsoleOutputCP(CP_UTF8);
    // Binary mode stops the C runtime from writing "\n" as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool IsTerminal(StandardStream stream) {
    DWORD mode = 0;
    HANDLE handle =
        GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    // The call succeeds only for a console handle, so a file or pipe gives false.
    return GetConsoleMode(handle, &mode) != 0;
}

std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Index 0 is the program's name; a failed split (null) gives an empty list.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(BytesFromWide(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}
