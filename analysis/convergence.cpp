#include "analysis/convergence.h"

#include <algorithm>
#include <cmath>

#include "analysis/targets.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kScanPoints = 4096;        // of f over the interval, for its jumps
constexpr int kMostHalvingsToJump = 60;  // narrowing in on a step, at most
constexpr double kJumpShare = 1e-6;      // of f's range: a step no narrower than this is a jump
// Of f's range: a jump smaller than this has no overshoot worth the name (a
// hundredth of the range jumped gives a Gibbs ripple of a thousandth).
constexpr double kOvershootJumpShare = 0.01;
constexpr double kStandOut = 4.0;     // a step this much above its neighbours' is looked at
constexpr int kMeasurePanels = 2048;  // Simpson panels over the interval: 16 to a wave of k = 99
constexpr int kPeakPoints = 256;      // of the sum beside a jump, before narrowing in
constexpr int kPeakNarrowings = 40;   // golden-section steps on the peak
constexpr double kPercent = 100.0;

double rangeOf(const SeriesChoice& choice, double& lowest, double& highest) {
    const Interval& interval = choice.interval;
    lowest = HUGE_VAL;
    highest = -HUGE_VAL;
    for (int i = 0; i <= kScanPoints; ++i) {
        const double t = (interval.start * (kScanPoints - i) + interval.end * i) /
                         static_cast<double>(kScanPoints);
        const double f = functionValue(choice.function, t);
        if (std::isfinite(f)) {
            lowest = std::min(lowest, f);
            highest = std::max(highest, f);
        }
    }
    return highest >= lowest ? highest - lowest : 0.0;
}

// Narrows [low, high] in on where f steps, following the half that steps
// more: a jump where the step is still above least when the doubles run out.
bool narrowToJump(const SeriesFunction& function, double low, double high, double least,
                  Jump& jump) {
    for (int i = 0; i < kMostHalvingsToJump; ++i) {
        const double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high) {
            break;
        }
        const double fLow = functionValue(function, low);
        const double fMiddle = functionValue(function, middle);
        const double fHigh = functionValue(function, high);
        if (std::abs(fMiddle - fLow) >= std::abs(fHigh - fMiddle)) {
            high = middle;
        } else {
            low = middle;
        }
    }
    jump = {0.5 * (low + high), functionValue(function, low), functionValue(function, high)};
    return std::abs(jump.right - jump.left) > least;
}

// The weights of a sum of n, k = 1 ... n.
std::vector<double> weightsOf(Weights weights, int n) {
    std::vector<double> w(static_cast<std::size_t>(n) + 1, 1.0);
    for (int k = 1; k <= n; ++k) {
        w[static_cast<std::size_t>(k)] = weightOf(weights, k, n);
    }
    return w;
}

double sumWith(const ComputedSeries& series, int n, const std::vector<double>& w, double t) {
    const FourierSeries& s = series.coefficients;
    const double u = t - series.origin;
    double harmonics = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double x = static_cast<double>(j) * s.omega * u;
        harmonics = harmonics +
                    w[static_cast<std::size_t>(j)] * (s.b[j] * std::sin(x) + s.a[j] * std::cos(x));
    }
    return s.a[0] * 0.5 + harmonics;
}

// The same sum by the rotation of the first harmonic, far fewer sines and
// cosines: its rounding grows by an ulp a harmonic, far below the 4 figures
// a measure is given to.
double rotatedSum(const ComputedSeries& series, int n, const std::vector<double>& w, double t) {
    const FourierSeries& s = series.coefficients;
    const double x = s.omega * (t - series.origin);
    const double c1 = std::cos(x);
    const double s1 = std::sin(x);
    double c = c1;
    double sn = s1;
    double harmonics = 0.0;
    for (int j = 1; j <= n; ++j) {
        harmonics += w[static_cast<std::size_t>(j)] * (s.b[j] * sn + s.a[j] * c);
        const double next = c * c1 - sn * s1;
        sn = sn * c1 + c * s1;
        c = next;
    }
    return s.a[0] * 0.5 + harmonics;
}

// The nodes of the measures' quadrature: Simpson's rule on each piece between
// the break points, its panels shared by length; f at each node, one-sided
// at the pieces' ends.
struct Grid {
    std::vector<double> t;
    std::vector<double> weight;  // Simpson's, times the panel's width
    std::vector<double> f;
};

