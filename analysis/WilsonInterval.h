#pragma once
// How accurate a simulated rate is: the Wilson score interval of successes out of trials, and
// whether an exact value lies inside it.
#include <cstdint>

inline constexpr long double kZ95 = 1.959963984540054L;
inline constexpr long double kZ999 = 3.290526731491926L;

struct RateInterval {
    long double low = 0;
    long double high = 1;
};

// The interval at the normal quantile z (kZ95 for 95 %); 0..1 when there are no trials.
RateInterval WilsonInterval(uint64_t successes, uint64_t trials, long double z);

struct AccuracyCheck {
    long double observed = 0; // successes / trials, 0 without trials
    RateInterval interval;
    long double exact = 0;
    bool inside = false;
};

AccuracyCheck CheckAccuracy(uint64_t successes, uint64_t trials, long double exact,
                            long double z = kZ95);
