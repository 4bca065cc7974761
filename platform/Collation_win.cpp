// The system's own collation: CompareStringEx for Japanese, ignoring case, kana type and width,
// the flags the Windows program has always sorted with. Half-width katakana are made full-width
// first, a voiced or semi-voiced mark joined to the kana before it: NORM_IGNOREWIDTH alone does
// not give "ｶﾞ" the weight of "ガ" everywhere (Wine keeps them apart).
#include "platform/Collation.h"

#include <string>
#include <windows.h>

namespace {

constexpr char16_t kFirstHalfWidth = 0xFF61;
constexpr char16_t kLastHalfWidth = 0xFF9F;
constexpr char16_t kHalfVoiced = 0xFF9E;
constexpr char16_t kHalfSemiVoiced = 0xFF9F;

// U+FF61..U+FF9F as their full-width forms.
constexpr char16_t kFullWidth[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

bool IsHalfWidth(char16_t unit) {
    return unit >= kFirstHalfWidth && unit <= kLastHalfWidth;
}

// Of the kana the table above gives, those whose voiced form is the next code point (カ..ト but
// ッ, and ハ..ホ); ウ takes its mark apart.
bool TakesVoicedMark(char16_t kana) {
    return (kana >= 0x30AB && kana <= 0x30C8 && kana != 0x30C3) ||
           (kana >= 0x30CF && kana <= 0x30DB);
}

bool TakesSemiVoicedMark(char16_t kana) {
    return kana >= 0x30CF && kana <= 0x30DB;
}

// The full-width kana of a half-width one, with the mark after it joined where one exists.
char16_t Joined(char16_t kana, char16_t mark, bool& usedMark) {
    usedMark = true;
    if (mark == kHalfVoiced && kana == 0x30A6) {
        return 0x30F4;
    }
    if (mark == kHalfVoiced && TakesVoicedMark(kana)) {
        return static_cast<char16_t>(kana + 1);
    }
    if (mark == kHalfSemiVoiced && TakesSemiVoicedMark(kana)) {
        return static_cast<char16_t>(kana + 2);
    }
    usedMark = false;
    return kana;
}

std::wstring FullWidth(const char16_t* text) {
    std::wstring folded;
    for (const char16_t* at = text; *at != 0; ++at) {
        if (!IsHalfWidth(*at)) {
            folded.push_back(static_cast<wchar_t>(*at));
            continue;
        }
        bool usedMark = false;
        const char16_t kana = kFullWidth[*at - kFirstHalfWidth];
        const char16_t joined = IsHalfWidth(at[1]) ? Joined(kana, at[1], usedMark) : kana;
        folded.push_back(static_cast<wchar_t>(joined));
        at += usedMark ? 1 : 0;
    }
    return folded;
}

bool HasHalfWidth(const char16_t* text) {
    for (; *text != 0; ++text) {
        if (IsHalfWidth(*text)) {
            return true;
        }
    }
    return false;
}

int Compare(const wchar_t* a, const wchar_t* b) {
    constexpr DWORD kFlags = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;
    switch (CompareStringEx(L"ja-JP", kFlags, a, -1, b, -1, nullptr, nullptr, 0)) {
    case CSTR_LESS_THAN:
        return -1;
    case CSTR_GREATER_THAN:
        return 1;
    default:
        return 0;
    }
}

} // namespace

int CompareCollated(const char16_t* a, const char16_t* b) {
    if (!HasHalfWidth(a) && !HasHalfWidth(b)) {
        return Compare(reinterpret_cast<const wchar_t*>(a), reinterpret_cast<const wchar_t*>(b));
    }
    return Compare(FullWidth(a).c_str(), FullWidth(b).c_str());
}
