#pragma once
// One path, one text: a path made absolute and cleared of ".", ".." and repeated "/" by its text
// alone, without asking the file system (a link is never followed to decide what ".." means).
// Caches keyed by path (the replay index) rely on it: two spellings of one folder would otherwise
// give one replay two keys.
#include <string>
#include <string_view>

// path against base when relative (base is absolute, or empty when unknown: the path then stays
// relative), then lexically normalised: no empty, "." or ".." names, no "/" at the end except
// for the root. ".." above the root stays at the root, whatever the system's root is ("/", and
// "C:/" or "//server/share/" on Windows: PathSyntax.h). An empty path stays empty.
std::u16string AbsoluteNormalPath(std::u16string_view path, std::u16string_view base);
