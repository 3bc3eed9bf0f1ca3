/*
 * Measures a closed curve and finds points on it, step by step. stepAt turns each index into a
 * view of one step, which is a straight line where its step pointer is null. A line's length is
 * plain distance, while a curved step is cut by halve into pieces of t whose lengths are
 * integrated from speedOn. arcLengthSamples works out these lengths first, then walks forward
 * through steps and pieces, since its targets rise with k, and parameterAt turns what is left of
 * the length into a t for pointOn.
 */
#include "analysis/curve_sampling.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/gauss_legendre.h"

namespace {

// A piece's length agrees with its halves' to this share of the step's.
constexpr double kPieceAgreement = 1e-15;
// Halvings at most: a cusp's speed has a kink no polynomial rule follows,
// and past this its pieces are far below what the samples can tell.
constexpr int kDeepestHalving = 30;
// Enough even where each pass only bisects: 60 halvings shrink a piece by 2^60, well past
// kLeastNewtonStep.
constexpr int kMostNewtonSteps = 60;
// Newton's method stops on a step this share of its piece: rounding leaves
// the arc length's own error about there, and the next steps would only
// go back and forth by an ulp.
constexpr double kLeastNewtonStep = 1e-15;

// The step pointer points into the curve's own steps, so the curve must outlive this view. pointOn
// and speedOn dereference it, so callers deal with a null step themselves.
struct StepAt {
    Complex from;
    Complex to;
    const CurveStep* step;  // nullptr for a line
};

// No steps means that all are lines; otherwise steps needs an entry for each point, steps[i]
// leading away from points[i]. The modulo closes the curve: of three points, step 2 runs from p[2]
// to p[0].
StepAt stepAt(const ClosedCurve& curve, std::size_t i) {
    const std::vector<Complex>& p = curve.points;
    const CurveStep* step =
        curve.steps.empty() || curve.steps[i].bend == Bend::line ? nullptr : &curve.steps[i];
    return {p[i], p[(i + 1) % p.size()], step};
}

Complex pointOn(const StepAt& at, double t) {
    const CurveStep& s = *at.step;
    const double u = 1.0 - t;
    switch (s.bend) {
        case Bend::quadratic:
            return u * u * at.from + 2.0 * u * t * s.control1 + t * t * at.to;
        case Bend::cubic:
            return u * u * u * at.from + 3.0 * u * u * t * s.control1 +
                   3.0 * u * t * t * s.control2 + t * t * t * at.to;
        // An arc takes its points from centre and axes alone; from and to do not enter.
        case Bend::arc: {
            const double theta = s.from + s.sweep * t;
            return s.centre + s.axis1 * std::cos(theta) + s.axis2 * std::sin(theta);
        }
        case Bend::line:
            break;
    }
    return at.from + (at.to - at.from) * t;
}

// The size of pointOn's derivative by t, so that its integral over t is arc length. The two
// functions must change together, or samples would drift from their places.
double speedOn(const StepAt& at, double t) {
    const CurveStep& s = *at.step;
    const double u = 1.0 - t;
    switch (s.bend) {
        case Bend::quadratic:
            return std::abs(2.0 * (u * (s.control1 - at.from) + t * (at.to - s.control1)));
        case Bend::cubic:
            return std::abs(3.0 * (u * u * (s.control1 - at.from) +
                                   2.0 * u * t * (s.control2 - s.control1) +
                                   t * t * (at.to - s.control2)));
        case Bend::arc: {
            const double theta = s.from + s.sweep * t;
            return std::abs(s.sweep * (s.axis2 * std::cos(theta) - s.axis1 * std::sin(theta)));
        }
        case Bend::line:
            break;
    }
    return std::abs(at.to - at.from);
}

double lengthOver(const StepAt& at, double t0, double t1) {
    return gauss_legendre::integrate([&at](double t) { return speedOn(at, t); }, t0, t1);
}

// A curved step's pieces of t, each with its length.
struct Piece {
    double t0;
    double t1;
    double length;
};

// Allows each piece an error in proportion to its width, so the errors of all pieces together stay
// within the tolerance: one a quarter of t wide gets a quarter of it. The halves are kept, not the
// whole, as they are the finer estimate. Recursing left first leaves the pieces in rising t, which
// arcLengthSamples relies on.
void halve(const StepAt& at, double t0, double t1, double whole, double tolerance, int depth,
           std::vector<Piece>& pieces) {
    const double middle = 0.5 * (t0 + t1);
    const double left = lengthOver(at, t0, middle);
    const double right = lengthOver(at, middle, t1);
    if (depth >= kDeepestHalving || std::abs(left + right - whole) <= tolerance * (t1 - t0)) {
        pieces.push_back({t0, middle, left});
        pieces.push_back({middle, t1, right});
        return;
    }
    // Each half's length goes down as the next whole, so no interval is integrated twice.
    halve(at, t0, middle, left, tolerance, depth + 1, pieces);
    halve(at, middle, t1, right, tolerance, depth + 1, pieces);
}

std::vector<Piece> piecesOf(const StepAt& at) {
    std::vector<Piece> pieces;
    const double whole = lengthOver(at, 0.0, 1.0);
    halve(at, 0.0, 1.0, whole, kPieceAgreement * whole, 0, pieces);
    return pieces;
}

double sumOf(const std::vector<Piece>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), 0.0,
                           [](double sum, const Piece& piece) { return sum + piece.length; });
}

