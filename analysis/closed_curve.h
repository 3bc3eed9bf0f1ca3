// The complex Fourier series of a closed curve: a shape z(s) = x(s) + i y(s),
// 0 <= s < 1, written as the sum of c_n e^{2 pi i n s}, which a chain of
// turning circles (epicycles) draws, each of radius |c_n| turning n times
// round while s runs once.
//
// A curve runs through its points in order and from the last back to the
// first, each step a straight line, a Bezier curve or an elliptical arc. It
// is sampled by arc length along those exact steps, none first cut into
// chords, to M points, M a power of two, and c_n is the discrete transform of
// those points over M, for n from -K to K. All of it is IEEE double in the
// order of operations each function says.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

using Complex = std::complex<double>;

inline constexpr std::size_t kCurveSamples = 4096;  // M, at least, a power of two
inline constexpr int kMostCircles = 1000;
// |x|, |y| of a point that a file gives at most: its squares' sums stay finite.
inline constexpr double kLargestCoordinate = 1e9;

// How a curve runs from one of its points to the next.
enum class Bend { line, quadratic, cubic, arc };

// The way from a point to the next, for t from 0 to 1: straight; a Bezier
// curve through control1 (and control2, a cubic's); or the arc of the
// ellipse centre + axis1 cos(theta) + axis2 sin(theta) for theta from `from`
// to from + sweep, which any affine map keeps an ellipse's arc.
struct CurveStep {
    Bend bend = Bend::line;
    Complex control1;
    Complex control2;
    Complex centre;
    Complex axis1;
    Complex axis2;
    double from = 0.0;
    double sweep = 0.0;
};

struct ClosedCurve {
    std::vector<Complex> points;  // in order; the last joins the first
    // Empty where every step is a line; else steps[i] runs from points[i]
    // to the next point.
    std::vector<CurveStep> steps;
};

// The smallest box that holds every point of the lines, x right, y up;
// empty where there is no point.
struct PointBox {
    double left = 0.0;
    double right = 0.0;
    double low = 0.0;
    double high = 0.0;
    bool empty = true;
};
PointBox boxOf(const std::vector<std::vector<Complex>>& lines);

// The discrete Fourier transform of values, in place: X_j = sum over k of
// x_k e^{-2 pi i j k / N}, N a power of two, by the iterative radix-2
// Cooley-Tukey algorithm, the twiddle e^{-2 pi i t / N} taken from std::cos
// and std::sin of -2 pi t / N for each t. Written here, not taken from a
// library: both builds need one, and Debian packages none for the browser's.
void fourierTransform(std::vector<Complex>& values);

// One circle of the chain: its frequency n and its coefficient c_n.
struct Epicycle {
    int n = 0;
    Complex c;
};

enum class CircleOrder { radius, frequency };

// The coefficient of every frequency of the m samples: c_j = X_j / m, for
// j = 0 ... m - 1, n and n + m alike.
std::vector<Complex> curveCoefficients(const std::vector<Complex>& samples);

// The chain: c_0 first, the centre it turns about, then c_n for n = +-1 ...
// +-terms (terms < m / 2), c_n being coefficients[n mod m], the turning
// circles, in the order asked for: by radius, largest first, ties by |n| and
// then n; or by frequency, 1, -1, 2, -2, ...
std::vector<Epicycle> epicyclesOf(const std::vector<Complex>& coefficients, int terms,
                                  CircleOrder order);

// The chain's tip at s with its first `circles` turning circles: c_0 plus,
// in the chain's order, c_n e^{2 pi i n s}, each e^{i theta} from std::cos
// and std::sin of theta = 2 pi n s.
Complex chainTip(const std::vector<Epicycle>& chain, int circles, double s);

// The tip at s = j / steps for j = 0 ... steps, steps a power of two, as
// chainTip sums it but with each e^{2 pi i n j / steps} taken from a table
// of the steps' roots of unity, e^{2 pi i k / steps} from std::cos and
// std::sin of 2 pi k / steps, at k = n j mod steps, and each product written
// out as (ac - bd) + (ad + bc) i: no sine a term, so that a whole turn's
// trail costs a complex multiply and add a circle a point. It agrees with
// chainTip to rounding.
std::vector<Complex> chainTrail(const std::vector<Epicycle>& chain, int circles, int steps);

// The trail of the first `from` circles made that of the first `to`, to >
// from: each point gains the terms of circles from + 1 ... to, in order, as
// chainTrail adds them, so that the result is chainTrail's, bit for bit.
void addToTrail(std::vector<Complex>& trail, const std::vector<Epicycle>& chain, int from, int to,
                int steps);

// The L2 error of the first c turning circles against the samples, the root
// of the mean of |z_k - tip(k / m)|^2 over them, at index c, for c = 0 ...
// chain.size() - 1: by
// Parseval, the root of the sum of |c_j|^2 over the frequencies left out,
// those outside the chain first, then the chain's from its end, so that no
// difference of near sums loses the small errors.
std::vector<double> chainErrors(const std::vector<Complex>& coefficients,
                                const std::vector<Epicycle>& chain);
