#pragma once
// The bounds of the simulation page's number boxes, in the order the job record lists them.

struct NumberField {
    int id;
    int minimum;
    int maximum;
};

constexpr int kSimNumberFieldCount = 11;

// threads, challenges per week, weeks, worlds, matches per set, sets, fixed total, sweep from,
// sweep to, sweep step, handicap games.
extern const NumberField kSimNumberFields[kSimNumberFieldCount];

// The bounds of one number box; nullptr for an id that is not one.
const NumberField* FindSimNumberField(int id);