// Gives the same value as a span in arcLengthSamples, so curveLength agrees with the length
// sampled by.
double stepLength(const StepAt& at) {
    return at.step == nullptr ? std::abs(at.to - at.from) : sumOf(piecesOf(at));
}

// The t of the piece at which the arc length from its start is `wanted`.
double parameterAt(const StepAt& at, const Piece& piece, double wanted) {
    // low and high bracket the answer throughout and only ever close in.
    double low = piece.t0;
    double high = piece.t1;
    // The first guess takes the speed as constant: on a piece from 0.25 to 0.5 of length 2, a
    // wanted 0.5 starts at t = 0.3125.
    double t =
        piece.length > 0.0 ? piece.t0 + (piece.t1 - piece.t0) * (wanted / piece.length) : piece.t0;
    for (int i = 0; i < kMostNewtonSteps; ++i) {
        const double miss = lengthOver(at, piece.t0, t) - wanted;
        // Arc length never falls as t grows, so the sign of the miss tells which side the answer
        // is on.
        if (miss > 0.0) {
            high = t;
        } else {
            low = t;
        }
        const double speed = speedOn(at, t);
        // The speed is the derivative of arc length, which makes this Newton's step; where it is
        // 0, as at a cusp, the bracket is halved instead.
        double next = speed > 0.0 ? t - miss / speed : 0.5 * (low + high);
        // Written as a negation so that a NaN is also replaced by the middle.
        if (!(next >= low && next <= high)) {
            next = 0.5 * (low + high);
        }
        const bool settled = std::abs(next - t) <= kLeastNewtonStep * (piece.t1 - piece.t0);
        t = next;
        if (settled) {
            break;
        }
    }
    return t;
}

}  // namespace

double curveLength(const ClosedCurve& curve) {
    double length = 0.0;
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        length += stepLength(stepAt(curve, i));
    }
    return length;
}

std::vector<Complex> arcLengthSamples(const ClosedCurve& curve, std::size_t m) {
    const std::size_t count = curve.points.size();
    std::vector<std::vector<Piece>> pieces(count);
    std::vector<double> spans(count);
    double length = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const StepAt at = stepAt(curve, i);
        if (at.step != nullptr) {
            pieces[i] = piecesOf(at);
        }
        spans[i] = at.step == nullptr ? std::abs(at.to - at.from) : sumOf(pieces[i]);
        length += spans[i];
    }
    std::vector<Complex> samples;
    samples.reserve(m);
    std::size_t segment = 0;
    double start = 0.0;  // the arc length where the segment begins
    std::size_t piece = 0;
    double pieceStart = 0.0;  // and where its piece begins, from the segment's start
    for (std::size_t k = 0; k < m; ++k) {
        // Worked out from k each time rather than by adding a spacing, so rounding does not pile
        // up along the curve.
        const double at = static_cast<double>(k) * length / static_cast<double>(m);
        // The last segment takes what rounding leaves past the others.
        while (segment + 1 < count && start + spans[segment] <= at) {
            start += spans[segment];
            ++segment;
            piece = 0;
            pieceStart = 0.0;
        }
        const StepAt step = stepAt(curve, segment);
        const double span = spans[segment];
        if (step.step == nullptr) {
            const double share = span > 0.0 ? std::clamp((at - start) / span, 0.0, 1.0) : 0.0;
            samples.push_back(step.from + (step.to - step.from) * share);
            continue;
        }
        const std::vector<Piece>& own = pieces[segment];
        const double along = std::clamp(at - start, 0.0, span);
        // The last piece, like the last segment, takes what rounding leaves, so piece stays a
        // valid index.
        while (piece + 1 < own.size() && pieceStart + own[piece].length <= along) {
            pieceStart += own[piece].length;
            ++piece;
        }
        const double wanted = std::clamp(along - pieceStart, 0.0, own[piece].length);
        samples.push_back(pointOn(step, parameterAt(step, own[piece], wanted)));
    }
    return samples;
}

std::vector<Complex> curveOutline(const ClosedCurve& curve) {
    if (curve.steps.empty()) {
        return curve.points;
    }
    std::vector<Complex> outline;
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const StepAt at = stepAt(curve, i);
        outline.push_back(at.from);
        // j starts at 1 because the step's start is already in, and stops short of its end, which
        // the next step adds. The first point is not repeated at the end: two curved steps and a
        // line give 97 points.
        for (int j = 1; at.step != nullptr && j < kOutlinePieces; ++j) {
            outline.push_back(pointOn(at, static_cast<double>(j) / kOutlinePieces));
        }
    }
    return outline;
}
