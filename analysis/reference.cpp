#include "analysis/reference.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <queue>
#include <utility>

#include "analysis/gauss_kronrod.h"
#include "analysis/targets.h"

namespace {

using gauss_kronrod::kPoints;

constexpr int kValues = 2 * kMaxHarmonics + 1;  // a_0 ... a_99, then b_1 ... b_99
// A piece narrower than this power of two of the interval is not halved: its
// points would no longer be told apart.
constexpr int kNarrowestHalvings = 50;

// The pieces of the partition and, a row of kValues each, their integrals and
// error bounds.
struct Partition {
    std::vector<double> starts;
    std::vector<double> ends;
    std::vector<double> integrals;
    std::vector<double> errors;
    std::vector<double> scratch;  // the integrands at one piece's points, kValues rows of kPoints
};

// Fills row `piece` of the partition for [t0, t1]; true when halving it could
// lower its error bounds. f is evaluated once a point: the harmonics come from
// the rotation by omega t, whose rounding grows by about an ulp a step, far
// below the tolerance at k = 99.
bool evaluatePiece(const std::function<double(double)>& f, const ReferenceRange& range, double t0,
                   double t1, std::size_t piece, Partition& partition) {
    double points[kPoints];
    gauss_kronrod::piecePoints(t0, t1, points);
    double* values = partition.scratch.data();
    for (int i = 0; i < kPoints; ++i) {
        const double fx = f(points[i]);
        const double x = range.omega * (points[i] - range.origin);
        const double c1 = std::cos(x);
        const double s1 = std::sin(x);
        double c = c1;
        double s = s1;
        values[i] = fx;
        for (int k = 1; k <= kMaxHarmonics; ++k) {
            values[k * kPoints + i] = fx * c;
            values[(kMaxHarmonics + k) * kPoints + i] = fx * s;
            const double next = c * c1 - s * s1;
            s = s * c1 + c * s1;
            c = next;
        }
    }
    const double half = 0.5 * (t1 - t0);
    bool improvable = false;
    for (int v = 0; v < kValues; ++v) {
        double row[kPoints];
        std::copy_n(values + v * kPoints, kPoints, row);
        const gauss_kronrod::PieceIntegral integral = gauss_kronrod::integratePiece(row, half);
        partition.integrals[piece * kValues + v] = integral.value;
        partition.errors[piece * kValues + v] = integral.error;
        improvable = improvable || (integral.error != 0.0 && !integral.atRoundoff);
    }
    return improvable;
}

// The piece's largest error bound; one that is not a number counts as the largest.
double worstOf(const Partition& partition, std::size_t piece) {
    double worst = 0.0;
    for (int v = 0; v < kValues; ++v) {
        const double error = partition.errors[piece * kValues + v];
        worst =
            std::isnan(error) ? std::numeric_limits<double>::infinity() : std::max(worst, error);
    }
    return worst;
}

// The pieces in order along the interval: the sums are taken in this order,
// so that they do not depend on the order of halving.
std::vector<std::size_t> inOrder(const Partition& partition) {
    std::vector<std::size_t> order(partition.starts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&partition](std::size_t x, std::size_t y) {
        return partition.starts[x] < partition.starts[y];
    });
    return order;
}

using Sums = std::array<double, kValues>;

// The integrals over [t0, t1], one of the pieces first placed, into
// levels[depth]: summed as the halvings made its pieces, each piece's two
// halves first, so that the halves of an odd integrand over a symmetric
// piece cancel exactly, as the integral does (the step's a_k come out 0, not
// 1e-17). next: the first piece in order not yet summed.
void addHalvings(const Partition& partition, const std::vector<std::size_t>& order, double t0,
                 double t1, std::size_t& next, std::size_t depth, std::vector<Sums>& levels) {
    Sums& sums = levels[depth];
    const std::size_t piece = order[next];
    if (partition.ends[piece] == t1 || depth + 1 == levels.size()) {
        std::copy_n(partition.integrals.begin() + static_cast<std::ptrdiff_t>(piece * kValues),
                    kValues, sums.begin());
        ++next;
        return;
    }
    const double middle = 0.5 * (t0 + t1);  // as the halving took it
    addHalvings(partition, order, t0, middle, next, depth + 1, levels);
    sums = levels[depth + 1];
    addHalvings(partition, order, middle, t1, next, depth + 1, levels);
    for (int v = 0; v < kValues; ++v) {
        sums[v] += levels[depth + 1][v];
    }
}

std::array<double, kValues> totalErrors(const Partition& partition,
                                        const std::vector<std::size_t>& order) {
    std::array<double, kValues> totals{};
    for (const std::size_t piece : order) {
        for (int v = 0; v < kValues; ++v) {
            totals[v] += partition.errors[piece * kValues + v];
        }
    }
    return totals;
}

double largestOf(const std::array<double, kValues>& totals) {
    double largest = 0.0;
    for (const double total : totals) {
        if (!(total <= largest)) {
            largest = std::isnan(total) ? std::numeric_limits<double>::infinity() : total;
        }
    }
    return largest;
}

}  // namespace

