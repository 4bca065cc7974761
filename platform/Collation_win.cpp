// The system's own collation: CompareStringEx for Japanese, ignoring case, kana type and width,
// the flags the Windows program has always sorted with.
#include "platform/Collation.h"

#include <windows.h>

int CompareCollated(const char16_t* a, const char16_t* b) {
    constexpr DWORD kFlags = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;
    const int result =
        CompareStringEx(L"ja-JP", kFlags, reinterpret_cast<const wchar_t*>(a), -1,
                        reinterpret_cast<const wchar_t*>(b), -1, nullptr, nullptr, 0);
    switch (result) {
    case CSTR_LESS_THAN:
        return -1;
    case CSTR_GREATER_THAN:
        return 1;
    default:
        return 0;
    }
}
