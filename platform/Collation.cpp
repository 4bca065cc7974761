#include "platform/Collation.h"

#include "platform/CollationShortcut.h"

#include <unicode/ucol.h>

namespace {

// ICU collators must not be used by two threads at once, so every thread opens its own.
class ThreadCollator {
public:
    ThreadCollator() {
        UErrorCode status = U_ZERO_ERROR;
        collator = ucol_open(kCollationLocale, &status);
        if (U_FAILURE(status)) {
            ucol_close(collator);
            collator = nullptr;
            return;
        }
        // Case, kana type and width are tertiary differences in this locale; secondary strength
        // keeps base letters and voicing marks but ignores those three.
        ucol_setStrength(collator, UCOL_SECONDARY);
    }
    ~ThreadCollator() { ucol_close(collator); }
    ThreadCollator(const ThreadCollator&) = delete;
    ThreadCollator& operator=(const ThreadCollator&) = delete;

    UCollator* Get() const { return collator; }

private:
    UCollator* collator = nullptr;
};

} // namespace

int CompareCollated(const char16_t* a, const char16_t* b) {
    thread_local ThreadCollator threadCollator;
    UCollator* collator = threadCollator.Get();
    if (collator == nullptr) {
        return 0;
    }
    const int decided = CompareByAsciiPrimary(a, b);
    if (decided != kCollationUndecided) {
        return decided;
    }
    switch (ucol_strcoll(collator, a, -1, b, -1)) {
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    default:
        return 0;
    }
}