ReferenceCoefficients referenceCoefficientsOf(const std::function<double(double)>& f,
                                              const ReferenceRange& range,
                                              const std::vector<double>& breaks) {
    const double scale = range.scale;
    const double tolerance = kReferenceTolerance / scale;  // of each integral
    const double narrowest = std::ldexp(range.t1 - range.t0, -kNarrowestHalvings);

    Partition partition;
    partition.scratch.resize(static_cast<std::size_t>(kValues) * kPoints);
    std::array<double, kValues> totals{};
    // The pieces that halving may improve, the largest error bound first.
    std::priority_queue<std::pair<double, std::size_t>> queue;
    int evaluated = 0;
    const auto place = [&](double t0, double t1, std::size_t piece) {
        if (piece == partition.starts.size()) {
            partition.starts.push_back(t0);
            partition.ends.push_back(t1);
            partition.integrals.resize(partition.integrals.size() + kValues);
            partition.errors.resize(partition.errors.size() + kValues);
        } else {
            partition.starts[piece] = t0;
            partition.ends[piece] = t1;
        }
        const bool improvable = evaluatePiece(f, range, t0, t1, piece, partition);
        ++evaluated;
        for (int v = 0; v < kValues; ++v) {
            totals[v] += partition.errors[piece * kValues + v];
        }
        if (improvable && t1 - t0 > narrowest) {
            queue.emplace(worstOf(partition, piece), piece);
        }
    };

    std::vector<double> ends{range.t0};
    ends.insert(ends.end(), breaks.begin(), breaks.end());
    ends.push_back(range.t1);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        place(ends[i], ends[i + 1], partition.starts.size());
    }
    while (!queue.empty() && evaluated + 2 <= kReferencePieceBudget) {
        if (largestOf(totals) <= tolerance) {
            // The running totals drift by their additions and removals: the
            // sums taken afresh decide.
            totals = totalErrors(partition, inOrder(partition));
            if (largestOf(totals) <= tolerance) {
                break;
            }
        }
        const std::size_t piece = queue.top().second;
        queue.pop();
        for (int v = 0; v < kValues; ++v) {
            totals[v] -= partition.errors[piece * kValues + v];
        }
        const double t0 = partition.starts[piece];
        const double t1 = partition.ends[piece];
        const double middle = 0.5 * (t0 + t1);
        place(t0, middle, piece);
        place(middle, t1, partition.starts.size());
    }

    const std::vector<std::size_t> order = inOrder(partition);
    std::vector<Sums> levels(kNarrowestHalvings + 2);
    Sums sums{};
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        addHalvings(partition, order, ends[i], ends[i + 1], next, 0, levels);
        for (int v = 0; v < kValues; ++v) {
            sums[v] += levels[0][v];
        }
    }
    ReferenceCoefficients reference;
    for (int v = 0; v < kValues; ++v) {
        const double value = sums[v] * scale;
        if (v <= kMaxHarmonics) {
            reference.a[v] = value;
        } else {
            reference.b[v - kMaxHarmonics] = value;
        }
    }
    reference.errorBound = largestOf(totalErrors(partition, order)) * scale;
    reference.settled = reference.errorBound <= kReferenceTolerance;
    reference.pieces = evaluated;
    return reference;
}

ReferenceCoefficients referenceCoefficients(const FourierSeries& series) {
    return referenceCoefficientsOf(
        [](double t) { return evaluateTarget(t); },
        ReferenceRange{series.t0, series.t1, series.omega, 0.0, 2.0 / series.period},
        builtinJumps(targetIndex, series.t0, series.t1));
}

namespace {

constexpr double kTieShare = 1e-9;

}  // namespace

CoefficientError largestError(const FourierSeries& series, const ReferenceCoefficients& reference,
                              int n) {
    CoefficientError error;
    for (int k = 0; k <= n; ++k) {
        double difference = std::abs(series.a[k] - reference.a[k]);
        double size = std::abs(reference.a[k]);
        bool ofB = false;
        if (k > 0) {
            const double b = std::abs(series.b[k] - reference.b[k]);
            ofB = b > difference;
            difference = std::max(difference, b);
            size = std::max(size, std::abs(reference.b[k]));
        }
        // Differences that agree but for rounding, as the step's a_k all do
        // (from its value at the node t = 0), count as a tie.
        if (difference > error.largest * (1.0 + kTieShare)) {
            error.largest = difference;
            error.k = k;
            error.ofB = ofB;
        }
        error.largestReference = std::max(error.largestReference, size);
    }
    return error;
}

FourierSeries referenceSeries(const ReferenceCoefficients& reference) {
    FourierSeries series{};
    for (int k = 0; k < kCoefficientCapacity; ++k) {
        series.a[k] = reference.a[static_cast<std::size_t>(k)];
        series.b[k] = reference.b[static_cast<std::size_t>(k)];
    }
    return series;
}
