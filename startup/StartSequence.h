#pragma once
// The order of a start: folder listing, running copy, reservation file, main window. The ways
// of reaching the outside world are passed in, so the decision itself runs without windows.
#include <functional>
#include <string>
#include <vector>

class CCharW;

struct StartSequenceSteps {
    // Writes and opens the listing of an existing folder.
    std::function<void(const CCharW& folder)> listFolder;
    // Looks for a running copy; when one answers, brings it forward, hands it the text (which
    // may be empty) and gives true.
    std::function<bool(const CCharW& handOffText)> reachRunningCopy;
    // Stores the text for the window about to open.
    std::function<void(const CCharW& handOffText)> writeReservation;
};

enum class StartOutcome : int {
    End = 0,        // this process ends without a window
    ShowWindow = 1, // the main window opens
};

// Runs the start decision over the arguments (the program itself not among them).
StartOutcome RunStartSequence(const std::vector<std::u16string>& arguments,
                              const StartSequenceSteps& steps);
