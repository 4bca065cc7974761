#pragma once
// Enter (either key) on a view does what a double-click on its current item does.
#include <functional>

class QAbstractItemView;

// Calls open when Enter is pressed while view has focus; the key goes no further.
void OpenOnEnter(QAbstractItemView& view, std::function<void()> open);
