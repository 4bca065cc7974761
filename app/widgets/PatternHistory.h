#pragma once
// The histories of the player-name patterns: the drop-down items of a pattern combo box, kept
// in a text file of the program folder from one start to the next.
class QComboBox;

// Adds the file's non-empty lines, in file order, to the end of combo's items. A missing or
// unreadable file adds nothing.
void LoadPatternHistory(QComboBox& combo, const char16_t* name);
// Writes combo's items without empty ones and repeats. When none remains the file is left as it
// is; a failed write keeps its old content.
void SavePatternHistory(const QComboBox& combo, const char16_t* name);
// Adds the combo's edit text (up to 255 characters) as its last item unless it is empty or
// already an item (case-sensitive).
void RememberPatternText(QComboBox& combo);
