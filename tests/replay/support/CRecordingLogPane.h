#pragma once
// A memory log pane that remembers each line as it was written (a replaced line stays in the
// record) and can raise the job's abort flag once a chosen text appears.
#include "foundation/CMemoryLogPane.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

class CRecordingLogPane : public CMemoryLogPane {
public:
    // The non-empty last lines in the order they appeared, repeats collapsed.
    std::vector<std::u16string> written;
    // When the pane's text first contains abortTrigger, abortFlag is set to 1.
    std::u16string abortTrigger;
    std::atomic<int>* abortFlag = nullptr;
    // Called on the writing thread with each new last line, as it appears.
    std::function<void(const std::u16string& line)> onLine;

protected:
    void OnTextChanged(const std::u16string& text) override;
};
