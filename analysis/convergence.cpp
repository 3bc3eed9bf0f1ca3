#include "analysis/convergence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "analysis/gauss_kronrod.h"
#include "analysis/targets.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kScanPoints = 4096;        // of f over the interval, for its jumps
constexpr int kMostHalvingsToJump = 60;  // narrowing in on a step, at most
constexpr double kJumpShare = 1e-6;      // of f's range: a step no narrower than this is a jump
// Of f's range: a jump smaller than this has no overshoot worth the name (a
// hundredth of the range jumped gives a Gibbs ripple of a thousandth).
constexpr double kOvershootJumpShare = 0.01;
constexpr double kStandOut = 4.0;        // a step this much above its neighbours' is looked at
constexpr int kErrorSamples = 2048;      // of f - S_n over the interval, at least
constexpr int kPeakPoints = 256;         // of the sum beside a jump, at least
constexpr double kSamplesPerWave = 8.0;  // of the highest harmonic, at least
constexpr double kPeakShare =
    0.25;  // of the samples' spread: a peak this far below may hide the top
constexpr int kPeakNarrowings = 40;  // golden-section steps on a peak: 1e-8 of its bracket
constexpr double kGolden = 0.6180339887498949;
constexpr double kTie = 1e-9;  // relative: two overshoots this close are one
// The quadrature of f's projections: |f| integrated to this share of its
// integral, on at most this many pieces of 15 points. The error's integral
// is a difference of the projections, so they are held far closer than the
// 1e-10 the error itself is given to.
constexpr double kProjectionTolerance = 1e-13;
constexpr double kPiecesPerWave = 4.0;  // of the highest harmonic, in the projections' quadrature
constexpr int kMeasurePieceBudget = 4000;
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

// Each point's harmonics, rounded as rotatedSum rounds them, and their
// unweighted sums S_1 ... S_kMaxHarmonics less a_0 / 2, added in the same
// order: the same bits as rotatedSum's.
void startGrid(GridSums& grid, const ComputedSeries& series, int samples) {
    const FourierSeries& s = series.coefficients;
    grid.samples = samples;
    grid.harmonics.resize(grid.t.size() * kMaxHarmonics);
    for (std::size_t i = 0; i < grid.t.size(); ++i) {
        const double x = s.omega * (grid.t[i] - series.origin);
        const double c1 = std::cos(x);
        const double s1 = std::sin(x);
        double c = c1;
        double sn = s1;
        for (int j = 1; j <= kMaxHarmonics; ++j) {
            grid.harmonics[i * kMaxHarmonics + (j - 1)] = s.b[j] * sn + s.a[j] * c;
            const double next = c * c1 - sn * s1;
            sn = sn * c1 + c * s1;
            c = next;
        }
    }
    grid.unweighted.resize(grid.harmonics.size());
    for (std::size_t i = 0; i < grid.t.size(); ++i) {
        double harmonics = 0.0;
        for (std::size_t j = 0; j < static_cast<std::size_t>(kMaxHarmonics); ++j) {
            harmonics += grid.harmonics[i * kMaxHarmonics + j];  // a weight of 1 changes no bit
            grid.unweighted[i * kMaxHarmonics + j] = harmonics;
        }
    }
}

// S_n at each of the grid's points, into sums.
void gridSums(const GridSums& grid, const ComputedSeries& series, int n,
              const std::vector<double>& w, Weights weights, std::vector<double>& sums) {
    const double constant = series.coefficients.a[0] * 0.5;
    sums.resize(grid.t.size());
    if (weights == Weights::none) {
        for (std::size_t i = 0; i < grid.t.size(); ++i) {
            sums[i] =
                constant + grid.unweighted[i * kMaxHarmonics + static_cast<std::size_t>(n - 1)];
        }
        return;
    }
    for (std::size_t i = 0; i < grid.t.size(); ++i) {
        const double* h = &grid.harmonics[i * kMaxHarmonics];
        double harmonics = 0.0;
        for (int j = 1; j <= n; ++j) {
            harmonics += w[static_cast<std::size_t>(j)] * h[j - 1];
        }
        sums[i] = constant + harmonics;
    }
}

// The largest of g and where, from its values v at the rising places t: each
// sampled peak that may hide the largest (within a quarter of the values'
// spread of the largest sampled; at 8 samples a period of the highest
// harmonic a peak's sample is within 8 % of it) narrowed in on by golden
// sections between its neighbours.
struct Peak {
    double value = -HUGE_VAL;
    double at = 0.0;
};

