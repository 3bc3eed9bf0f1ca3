#include "analysis/reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/gauss_kronrod.h"
#include "analysis/targets.h"

namespace {

// Where the current target jumps inside the interval.
std::vector<double> jumpsOf(std::uint32_t target, double t0, double t1) {
    std::vector<double> jumps;
    if (target == 0 && t0 < 0.0 && 0.0 < t1) {
        jumps.push_back(0.0);  // the step
    }
    return jumps;
}

}  // namespace

ReferenceCoefficients referenceCoefficients(const FourierSeries& series) {
    std::vector<double> ends = jumpsOf(targetIndex, series.t0, series.t1);
    ends.insert(ends.begin(), series.t0);
    ends.push_back(series.t1);
    const double scale = 2.0 / series.period;
    // The tolerance is the coefficient's, shared among the pieces.
    const double tolerance = kReferenceTolerance / scale / static_cast<double>(ends.size() - 1);
    const auto integral = [&](int k, bool sine) {
        const auto g = [&series, k, sine](double t) {
            if (k == 0) {
                return evaluateTarget(t);
            }
            return sine ? sinIntegrand(series, k, t) : cosIntegrand(series, k, t);
        };
        double sum = 0.0;
        for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
            sum += adaptiveIntegral(ends[i], ends[i + 1], tolerance, g);
        }
        return sum * scale;
    };
    ReferenceCoefficients reference;
    reference.a[0] = integral(0, false);
    for (int k = 1; k <= kMaxHarmonics; ++k) {
        reference.a[k] = integral(k, false);
        reference.b[k] = integral(k, true);
    }
    return reference;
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
        if (k > 0) {
            difference = std::max(difference, std::abs(series.b[k] - reference.b[k]));
            size = std::max(size, std::abs(reference.b[k]));
        }
        // Differences that agree but for rounding, as the step's a_k all do
        // (from its value at the node t = 0), count as a tie.
        if (difference > error.largest * (1.0 + kTieShare)) {
            error.largest = difference;
            error.k = k;
        }
        error.largestReference = std::max(error.largestReference, size);
    }
    return error;
}
