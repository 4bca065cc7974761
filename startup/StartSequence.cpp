#include "startup/StartSequence.h"

#include "foundation/CCharW.h"
#include "startup/StartupScan.h"

namespace {

// What is left to do after the arguments were read: false when the program ends here.
bool HandleArguments(const std::vector<std::u16string>& arguments, const StartSequenceSteps& steps,
                     bool& checkRunningCopy) {
    StartupRequest request;
    ScanStartupArguments(arguments, request);
    if (request.listRequested) {
        if (request.listFolder.GetLength() > 0) {
            steps.listFolder(request.listFolder);
        }
        return false;
    }
    checkRunningCopy = request.checkRunningCopy;
    if (checkRunningCopy && steps.reachRunningCopy(request.handOffText)) {
        return false;
    }
    if (request.handOffText.GetLength() > 0) {
        steps.writeReservation(request.handOffText);
    }
    return true;
}

} // namespace

StartOutcome RunStartSequence(const std::vector<std::u16string>& arguments,
                              const StartSequenceSteps& steps) {
    bool checkRunningCopy = true;
    if (!arguments.empty() && !HandleArguments(arguments, steps, checkRunningCopy)) {
        return StartOutcome::End;
    }
    // Looked up again: a copy may have come up while the arguments were handled.
    const CCharW noText;
    if (checkRunningCopy && steps.reachRunningCopy(noText)) {
        return StartOutcome::End;
    }
    return StartOutcome::ShowWindow;
}
