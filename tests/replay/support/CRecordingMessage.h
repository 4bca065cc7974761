#pragma once
// A modal-message seam that keeps every text it was asked to show.
#include "replay/CModalMessage.h"

#include <string>
#include <vector>

class CRecordingMessage : public CModalMessage {
public:
    void Show(const char16_t* text) override { shown.emplace_back(text); }

    std::vector<std::u16string> shown;
};