// One function for every caller: a template per lambda costs the page kilobytes.
using RealFunction = std::function<double(double)>;

Peak refinedPeak(const std::vector<double>& t, const std::vector<double>& v,
                 const RealFunction& g) {
    Peak best;
    double lowest = HUGE_VAL;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] > best.value) {
            best = {v[i], t[i]};
        }
        lowest = std::min(lowest, v[i]);
    }
    const double within = best.value - kPeakShare * (best.value - lowest);
    const std::size_t last = v.size() - 1;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const bool peak = (i == 0 || v[i] >= v[i - 1]) && (i == last || v[i] >= v[i + 1]);
        if (!peak || v[i] < within) {
            continue;
        }
        // A peak sampled 8 times a wave is within 8 % of its ripple's height
        // of its top, and stands above its lower neighbour by 29 % of it or
        // more: one whose rise over that neighbour, added again, falls short
        // of the largest sampled cannot hold the largest, and is left.
        const double below = std::min(i == 0 ? v[i] : v[i - 1], i == last ? v[i] : v[i + 1]);
        if (v[i] + (v[i] - below) < best.value) {
            continue;
        }
        double a = t[i == 0 ? 0 : i - 1];
        double b = t[i == last ? last : i + 1];
        double c = b - kGolden * (b - a);
        double d = a + kGolden * (b - a);
        double gc = g(c);
        double gd = g(d);
        for (int step = 0; step < kPeakNarrowings; ++step) {
            if (gc > gd) {
                b = d;
                d = c;
                gd = gc;
                c = b - kGolden * (b - a);
                gc = g(c);
            } else {
                a = c;
                c = d;
                gc = gd;
                d = a + kGolden * (b - a);
                gd = g(d);
            }
        }
        for (const auto& [value, at] : {std::pair{gc, c}, std::pair{gd, d}}) {
            if (value > best.value) {
                best = {value, at};
            }
        }
    }
    return best;
}

// How many samples of a stretch of the given width keep 8 to a period of
// harmonic n, and at least least.
int samplesFor(double width, double period, int n, int least) {
    return std::max(least, static_cast<int>(std::ceil(kSamplesPerWave * n * width / period)));
}

// The stretches between the jumps inside the interval, rising.
std::vector<Stretch> stretchesOf(const SeriesChoice& choice, const std::vector<Jump>& jumps) {
    const Interval& interval = choice.interval;
    std::vector<const Jump*> inside;
    for (const Jump& jump : jumps) {
        if (jump.at > interval.start && jump.at < interval.end) {
            inside.push_back(&jump);
        }
    }
    std::sort(inside.begin(), inside.end(),
              [](const Jump* a, const Jump* b) { return a->at < b->at; });
    std::vector<Stretch> stretches;
    Stretch stretch{interval.start, 0.0, functionValue(choice.function, interval.start), 0.0};
    for (const Jump* jump : inside) {
        stretch.to = jump->at;
        stretch.toValue = jump->left;
        stretches.push_back(stretch);
        stretch = {jump->at, 0.0, jump->right, 0.0};
    }
    stretch.to = interval.end;
    stretch.toValue = functionValue(choice.function, interval.end);
    stretches.push_back(stretch);
    return stretches;
}

