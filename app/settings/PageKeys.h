#pragma once
// The persisted controls of a page: one key per control, named by its prefix and index.

struct PageKey {
    const char16_t* prefix; // CB, EN, ES, ED, CL, CN or CS
    int index;
    int controlId;
    const char16_t* defaultText;
    int minimum; // EN only: the bounds the page reads the box with
    int maximum;
};

struct PageKeys {
    const char16_t* section;
    const PageKey* keys;
    int keyCount;
    // The prefixes in the order their keys are restored, and saved.
    const char16_t* const* restoreOrder;
    int restoreCount;
    const char16_t* const* saveOrder;
    int saveCount;
};

const PageKeys& SimulationPageKeys();
const PageKeys& TallyPageKeys();
const PageKeys& RecordPageKeys();
