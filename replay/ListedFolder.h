#pragma once
// The folder a job over replays lists, named one way only: the index keys its replays by path,
// and the window's recompute and match list ask for the folder the job listed, so every spelling
// of a folder ("./b", "b//", "../a/b", "/abs/a/b") must become the same text.
#include <string>
#include <string_view>

// folder made absolute against the current folder, with ".", ".." and repeated "/" removed by
// its text alone (links are not followed); "" stays "", for the caller's "missing folder".
std::u16string ListedFolderPath(std::u16string_view folder);
