#pragma once
// How a text is added to a log pane.
enum LogMode : int {
    NewLine = 0,     // a new line; CR LF before it unless the log is empty
    SameLine = 1,    // behind the last text
    ReplaceLine = 2, // replaces the last line
    BlankLine = 3,   // after an empty line; CR LF CR LF before it unless the log is empty
};
