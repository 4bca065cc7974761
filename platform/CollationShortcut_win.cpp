// The system's collation tables cannot be read, so nothing proves that a printable ASCII
// character weighs the same wherever it stands (word sorting, for one, treats "-" and "'" apart).
// The shortcut therefore never decides here, and every comparison asks the system.
#include "platform/CollationShortcut.h"

int CompareByAsciiPrimary(const char16_t*, const char16_t*) {
    return kCollationUndecided;
}

CollationPrefixKey MakeCollationPrefixKey(const char16_t*) {
    return CollationPrefixKey();
}

int CompareCollationPrefixKeys(const CollationPrefixKey&, const CollationPrefixKey&) {
    return kCollationUndecided;
}
