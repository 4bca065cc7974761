#pragma once
// A page is described by a table of its controls, laid out in dialog units; the widgets are
// built from it, each carrying its control id as its object name.

enum class ControlKind {
    Group,      // titled frame
    DigitsEdit, // CEditNumber in which only digits can be typed
    NumberEdit, // CEditNumber that also takes a sign and a point
    TextEdit,   // CEditString
    EditCombo,  // combo box with an edit part
    DropList,   // drop-down list
    Check,      // check box
    Button,     // push button
    LogPane,    // read-only multi-line log
};

struct ControlSpec {
    int id; // 0 for frames without an id
    ControlKind kind;
    const char16_t* text;   // title, caption, or the label before a box
    const char16_t* suffix; // label after a box, or nullptr
    int x, y, width, height;
    bool rightAligned;
};

// An up-down control bound to the number box just before it.
struct SpinSpec {
    int id;
    int editId;
    int minimum;
    int maximum;
    int step; // after one second of holding
};

// What a screen reader calls a control that has no label before it, or whose own text does not
// tell it from another control of the page ("...", two "実行" buttons).
struct InputName {
    int id;
    const char16_t* name;
};

struct PageTable {
    int width, height;
    const ControlSpec* controls;
    int controlCount;
    const SpinSpec* spins;
    int spinCount;
    const InputName* names;
    int nameCount;
};
