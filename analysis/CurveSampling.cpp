/*
 * Evaluates a curve on an even grid, then refines it through a priority queue of segments ordered
 * by how far the curve at the middle lies from the chord. Each middle is evaluated once, when its
 * segment is queued, and becomes a point only if that segment is split. New points are appended
 * out of order, so the list is sorted by x at the end.
 */
#include "analysis/CurveSampling.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

struct Segment {
    SampledPoint left;
    SampledPoint right;
    SampledPoint middle;
    double error = 0;

    // priority_queue keeps its largest element on top, so this order brings up the worst segment.
    bool operator<(const Segment& other) const { return error < other.error; }
};

class Sampler {
public:
    Sampler(const std::function<double(double)>& f, const SamplingLimits& limits)
        : f(f), limits(limits) {}

    std::vector<SampledPoint> Sample(double from, double to) {
        std::vector<SampledPoint> grid = Grid(from, to);
        points = grid;
        for (size_t i = 1; i < grid.size(); ++i) {
            Consider(grid[i - 1], grid[i]);
        }
        // The limit stops only splits, so a grid that already exceeds maxPoints is returned whole.
        while (!queue.empty() && static_cast<int>(points.size()) < limits.maxPoints) {
            const Segment worst = queue.top();
            queue.pop();
            // The top has the largest error, so every segment still queued is within the tolerance
            // too.
            if (worst.error <= limits.tolerance) {
                break;
            }
            points.push_back(worst.middle);
            Consider(worst.left, worst.middle);
            Consider(worst.middle, worst.right);
        }
        std::sort(points.begin(), points.end(),
                  [](const SampledPoint& a, const SampledPoint& b) { return a.x < b.x; });
        return points;
    }

private:
    double X(double x) const { return limits.wholeX ? std::round(x) : x; }
    SampledPoint At(double x) const { return {x, f(x)}; }

    std::vector<SampledPoint> Grid(double from, double to) const {
        const int segments = std::max(limits.gridSegments, 1);
        std::vector<SampledPoint> grid;
        for (int i = 0; i <= segments; ++i) {
            // The last x is taken from to itself, so rounding in the division cannot miss the end.
            const double x = X(i == segments ? to : from + (to - from) * i / segments);
            // With wholeX several grid steps can round to the same number: 0..10 in 50 segments
            // keeps 11 points.
            if (grid.empty() || x > grid.back().x) {
                grid.push_back(At(x));
            }
        }
        return grid;
    }

    // A segment that can still be split joins the queue with the error of its middle.
    void Consider(const SampledPoint& left, const SampledPoint& right) {
        const double x = X((left.x + right.x) / 2);
        // No x is left strictly between the ends, as when wholeX rounds the middle of 3 and 4 to
        // 4.
        if (x <= left.x || x >= right.x) {
            return;
        }
        const SampledPoint middle = At(x);
        // Rounding can move x off the centre: between 0 and 5 it is 3, so t is 0.6.
        const double t = (x - left.x) / (right.x - left.x);
        const double onLine = left.y + (right.y - left.y) * t;
        queue.push({left, right, middle, std::fabs(middle.y - onLine)});
    }

    // Both references must outlive the sampler; SampleCurve uses it up within one expression.
    const std::function<double(double)>& f;
    const SamplingLimits& limits;
    std::vector<SampledPoint> points;
    std::priority_queue<Segment> queue;
};

} // namespace

std::vector<SampledPoint> SampleCurve(const std::function<double(double)>& f, double from,
                                      double to, const SamplingLimits& limits) {
    return Sampler(f, limits).Sample(from, to);
}