// The pieces, in order along the interval, that integrate g over the
// stretches to a relative tolerance: adaptive Gauss-Kronrod that halves the
// piece with the largest error bound first (the earlier one of two that
// tie), at most kMeasurePieceBudget pieces. Never on a stretch's ends, so a
// jump's two sides are each integrated whole. The pieces are a list in
// order, each halving inserting after the piece halved, and a heap finds the
// worst, so that a function that takes the whole budget costs n log n, not
// n^2.
std::vector<std::pair<double, double>> adaptivePartition(const RealFunction& g,
                                                         const std::vector<Stretch>& stretches,
                                                         double relative) {
    struct Piece {
        double t0;
        double t1;
        double value;
        double error;
        bool atRoundoff;
        std::size_t next;  // the piece after it along the interval
    };
    const auto evaluate = [&g](double t0, double t1) {
        double points[gauss_kronrod::kPoints];
        double values[gauss_kronrod::kPoints];
        gauss_kronrod::piecePoints(t0, t1, points);
        for (int i = 0; i < gauss_kronrod::kPoints; ++i) {
            values[i] = g(points[i]);
        }
        const gauss_kronrod::PieceIntegral integral =
            gauss_kronrod::integratePiece(values, 0.5 * (t1 - t0));
        return Piece{t0, t1, integral.value, integral.error, integral.atRoundoff, 0};
    };
    std::vector<Piece> pieces;
    // Worst first: the largest error, then the earliest start.
    const auto better = [&pieces](std::size_t x, std::size_t y) {
        const Piece& a = pieces[x];
        const Piece& b = pieces[y];
        return a.error < b.error || (a.error == b.error && a.t0 > b.t0);
    };
    std::vector<std::size_t> heap;
    const auto offer = [&](std::size_t piece) {
        if (!pieces[piece].atRoundoff) {
            heap.push_back(piece);
            std::push_heap(heap.begin(), heap.end(), better);
        }
    };
    constexpr std::size_t kEnd = SIZE_MAX;  // the last piece's next
    double value = 0.0;
    double error = 0.0;
    for (const Stretch& stretch : stretches) {
        if (stretch.to > stretch.from) {
            if (!pieces.empty()) {
                pieces.back().next = pieces.size();
            }
            pieces.push_back(evaluate(stretch.from, stretch.to));
            pieces.back().next = kEnd;
            value += pieces.back().value;
            error += pieces.back().error;
            offer(pieces.size() - 1);
        }
    }
    while (static_cast<int>(pieces.size()) < kMeasurePieceBudget && !heap.empty() &&
           error > relative * std::abs(value)) {
        std::pop_heap(heap.begin(), heap.end(), better);
        const std::size_t worst = heap.back();
        heap.pop_back();
        const Piece halved = pieces[worst];
        const double middle = 0.5 * (halved.t0 + halved.t1);
        if (!(middle > halved.t0 && middle < halved.t1)) {
            continue;  // rounding is all that is left of it
        }
        Piece left = evaluate(halved.t0, middle);
        Piece right = evaluate(middle, halved.t1);
        value += left.value + right.value - halved.value;
        error += left.error + right.error - halved.error;
        right.next = halved.next;
        left.next = pieces.size();
        pieces[worst] = left;
        pieces.push_back(right);
        offer(worst);
        offer(pieces.size() - 1);
    }
    std::vector<std::pair<double, double>> partition;
    for (std::size_t piece = pieces.empty() ? kEnd : 0; piece != kEnd; piece = pieces[piece].next) {
        partition.emplace_back(pieces[piece].t0, pieces[piece].t1);
    }
    return partition;
}

