// The exact values' own math against two references, on Linux: libquadmath's 113-bit functions,
// taken as the exact values, and glibc's long-double functions, which the analysis called before.
// Each function is sampled densely over the arguments the analysis gives it, and at the edges.
#include "analysis/Exponential.h"
#include "analysis/IntegerPower.h"
#include "analysis/Logarithm.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <quadmath.h>
#include <random>
#include <string>
#include <vector>

namespace {

using Limits = std::numeric_limits<long double>;

// The place of x among the long doubles in increasing order, so that two places differ by the
// units in the last place between the numbers (subnormals and infinities included).
__int128 Place(long double x) {
    uint64_t significand = 0;
    uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signAndExponent);
    const __int128 magnitude = (static_cast<__int128>(signAndExponent & 0x7fff) << 63) +
                               (significand & 0x7fffffffffffffffULL);
    return (signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

double UlpsApart(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) ? 0 : Limits::infinity();
    }
    const __int128 apart = Place(a) - Place(b);
    return static_cast<double>(apart < 0 ? -apart : apart);
}

// |value - exact| in units in the last place of exact rounded to a long double.
double UlpsFromExact(long double value, __float128 exact) {
    const long double rounded = static_cast<long double>(exact);
    if (std::isinf(rounded) || std::isinf(value) || std::isnan(rounded)) {
        return UlpsApart(value, rounded);
    }
    int exponent = 0;
    std::frexp(rounded, &exponent);
    const long double ulp =
        rounded == 0 ? Limits::denorm_min() : std::ldexp(1.0L, std::max(exponent - 64, -16445));
    return static_cast<double>(fabsq(static_cast<__float128>(value) - exact) / ulp);
}

struct PowerCase {
    long double base;
    int64_t exponent;
};

std::string Describe(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La (%.21Lg)", x, x);
    return text;
}
std::string Describe(const PowerCase& c) {
    return Describe(c.base) + " ^ " + std::to_string(c.exponent);
}

// Each argument's result within a unit in the last place of the exact value and glibcUlps of
// glibc's (whose own errors reach 2.5 units in expm1l and log1pl); the first
// argument that fails each check is reported.
template <typename Argument, typename Ours, typename Glibc, typename Exact>
void ExpectAccurate(const std::vector<Argument>& arguments, Ours ours, Glibc glibc, Exact exact,
                    double glibcUlps) {
    bool exactFailed = false;
    bool glibcFailed = false;
    for (const Argument& argument : arguments) {
        const long double value = ours(argument);
        const double fromExact = UlpsFromExact(value, exact(argument));
        if (!exactFailed && !(fromExact <= 1)) {
            exactFailed = true;
            ADD_FAILURE() << Describe(argument) << ": " << Describe(value) << " is " << fromExact
                          << " ulp from the exact value";
        }
        const long double reference = glibc(argument);
        const double fromGlibc = UlpsApart(value, reference);
        if (!glibcFailed && !(fromGlibc <= glibcUlps)) {
            glibcFailed = true;
            ADD_FAILURE() << Describe(argument) << ": " << Describe(value) << " is " << fromGlibc
                          << " ulp from glibc's " << Describe(reference);
        }
    }
}

// Seeded samples of arguments.
class CSamples {
public:
    // count values spread evenly over [low, high).
    CSamples& Uniform(long double low, long double high, int count) {
        for (int i = 0; i < count; ++i) {
            values.push_back(low + (high - low) * Unit());
        }
        return *this;
    }
    // count values from + sign u 2^-e, u in [0, 1) and e in 0..maxShift: near from on every
    // scale.
    CSamples& Near(long double from, long double sign, int maxShift, int count) {
        for (int i = 0; i < count; ++i) {
            const int shift = static_cast<int>(generator() % static_cast<uint64_t>(maxShift + 1));
            values.push_back(from + sign * std::ldexp(Unit(), -shift));
        }
        return *this;
    }
    // count values in [1/2, 1) 2^e with e in low..high.
    CSamples& Scales(int low, int high, int count) {
        for (int i = 0; i < count; ++i) {
            const int e =
                low + static_cast<int>(generator() % static_cast<uint64_t>(high - low + 1));
            values.push_back(std::ldexp(0.5L + Unit() / 2, e));
        }
        return *this;
    }
    CSamples& Add(std::initializer_list<long double> edges) {
        values.insert(values.end(), edges);
        return *this;
    }
    const std::vector<long double>& Values() const { return values; }

private:
    long double Unit() { return std::ldexp(static_cast<long double>(generator() >> 1), -63); }

    std::mt19937_64 generator{20240611};
    std::vector<long double> values;
};

constexpr long double kHalfLn2 = 0.346573590279972654709L;

TEST(MathAccuracyTest, Exp) {
    CSamples samples;
    // The largest side term e^(ln term), the negligible size e^-70, and every other scale.
    samples.Uniform(-80, 0, 100000).Uniform(-11400, 11357, 40000).Uniform(-1, 1, 20000);
    samples.Add({0,         1,         -1,       2,         -70,
                 1e-30L,    -1e-30L,   kHalfLn2, -kHalfLn2, 11356,
                 11356.52L, 11356.53L, -11355,   -11390,    -11399,
                 -11399.4L, -11400,    -20000,   20000,     Limits::denorm_min()});
    ExpectAccurate(
        samples.Values(), [](long double x) { return Exp(x); },
        [](long double x) { return expl(x); }, [](long double x) { return expq(x); }, 2);
}

