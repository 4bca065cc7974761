#pragma once
// Points enough to draw a curve, and no more: an even grid refined where the curve bends, so a
// steep match-win curve at N = 1000 or a challenger curve over a billion weeks stays a few
// hundred points.
#include <functional>
#include <vector>

struct SampledPoint {
    double x = 0;
    double y = 0;
};

struct SamplingLimits {
    int gridSegments = 50;    // the even grid to start from (at least 1)
    int maxPoints = 400;      // refinement stops here
    double tolerance = 0.001; // largest distance in y from the drawn line worth another point
    bool wholeX = false;      // x only at whole numbers (weeks)
};

// Points of f on from..to (from <= to), in increasing x, both ends included. A segment is split
// at its middle while f there lies further than the tolerance from the segment's line, the
// worst segment first, until no segment does or maxPoints is reached.
std::vector<SampledPoint> SampleCurve(const std::function<double(double)>& f, double from,
                                      double to, const SamplingLimits& limits);