// Where the sum passes a jump furthest, beside it within reach on each side
// (left, right): the largest of how far it rises above the function on the
// jump's higher side and falls below it on the lower one, and where. Against
// the function itself, not its limit at the jump, so that a function that
// rises or falls beside its jump lends the sum no overshoot of its own.
void overshootAt(const SeriesChoice& choice, const ComputedSeries& series, int n,
                 const std::vector<double>& w, Weights weights, const Jump& jump,
                 const double (&reach)[2], double& amount, double& at,
                 std::array<GridSums, 2>* grids) {
    amount = 0.0;
    at = jump.at;
    for (const int side : {-1, 1}) {
        const double sideReach = reach[side > 0 ? 1 : 0];
        const int samples = samplesFor(sideReach, series.coefficients.period, n, kPeakPoints);
        const bool highSide = (side > 0) == (jump.right >= jump.left);
        const double sign = highSide ? 1.0 : -1.0;  // the sum's excess over f, upward
        const auto excess = [&](double t) {
            return sign * (rotatedSum(series, n, w, t) - extensionValue(choice, t));
        };
        std::vector<double> t;
        std::vector<double> v;
        const auto place = [&](int i) {
            // Rising, whichever the side, for the peak's neighbours.
            const int at = side > 0 ? i : samples + 1 - i;
            return jump.at + side * (sideReach * at / samples);
        };
        if (grids != nullptr) {
            GridSums& grid = (*grids)[side > 0 ? 1 : 0];
            if (grid.samples != samples) {
                grid.t.clear();
                grid.f.clear();
                for (int i = 1; i <= samples; ++i) {
                    grid.t.push_back(place(i));
                    grid.f.push_back(extensionValue(choice, grid.t.back()));
                }
                startGrid(grid, series, samples);
            }
            std::vector<double> sums;
            gridSums(grid, series, n, w, weights, sums);
            t = grid.t;
            for (std::size_t i = 0; i < t.size(); ++i) {
                v.push_back(sign * (sums[i] - grid.f[i]));
            }
        } else {
            for (int i = 1; i <= samples; ++i) {
                t.push_back(place(i));
                v.push_back(excess(t.back()));
            }
        }
        const Peak peak = refinedPeak(t, v, excess);
        if (peak.value > amount) {
            amount = peak.value;
            at = peak.at;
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

// The integral of (f - S_n)^2 over the interval, as f^2's less twice f's
// projections on the sum's harmonics plus the sum's own square, the last in
// closed form: integral f^2 - 2 sum c_k P_k + sum c_j c_k G_jk. Where the sum
// is f's own, rounding may leave it below 0: 0 then.
double squaredError(const MeasureBasis& basis, const FourierSeries& s, int n,
                    const std::vector<double>& w) {
    // The sum's coefficients: of 1, of cos k x and of sin k x.
    const double c0 = 0.5 * s.a[0];
    std::vector<double> a(static_cast<std::size_t>(n) + 1, 0.0);
    std::vector<double> b(a.size(), 0.0);
    double projected = c0 * basis.cosProjection[0];
    double square = c0 * c0 * basis.cosIntegral[0];
    for (int k = 1; k <= n; ++k) {
        a[k] = w[static_cast<std::size_t>(k)] * s.a[k];
        b[k] = w[static_cast<std::size_t>(k)] * s.b[k];
        projected += a[k] * basis.cosProjection[k] + b[k] * basis.sinProjection[k];
        square += 2.0 * c0 * (a[k] * basis.cosIntegral[k] + b[k] * basis.sinIntegral[k]);
    }
    // cos j cos k = (cos (j - k) + cos (j + k)) / 2, sin j sin k = (cos (j - k)
    // - cos (j + k)) / 2, cos j sin k = (sin (k + j) + sin (k - j)) / 2.
    const auto sinOf = [&basis](int m) {
        return m >= 0 ? basis.sinIntegral[static_cast<std::size_t>(m)]
                      : -basis.sinIntegral[static_cast<std::size_t>(-m)];
    };
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            const double difference = basis.cosIntegral[static_cast<std::size_t>(std::abs(j - k))];
            const double total = basis.cosIntegral[static_cast<std::size_t>(j + k)];
            square +=
                0.5 * (a[j] * a[k] * (difference + total) + b[j] * b[k] * (difference - total) +
                       2.0 * a[j] * b[k] * (sinOf(k + j) + sinOf(k - j)));
        }
    }
    return std::max(0.0, basis.energy - 2.0 * projected + square);
}

// The measures of S_n.
Measures measuresWith(const MeasureBasis& basis, const SeriesChoice& choice,
                      const ComputedSeries& series, const std::vector<Jump>& jumps, int n,
                      Weights weights, MeasureSamples* cache) {
    const std::vector<Stretch>& stretches = basis.stretches;
    const std::vector<double> w = weightsOf(weights, n);
    const FourierSeries& s = series.coefficients;
    const SeriesFunction& function = choice.function;
    const auto error = [&](double t) {
        return functionValue(function, t) - rotatedSum(series, n, w, t);
    };
    const double width = choice.interval.end - choice.interval.start;
    const double squared = squaredError(basis, s, n, w);
    Measures measures;
    measures.l2Error = std::sqrt(squared / width);
    measures.energyPercent = basis.energy > 0.0 ? kPercent * (1.0 - squared / basis.energy) : 0.0;
    // The largest |f - S_n|, each stretch sampled with f's one-sided limits at its ends.
    if (cache != nullptr) {
        cache->stretches.resize(stretches.size());
        cache->sides.resize(jumps.size());
    }
    for (std::size_t index = 0; index < stretches.size(); ++index) {
        const Stretch& stretch = stretches[index];
        const int samples = samplesFor(
            stretch.to - stretch.from, s.period, n,
            static_cast<int>(std::ceil(kErrorSamples * (stretch.to - stretch.from) / width)));
        std::vector<double> t(static_cast<std::size_t>(samples) + 1);
        std::vector<double> v(t.size());
        std::vector<double> f(t.size());
        const bool kept = cache != nullptr && cache->stretches[index].samples == samples;
        for (int i = 0; i <= samples && !kept; ++i) {
            t[i] = i == samples ? stretch.to
                                : stretch.from + (stretch.to - stretch.from) * i / samples;
            f[i] = i == 0         ? stretch.fromValue
                   : i == samples ? stretch.toValue
                                  : functionValue(function, t[i]);
        }
        if (cache != nullptr) {
            GridSums& grid = cache->stretches[index];
            if (!kept) {
                grid.t = t;
                grid.f = f;
                startGrid(grid, series, samples);
            }
            std::vector<double> sums;
            gridSums(grid, series, n, w, weights, sums);
            t = grid.t;
            for (std::size_t i = 0; i < t.size(); ++i) {
                v[i] = std::abs(grid.f[i] - sums[i]);
            }
        } else {
            for (int i = 0; i <= samples; ++i) {
                v[i] = std::abs(f[i] - rotatedSum(series, n, w, t[i]));
            }
        }
        const Peak peak = refinedPeak(t, v, [&error](double x) { return std::abs(error(x)); });
        measures.maxError = std::max(measures.maxError, peak.value);
    }
    // Beside each jump, on each side as far as halfway to the next jump on
    // that side, so that the windows meet however the jumps are spaced.
    for (const Jump& jump : jumps) {
        if (!(std::abs(jump.right - jump.left) >= kOvershootJumpShare * basis.range)) {
            continue;
        }
        measures.jump = true;
        double reach[2] = {0.5 * width, 0.5 * width};  // to the left, to the right
        for (const Jump& other : jumps) {
            if (&other != &jump) {
                // The extension repeats: the other is this far on, to the right.
                const double ahead =
                    other.at - jump.at - s.period * std::floor((other.at - jump.at) / s.period);
                reach[1] = std::min(reach[1], 0.5 * ahead);
                reach[0] = std::min(reach[0], 0.5 * (s.period - ahead));
            }
        }
        double amount = 0.0;
        double at = 0.0;
        overshootAt(choice, series, n, w, weights, jump, reach, amount, at,
                    cache != nullptr ? &cache->sides[static_cast<std::size_t>(&jump - jumps.data())]
                                     : nullptr);
        const double size = std::abs(jump.right - jump.left);
        const double percent = kPercent * amount / size;
        // Of peaks equal to rounding (the step's beside 0 and beside 1), the last.
        if (percent >= measures.overshootPercent * (1.0 - kTie)) {
            measures.overshootPercent = std::max(percent, measures.overshootPercent);
            // In the interval's own period: the step's peak beside its jump at
            // -1 is that beside 1.
            measures.overshootAt =
                at - s.period * std::floor((at - choice.interval.start) / s.period) + 0.0;
        }
    }
    return measures;
}

}  // namespace