TEST(MathAccuracyTest, ExpMinusOne) {
    CSamples samples;
    // K w ln(1 - q) of the challenger's share (negative, of any size) and n l >= 1e-5 of its
    // mean winning challenge.
    samples.Uniform(-60, 0, 60000).Near(0, -1, 80, 40000).Near(0, 1, 80, 20000);
    samples.Uniform(-2, 2, 40000).Scales(-17, 13, 40000);
    samples.Add({0, -0.0L, 1e-30L, -1e-30L, 1e-5L, -1e-5L, 1, -1, kHalfLn2, -kHalfLn2, -45, -46,
                 -50, -51, 11356, 11357, Limits::denorm_min()});
    ExpectAccurate(
        samples.Values(), [](long double x) { return ExpMinusOne(x); },
        [](long double x) { return expm1l(x); }, [](long double x) { return expm1q(x); }, 3);
}

TEST(MathAccuracyTest, Log) {
    CSamples samples;
    // Game odds p and q, and the loss 1 - q up to 1/2; then every scale.
    samples.Uniform(0, 1, 100000).Uniform(1 - 0x1p-20L, 1 + 0x1p-20L, 30000);
    samples.Scales(-16444, 16384, 40000);
    samples.Add({1, 2, 0.5L, Limits::denorm_min(), Limits::min(), Limits::max(),
                 std::nextafter(1.0L, 0.0L), std::nextafter(1.0L, 2.0L), 0.707106781186547524401L,
                 1.41421356237309504880L});
    ExpectAccurate(
        samples.Values(), [](long double x) { return Log(x); },
        [](long double x) { return logl(x); }, [](long double x) { return logq(x); }, 2);
}

TEST(MathAccuracyTest, LogOnePlus) {
    CSamples samples;
    // -q of the challenge's loss and -share of the weeks to reach a share; then every scale.
    samples.Uniform(-1, 0, 100000).Near(0, -1, 80, 40000).Near(0, 1, 80, 20000);
    samples.Near(-1, 1, 63, 20000).Scales(1, 16384, 20000);
    samples.Add({0, -0.0L, 1e-30L, -1e-30L, 1e-4000L, -0.5L, 1, -1 + 0x1p-64L,
                 0.414213562373095048802L, -0.292893218813452475599L, Limits::max(),
                 Limits::denorm_min()});
    ExpectAccurate(
        samples.Values(), [](long double x) { return LogOnePlus(x); },
        [](long double x) { return log1pl(x); }, [](long double x) { return log1pq(x); }, 3);
}

TEST(MathAccuracyTest, IntegerPower) {
    // The game odds raised to the games needed, for matches up to first to 2^31 - 1.
    CSamples bases;
    bases.Uniform(0, 1, 45000).Near(1, -1, 40, 15000);
    std::mt19937_64 random(11);
    std::vector<PowerCase> cases;
    for (const long double base : bases.Values()) {
        const uint64_t range = random() % 3 == 0 ? 100 : random() % 2 == 0 ? 100000 : 1u << 31;
        cases.push_back({base, 1 + static_cast<int64_t>(random() % range)});
    }
    cases.insert(cases.end(), {{0, 0},
                               {0, 5},
                               {1, int64_t{1} << 40},
                               {0.5L, 16445},
                               {0.5L, 16446},
                               {0.999L, (int64_t{1} << 31) - 1},
                               {2, 16383},
                               {2, 16384},
                               {-0.75L, 7}});
    ExpectAccurate(
        cases, [](const PowerCase& c) { return IntegerPower(c.base, c.exponent); },
        [](const PowerCase& c) { return powl(c.base, static_cast<long double>(c.exponent)); },
        [](const PowerCase& c) { return powq(c.base, static_cast<__float128>(c.exponent)); }, 2);
}

// Zeros, infinities and arguments outside the domain give glibc's values, signs of zero and
// NaNs included.
TEST(MathAccuracyTest, SpecialValuesAsGlibc) {
    const long double inf = Limits::infinity();
    const long double nan = Limits::quiet_NaN();
    struct Special {
        const char* name;
        long double (*ours)(long double);
        long double (*glibc)(long double);
        std::vector<long double> arguments;
    };
    const Special specials[] = {
        {"Exp", Exp, expl, {0, -0.0L, inf, -inf, nan}},
        {"ExpMinusOne", ExpMinusOne, expm1l, {0, -0.0L, inf, -inf, nan}},
        {"Log", Log, logl, {0, -0.0L, -1, inf, -inf, nan}},
        {"LogOnePlus", LogOnePlus, log1pl, {0, -0.0L, -1, -2, inf, -inf, nan}},
    };
    for (const Special& special : specials) {
        for (const long double x : special.arguments) {
            const long double value = special.ours(x);
            const long double reference = special.glibc(x);
            EXPECT_TRUE(std::isnan(value) == std::isnan(reference) &&
                        (std::isnan(value) ||
                         (value == reference && std::signbit(value) == std::signbit(reference))))
                << special.name << "(" << Describe(x) << ") = " << Describe(value) << ", glibc's "
                << Describe(reference);
        }
    }
}

} // namespace
