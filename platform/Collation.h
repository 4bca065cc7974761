#pragma once
// Locale text order for sorting: Japanese collation that ignores letter case, the
// hiragana/katakana distinction and the full-width/half-width distinction.

// The ICU locale whose collation gives that order.
constexpr char kCollationLocale[] = "ja";

// -1, 0 or 1 as a sorts before, equal to or after b. A failed comparison answers 0.
// Safe to call from several threads at once (each thread has its own collator).
int CompareCollated(const char16_t* a, const char16_t* b);
