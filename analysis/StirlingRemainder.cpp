// Up to 30 from a table of the correctly rounded values; beyond, the asymptotic series
// Σ B_2j / (2j (2j - 1) n^(2j - 1)), whose six terms leave an error below 2^-80 of the result
// from n = 31 on.
#include "analysis/StirlingRemainder.h"

namespace {

constexpr long double kTable[] = {
    0x1.4c071bcda0a5acb6p-4L, 0x1.52a9b923ea648938p-5L, 0x1.c579a268d80b33a6p-6L,
    0x1.54a2662fd78a8ed6p-6L, 0x1.10b4e513fcbecb8p-6L,  0x1.c6b167bebdf35bf8p-7L,
    0x1.85d4d612e4a8653cp-7L, 0x1.552805e7b30762bap-7L, 0x1.2f4871b12ab64094p-7L,
    0x1.10f9d4c0743a7448p-7L, 0x1.f0593088014f83c6p-8L, 0x1.c7018733aa9c5f0ap-8L,
    0x1.a40514700f36beap-8L,  0x1.86076c002d4a746ep-8L, 0x1.6c08f6f194a105ep-8L,
    0x1.5549f7dd113bbff2p-8L, 0x1.4137c74da35f1bacp-8L, 0x1.2f604ff627d77328p-8L,
    0x1.1f697dd857d8e1dcp-8L, 0x1.110b3ed261fb31cp-8L,  0x1.040b3999e0e29b96p-8L,
    0x1.f0735f77a883a0ccp-9L, 0x1.dade5f5c049d3dc2p-9L, 0x1.c715b494f1b235e2p-9L,
    0x1.b4e224e78a103cacp-9L, 0x1.a414f4a0d8467d1cp-9L, 0x1.948654042bcc98fep-9L,
    0x1.861422f5d68c0108p-9L, 0x1.78a0f61376d1d29ep-9L, 0x1.6c134df6e3d32fa6p-9L,
};
constexpr int64_t kTabulatedUpTo = sizeof kTable / sizeof kTable[0];

// B_2j / (2j (2j - 1)) for j = 6 down to 1: -691/360360, 1/1188, -1/1680, 1/1260, -1/360, 1/12.
constexpr long double kSeries[] = {
    -0x1.f6ab0d9993c7c82p-10L, 0x1.b951e2b18ff2357p-11L,  -0x1.3813813813813814p-11L,
    0x1.a01a01a01a01a01ap-11L, -0x1.6c16c16c16c16c16p-9L, 0x1.5555555555555556p-4L,
};

} // namespace

long double StirlingRemainder(int64_t n) {
    if (n <= kTabulatedUpTo) {
        return kTable[n - 1];
    }
    const long double z = 1 / static_cast<long double>(n);
    const long double z2 = z * z;
    long double series = 0;
    for (const long double coefficient : kSeries) {
        series = series * z2 + coefficient;
    }
    return series * z;
}