Grid gridOf(const SeriesChoice& choice, const std::vector<Jump>& jumps) {
    const Interval& interval = choice.interval;
    std::vector<const Jump*> inside;
    for (const Jump& jump : jumps) {
        if (jump.at > interval.start && jump.at < interval.end) {
            inside.push_back(&jump);
        }
    }
    std::sort(inside.begin(), inside.end(),
              [](const Jump* a, const Jump* b) { return a->at < b->at; });
    Grid grid;
    double from = interval.start;
    double fromValue = functionValue(choice.function, interval.start);
    const double width = interval.end - interval.start;
    for (std::size_t piece = 0; piece <= inside.size(); ++piece) {
        const double to = piece < inside.size() ? inside[piece]->at : interval.end;
        const double toValue = piece < inside.size() ? inside[piece]->left
                                                     : functionValue(choice.function, interval.end);
        const int panels =
            std::max(4, static_cast<int>(std::ceil(kMeasurePanels * (to - from) / width)));
        const double h = (to - from) / panels;
        for (int i = 0; i <= 2 * panels; ++i) {
            const double t = i == 2 * panels ? to : from + (to - from) * i / (2.0 * panels);
            const double simpson = i == 0 || i == 2 * panels ? 1.0 : i % 2 == 1 ? 4.0 : 2.0;
            grid.t.push_back(t);
            grid.weight.push_back(simpson * h / 6.0);
            grid.f.push_back(i == 0            ? fromValue
                             : i == 2 * panels ? toValue
                                               : functionValue(choice.function, t));
        }
        if (piece < inside.size()) {
            from = inside[piece]->at;
            fromValue = inside[piece]->right;
        }
    }
    return grid;
}

// Where the sum passes a jump furthest, beside it within reach: the largest
// of how far it rises above the higher limit and falls below the lower one,
// and where.
void overshootAt(const ComputedSeries& series, int n, const std::vector<double>& w,
                 const Jump& jump, double reach, double& amount, double& at) {
    const double higher = std::max(jump.left, jump.right);
    const double lower = std::min(jump.left, jump.right);
    amount = 0.0;
    at = jump.at;
    for (const int side : {-1, 1}) {
        const bool highSide = (side > 0) == (jump.right >= jump.left);
        const double sign = highSide ? 1.0 : -1.0;  // the sum's excess over its limit, upward
        const double limit = highSide ? higher : lower;
        const auto excess = [&](double t) { return sign * (rotatedSum(series, n, w, t) - limit); };
        double best = -HUGE_VAL;
        double bestAt = jump.at;
        const double step = reach / kPeakPoints;
        for (int i = 1; i <= kPeakPoints; ++i) {
            const double t = jump.at + side * step * i;
            const double e = excess(t);
            if (e > best) {
                best = e;
                bestAt = t;
            }
        }
        // The peak, narrowed in on by golden sections between its neighbours.
        double a = bestAt - step;
        double b = bestAt + step;
        constexpr double kGolden = 0.6180339887498949;
        for (int i = 0; i < kPeakNarrowings; ++i) {
            const double c = b - kGolden * (b - a);
            const double d = a + kGolden * (b - a);
            if (excess(c) > excess(d)) {
                b = d;
            } else {
                a = c;
            }
        }
        const double peak = 0.5 * (a + b);
        if (excess(peak) > best && (peak - jump.at) * side > 0.0) {
            best = excess(peak);
            bestAt = peak;
        }
        if (best > amount) {
            amount = best;
            at = bestAt;
        }
    }
}

}  // namespace

double weightOf(Weights weights, int k, int n) {
    const double share = static_cast<double>(k) / static_cast<double>(n + 1);
    switch (weights) {
        case Weights::lanczos:
            return std::sin(kPi * share) / (kPi * share);
        case Weights::fejer:
            return 1.0 - share;
        case Weights::none:
            break;
    }
    return 1.0;
}

ComputedSeries weightedSeries(const ComputedSeries& series, int n, Weights weights) {
    ComputedSeries weighted = series;
    for (int k = 1; k <= n; ++k) {
        const double w = weightOf(weights, k, n);
        weighted.coefficients.a[k] *= w;
        weighted.coefficients.b[k] *= w;
    }
    return weighted;
}

double weightedPartialSum(const ComputedSeries& series, int n, Weights weights, double t) {
    if (weights == Weights::none) {
        return partialSumOf(series, n, t);  // the curves' own bits
    }
    return sumWith(series, n, weightsOf(weights, n), t);
}