MeasureBasis measureBasisOf(const SeriesChoice& choice, const ComputedSeries& series,
                            const std::vector<Jump>& jumps) {
    MeasureBasis basis;
    basis.stretches = stretchesOf(choice, jumps);
    // Pieces as fine as |f| needs to be integrated to rounding, where a kink
    // or an end's square root is, each cut to a quarter of the highest
    // harmonic's wave at most, so that Kronrod's 15 points integrate f times
    // any harmonic as closely: the error's integral is a difference of these.
    const std::vector<std::pair<double, double>> pieces = adaptivePartition(
        [&choice](double t) { return std::abs(functionValue(choice.function, t)); },
        basis.stretches, kProjectionTolerance);
    const FourierSeries& s = series.coefficients;
    const double widest = s.period / (kPiecesPerWave * kMaxHarmonics);
    basis.cosProjection.assign(kMaxHarmonics + 1, 0.0);
    basis.sinProjection.assign(kMaxHarmonics + 1, 0.0);
    for (const auto& [from, to] : pieces) {
        const int parts = std::max(1, static_cast<int>(std::ceil((to - from) / widest)));
        for (int part = 0; part < parts; ++part) {
            const double t0 = part == 0 ? from : from + (to - from) * part / parts;
            const double t1 = part + 1 == parts ? to : from + (to - from) * (part + 1) / parts;
            double points[gauss_kronrod::kPoints];
            gauss_kronrod::piecePoints(t0, t1, points);
            for (int i = 0; i < gauss_kronrod::kPoints; ++i) {
                // points[0] is the middle; then a pair for each node, from the outside in.
                const double weight =
                    0.5 * (t1 - t0) * gauss_kronrod::kKronrodWeights[i == 0 ? 7 : (i - 1) / 2];
                const double f = functionValue(choice.function, points[i]);
                const double wf = weight * f;
                basis.energy += wf * f;
                basis.cosProjection[0] += wf;
                const double x = s.omega * (points[i] - series.origin);
                const double c1 = std::cos(x);
                const double s1 = std::sin(x);
                double c = c1;
                double sn = s1;
                for (int k = 1; k <= kMaxHarmonics; ++k) {
                    basis.cosProjection[k] += wf * c;
                    basis.sinProjection[k] += wf * sn;
                    const double next = c * c1 - sn * s1;
                    sn = sn * c1 + c * s1;
                    c = next;
                }
            }
        }
    }
    // The integrals of cos m x and sin m x over the interval, m = 0 ... 2 kMaxHarmonics.
    const double u0 = choice.interval.start - series.origin;
    const double u1 = choice.interval.end - series.origin;
    for (int m = 0; m <= 2 * kMaxHarmonics; ++m) {
        if (m == 0) {
            basis.cosIntegral.push_back(u1 - u0);
            basis.sinIntegral.push_back(0.0);
            continue;
        }
        const double rate = m * s.omega;
        basis.cosIntegral.push_back((std::sin(rate * u1) - std::sin(rate * u0)) / rate);
        basis.sinIntegral.push_back((std::cos(rate * u0) - std::cos(rate * u1)) / rate);
    }
    // The scan's range, and the one-sided limits at the stretches' ends.
    double lowest = 0.0;
    double highest = 0.0;
    rangeOf(choice, lowest, highest);
    for (const Stretch& stretch : basis.stretches) {
        for (const double f : {stretch.fromValue, stretch.toValue}) {
            if (std::isfinite(f)) {
                lowest = std::min(lowest, f);
                highest = std::max(highest, f);
            }
        }
    }
    basis.range = highest >= lowest ? highest - lowest : 0.0;
    return basis;
}

