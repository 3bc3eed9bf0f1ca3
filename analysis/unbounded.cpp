#include "analysis/unbounded.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kPeaksFollowed = 16;
constexpr int kGaps = 16;                  // a step samples its bracket at kGaps + 1 points
constexpr double kNarrowestShare = 1e-14;  // of the interval, where the search ends
// A pole of order p grows by 8^p a step. The growth is measured over the last
// kGrowthSteps (fewer where the doubles run out first) and must be that of an
// order of at least kLeastOrder; over the last kLateSteps still that of
// kLateOrder, where a tall but finite peak has levelled off.
constexpr int kGrowthSteps = 9;
constexpr double kLeastOrder = 0.24;
constexpr int kLateSteps = 4;
constexpr double kLateOrder = 1.0 / 12.0;
constexpr double kNarrowing = 8.0;    // a step's, kGaps / 2
constexpr int kMostSteps = 40;        // more than the narrowing from the grid ever takes
constexpr double kFewestUlps = 32.0;  // a bracket keeps at least this many doubles across
constexpr int kSignificantFigures = 4;

struct Narrowed {
    bool notFinite = false;
    bool unbounded = false;
    double at = 0.0;
    double largest = 0.0;
};

// Follows the peak of |f| in [low, high] inward, a bracket of two gaps around
// the largest sample each step. The growth is that of the largest sample but
// the top one, which a pole's neighbourhood raises as much, and a huge but
// finite value at a single point, such as tan(pi*t/2) at t = 1, does not hide.
Narrowed narrow(const std::function<double(double)>& f, double low, double high, double t0,
                double t1) {
    const double ulp =
        std::numeric_limits<double>::epsilon() * std::max(std::abs(t0), std::abs(t1));
    const double narrowest = std::max((t1 - t0) * kNarrowestShare, kFewestUlps * ulp);
    std::vector<double> runnersUp;
    Narrowed result;
    for (int step = 0; step < kMostSteps; ++step) {
        double points[kGaps + 1];
        double sizes[kGaps + 1];
        int top = 0;
        for (int i = 0; i <= kGaps; ++i) {
            points[i] = i == kGaps ? high : low + (high - low) * (i / static_cast<double>(kGaps));
            const double value = f(points[i]);
            if (!std::isfinite(value)) {
                result.at = points[i];
                result.notFinite = std::isnan(value);
                result.unbounded = !result.notFinite;
                result.largest = HUGE_VAL;
                return result;
            }
            sizes[i] = std::abs(value);
            if (sizes[i] > sizes[top]) {
                top = i;
            }
        }
        double runnerUp = 0.0;
        for (int i = 0; i <= kGaps; ++i) {
            if (i != top) {
                runnerUp = std::max(runnerUp, sizes[i]);
            }
        }
        runnersUp.push_back(runnerUp);
        result.at = points[top];
        result.largest = sizes[top];
        if (high - low <= narrowest) {
            break;
        }
        low = points[std::max(top - 1, 0)];
        high = points[std::min(top + 1, kGaps)];
    }
    const int steps = static_cast<int>(runnersUp.size()) - 1;
    const int span = std::min(kGrowthSteps, steps);
    if (span < kLateSteps) {
        return result;  // too few steps to tell growth from a tall peak
    }
    const double last = runnersUp.back();
    const double growth = last / runnersUp[steps - span];
    const double lateGrowth = last / runnersUp[steps - kLateSteps];
    result.unbounded = growth >= std::pow(kNarrowing, span * kLeastOrder) &&
                       lateGrowth >= std::pow(kNarrowing, kLateSteps * kLateOrder);
    return result;
}

// Rounded by a power of ten that is exact, so that 512.3 comes out as the
// double nearest 512.3.
double roundedToScale(double at, double t0, double t1) {
    const int digits = kSignificantFigures - static_cast<int>(std::floor(std::log10(t1 - t0)));
    const double power = std::pow(10.0, std::abs(digits));
    const double rounded =
        digits >= 0 ? std::round(at * power) / power : std::round(at / power) * power;
    return rounded + 0.0;
}

}  // namespace

BoundCheck checkBounded(const std::function<double(double)>& f, double t0, double t1) {
    std::vector<double> points(kBoundGridPoints);
    std::vector<double> sizes(kBoundGridPoints);
    constexpr int kLast = kBoundGridPoints - 1;
    for (int i = 0; i <= kLast; ++i) {
        points[i] = (t0 * static_cast<double>(kLast - i) + t1 * static_cast<double>(i)) /
                    static_cast<double>(kLast);
        const double value = f(points[i]);
        if (!std::isfinite(value)) {
            return {BoundCheck::Kind::notFinite, points[i] + 0.0};
        }
        sizes[i] = std::abs(value);
    }
    // The peaks of |f| on the grid, the largest first.
    std::vector<int> peaks;
    for (int i = 0; i <= kLast; ++i) {
        if ((i == 0 || sizes[i] >= sizes[i - 1]) && (i == kLast || sizes[i] >= sizes[i + 1])) {
            peaks.push_back(i);
        }
    }
    const auto taken = peaks.begin() + std::min<std::ptrdiff_t>(kPeaksFollowed, peaks.size());
    std::partial_sort(peaks.begin(), taken, peaks.end(),
                      [&sizes](int x, int y) { return sizes[x] > sizes[y]; });
    peaks.erase(taken, peaks.end());

    BoundCheck check;
    double worst = -1.0;
    for (const int peak : peaks) {
        const Narrowed found =
            narrow(f, points[std::max(peak - 1, 0)], points[std::min(peak + 1, kLast)], t0, t1);
        if (found.notFinite) {
            return {BoundCheck::Kind::notFinite, found.at + 0.0};
        }
        const bool further =
            found.largest > worst || (found.largest == worst && found.at > check.at);
        if (found.unbounded && further) {
            worst = found.largest;
            check = {BoundCheck::Kind::unbounded, found.at};
        }
    }
    if (check.kind == BoundCheck::Kind::unbounded) {
        check.at = roundedToScale(check.at, t0, t1);
    }
    return check;
}