std::vector<Jump> jumpsOf(const SeriesChoice& choice) {
    const Interval& interval = choice.interval;
    const SeriesFunction& function = choice.function;
    double lowest = 0.0;
    double highest = 0.0;
    const double range = rangeOf(choice, lowest, highest);
    const double least = kJumpShare * std::max(range, 1e-300);
    std::vector<Jump> jumps;
    if (function.source == FunctionSource::builtin) {
        for (const double at : builtinJumps(function.builtin, interval.start, interval.end)) {
            Jump jump;
            narrowToJump(function, std::nextafter(at, -HUGE_VAL), std::nextafter(at, HUGE_VAL),
                         least, jump);
            jumps.push_back({at, jump.left, jump.right});
        }
    } else {
        std::vector<double> t(kScanPoints + 1);
        std::vector<double> f(kScanPoints + 1);
        for (int i = 0; i <= kScanPoints; ++i) {
            t[i] = (interval.start * (kScanPoints - i) + interval.end * i) /
                   static_cast<double>(kScanPoints);
            f[i] = functionValue(function, t[i]);
        }
        for (int i = 0; i < kScanPoints; ++i) {
            const double step = std::abs(f[i + 1] - f[i]);
            const double before = i > 0 ? std::abs(f[i] - f[i - 1]) : 0.0;
            const double after = i + 1 < kScanPoints ? std::abs(f[i + 2] - f[i + 1]) : 0.0;
            if (!(step > least) || step < kStandOut * std::max(before, after)) {
                continue;
            }
            Jump jump;
            if (narrowToJump(function, t[i], t[i + 1], least, jump)) {
                jumps.push_back(jump);
            }
        }
    }
    // Where the extension's pieces meet: at start, and for a sine series at end.
    const double first = functionValue(function, interval.start);
    const double last = functionValue(function, interval.end);
    const auto meet = [&](double at, double left, double right) {
        if (std::abs(right - left) > least) {
            jumps.push_back({at, left, right});
        }
    };
    switch (choice.kind) {
        case SeriesKind::full:
            meet(interval.start, last, first);
            break;
        case SeriesKind::sine:
            meet(interval.start, -first, first);
            meet(interval.end, last, -last);
            break;
        case SeriesKind::cosine:
            break;
    }
    return jumps;
}

namespace {

Measures measuresOn(const Grid& grid, const SeriesChoice& choice, const ComputedSeries& series,
                    const std::vector<Jump>& jumps, int n, Weights weights) {
    const std::vector<double> w = weightsOf(weights, n);
    const FourierSeries& s = series.coefficients;
    const std::size_t nodes = grid.t.size();
    std::vector<double> sums(nodes);
    for (std::size_t i = 0; i < nodes; ++i) {
        sums[i] = rotatedSum(series, n, w, grid.t[i]);
    }
    double squared = 0.0;
    double energy = 0.0;
    Measures measures;
    for (std::size_t i = 0; i < nodes; ++i) {
        const double error = grid.f[i] - sums[i];
        squared += grid.weight[i] * error * error;
        energy += grid.weight[i] * grid.f[i] * grid.f[i];
        measures.maxError = std::max(measures.maxError, std::abs(error));
    }
    const double width = choice.interval.end - choice.interval.start;
    measures.l2Error = std::sqrt(squared / width);
    measures.energyPercent = energy > 0.0 ? kPercent * (1.0 - squared / energy) : 0.0;
    const auto [lowest, highest] = std::minmax_element(grid.f.begin(), grid.f.end());
    const double range = nodes == 0 ? 0.0 : *highest - *lowest;
    // Beside each jump, as far as halfway to the nearest other one.
    for (const Jump& jump : jumps) {
        if (!(std::abs(jump.right - jump.left) >= kOvershootJumpShare * range)) {
            continue;
        }
        measures.jump = true;
        double reach = 0.5 * width;
        for (const Jump& other : jumps) {
            if (&other != &jump) {
                double apart = std::abs(other.at - jump.at);
                apart = std::min(apart, s.period - apart);  // the extension repeats
                reach = std::min(reach, 0.5 * apart);
            }
        }
        double amount = 0.0;
        double at = 0.0;
        overshootAt(series, n, w, jump, reach, amount, at);
        const double size = std::abs(jump.right - jump.left);
        const double percent = kPercent * amount / size;
        if (percent >= measures.overshootPercent) {
            measures.overshootPercent = percent;
            // In the interval's own period: the step's peak beside its jump at
            // -1 is that beside 1.
            measures.overshootAt =
                at - s.period * std::floor((at - choice.interval.start) / s.period) + 0.0;
        }
    }
    return measures;
}

}  // namespace

Measures measuresOf(const SeriesChoice& choice, const ComputedSeries& series,
                    const std::vector<Jump>& jumps, int n, Weights weights) {
    return measuresOn(gridOf(choice, jumps), choice, series, jumps, n, weights);
}

std::vector<Measures> measuresUpTo(const SeriesChoice& choice, const ComputedSeries& series,
                                   const std::vector<Jump>& jumps, int most, Weights weights) {
    const Grid grid = gridOf(choice, jumps);
    std::vector<Measures> all;
    for (int n = 1; n <= most; ++n) {
        all.push_back(measuresOn(grid, choice, series, jumps, n, weights));
    }
    return all;
}

double l2Slope(const std::vector<Measures>& measures, int from, int to) {
    // Least squares of log(error) on log(n).
    double sx = 0.0;
    double sy = 0.0;
    double sxx = 0.0;
    double sxy = 0.0;
    int count = 0;
    for (int n = from; n <= to && n <= static_cast<int>(measures.size()); ++n) {
        const double error = measures[static_cast<std::size_t>(n - 1)].l2Error;
        if (!(error > 0.0) || !std::isfinite(error)) {
            continue;
        }
        const double x = std::log(static_cast<double>(n));
        const double y = std::log(error);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++count;
    }
    const double spread = count * sxx - sx * sx;
    return count >= 2 && spread > 0.0 ? (count * sxy - sx * sy) / spread : 0.0;
}
