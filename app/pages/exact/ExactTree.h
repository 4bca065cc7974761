#pragma once
// The exact values as a tree widget: each block of report lines (a header, then branches drawn
// with ｜, ├ and └) becomes a top item with one child per branch, split at its first "：" into
// the label and the value, and the value at its first "／" into the value and a note.
#include <string>
#include <vector>

class QTreeWidget;

struct TreeBlock {
    std::u16string key; // names the block across refreshes
    std::vector<std::u16string> lines;
    bool expanded = true;
};

// Replaces the tree's items by the blocks, keeping the expansion the user chose for a block of
// the same key.
void FillExactTree(QTreeWidget& tree, const std::vector<TreeBlock>& blocks);