Measures measuresOf(const MeasureBasis& basis, const SeriesChoice& choice,
                    const ComputedSeries& series, const std::vector<Jump>& jumps, int n,
                    Weights weights, MeasureSamples* samples) {
    return measuresWith(basis, choice, series, jumps, n, weights, samples);
}

Measures measuresOf(const SeriesChoice& choice, const ComputedSeries& series,
                    const std::vector<Jump>& jumps, int n, Weights weights) {
    return measuresWith(measureBasisOf(choice, series, jumps), choice, series, jumps, n, weights,
                        nullptr);
}

std::vector<Measures> measuresUpTo(const MeasureBasis& basis, const SeriesChoice& choice,
                                   const ComputedSeries& series, const std::vector<Jump>& jumps,
                                   int most, Weights weights, MeasureSamples* samples) {
    MeasureSamples own;
    std::vector<Measures> all;
    for (int n = 1; n <= most; ++n) {
        all.push_back(measuresWith(basis, choice, series, jumps, n, weights,
                                   samples != nullptr ? samples : &own));
    }
    return all;
}

std::vector<Measures> measuresUpTo(const SeriesChoice& choice, const ComputedSeries& series,
                                   const std::vector<Jump>& jumps, int most, Weights weights) {
    return measuresUpTo(measureBasisOf(choice, series, jumps), choice, series, jumps, most, weights,
                        nullptr);
}

double logLogSlope(const std::vector<double>& values, int from, int to) {
    // Least squares of log(value) on log(k).
    double sx = 0.0;
    double sy = 0.0;
    double sxx = 0.0;
    double sxy = 0.0;
    int count = 0;
    for (int k = from; k <= to && k <= static_cast<int>(values.size()); ++k) {
        const double value = values[static_cast<std::size_t>(k - 1)];
        if (!(value > 0.0) || !std::isfinite(value)) {
            continue;
        }
        const double x = std::log(static_cast<double>(k));
        const double y = std::log(value);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++count;
    }
    const double spread = count * sxx - sx * sx;
    return count >= 2 && spread > 0.0 ? (count * sxy - sx * sy) / spread : 0.0;
}

double l2Slope(const std::vector<Measures>& measures, int from, int to) {
    std::vector<double> errors(measures.size());
    std::transform(measures.begin(), measures.end(), errors.begin(),
                   [](const Measures& each) { return each.l2Error; });
    return logLogSlope(errors, from, to);
}
