#pragma once
// The command line of the program: which switches it knows and what a start was asked to do.
// Plain functions, so that every command-line case can be checked without a window.
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"

#include <string>
#include <vector>

// What the command line asked for.
struct StartupRequest {
    // true unless a multi switch was given.
    bool checkRunningCopy = true;
    // The header line of the first option switch that had a value, then that value.
    CCharW optionText;
    // Every free argument that names an existing file or folder, in command-line order.
    CCharArrayW pathList;
    // The first free argument that names nothing that exists.
    CCharW plainText;
    // The text handed to a running copy or stored in the reservation file.
    CCharW handOffText;
    // A list switch was met: the program ends at that point.
    bool listRequested = false;
    // The folder to list: the argument after the list switch when it names a folder, else empty.
    CCharW listFolder;
};

enum class StartupSwitch : int { None, List, Multi, Search, Url, Add };

// The switch an argument stands for: short, long or slash form, ASCII case ignored; None for a
// free argument.
StartupSwitch FindStartupSwitch(const char16_t* argument);

// Fills request from the arguments (the program itself not among them) and forms handOffText.
void ScanStartupArguments(const std::vector<std::u16string>& arguments, StartupRequest& request);
