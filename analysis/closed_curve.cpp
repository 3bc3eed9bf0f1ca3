/*
 * Turns evenly spaced samples of a closed curve into turning circles and evaluates what a chain of
 * them draws. The samples go through curveCoefficients, which transforms and scales a copy, and
 * epicyclesOf picks and orders the terms. The resulting chain then feeds chainTip for one point,
 * chainTrail or addToTrail for a whole turn, and chainErrors for the misfit. They all rely on the
 * chain's element 0 being the fixed centre, so a chain must never be empty. boxOf stands apart and
 * only measures point lists.
 */
#include "analysis/closed_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

PointBox boxOf(const std::vector<std::vector<Complex>>& lines) {
    PointBox box;
    for (const std::vector<Complex>& line : lines) {
        for (const Complex& z : line) {
            // While the box is still empty, the first point sets all four sides, so the zero
            // defaults never widen it; the flag may therefore be cleared only after the last side.
            box.left = box.empty ? z.real() : std::min(box.left, z.real());
            box.right = box.empty ? z.real() : std::max(box.right, z.real());
            box.low = box.empty ? z.imag() : std::min(box.low, z.imag());
            box.high = box.empty ? z.imag() : std::max(box.high, z.imag());
            box.empty = false;
        }
    }
    return box;
}

void fourierTransform(std::vector<Complex>& values) {
    const std::size_t n = values.size();
    // Puts the values in bit-reversed order, which the in-place butterflies need. j is i with its
    // bits mirrored, counted up by carrying from the top bit down: for n = 8, i = 1, 2, 3, 4 gives
    // j = 4, 2, 6, 1.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        // Each pair is swapped once, at its smaller index; without the test, the swap of 1 and 4
        // would be undone at i = 4.
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    // Each pass joins neighbouring transforms of half the width, so the widths must rise from 2 to
    // n.
    for (std::size_t width = 2; width <= n; width <<= 1) {
        const std::size_t half = width / 2;
        const std::size_t stride = n / width;  // the twiddle's step over N
        for (std::size_t block = 0; block < n; block += width) {
            for (std::size_t k = 0; k < half; ++k) {
                const double angle = -2.0 * std::numbers::pi * static_cast<double>(k * stride) /
                                     static_cast<double>(n);
                const Complex twiddle(std::cos(angle), std::sin(angle));
                const Complex odd = values[block + k + half] * twiddle;
                values[block + k + half] = values[block + k] - odd;
                values[block + k] += odd;
            }
        }
    }
}

std::vector<Complex> curveCoefficients(const std::vector<Complex>& samples) {
    std::vector<Complex> coefficients = samples;
    fourierTransform(coefficients);
    const double m = static_cast<double>(samples.size());
    std::transform(coefficients.begin(), coefficients.end(), coefficients.begin(),
                   [m](const Complex& c) { return c / m; });
    return coefficients;
}

namespace {

// C++'s % keeps the sign of n, so the size is added before the second %: with m = 8, n = -1 gives
// -1, then 7, and n = 3 gives 11, then 3. m is made signed first, or a negative n would be
// converted to unsigned.
std::size_t indexOf(int n, std::size_t m) {
    const auto size = static_cast<long>(m);
    return static_cast<std::size_t>(((n % size) + size) % size);
}

}  // namespace

std::vector<Epicycle> epicyclesOf(const std::vector<Complex>& coefficients, int terms,
                                  CircleOrder order) {
    std::vector<Epicycle> chain;
    chain.reserve(static_cast<std::size_t>(2 * terms + 1));
    chain.push_back({0, coefficients[0]});
    // With terms at m / 2 or above, two frequencies would share an index: for m = 8, both 4 and -4
    // land on 4.
    for (int k = 1; k <= terms; ++k) {
        chain.push_back({k, coefficients[indexOf(k, coefficients.size())]});
        chain.push_back({-k, coefficients[indexOf(-k, coefficients.size())]});
    }
    if (order == CircleOrder::radius) {
        // Sorting starts after the centre, which keeps its place however small it is.
        std::stable_sort(chain.begin() + 1, chain.end(), [](const Epicycle& a, const Epicycle& b) {
            const double ra = std::abs(a.c);
            const double rb = std::abs(b.c);
            if (ra != rb) {
                return ra > rb;
            }
            // At equal radius, -1 comes before 1, the reverse of the frequency order.
            return std::abs(a.n) != std::abs(b.n) ? std::abs(a.n) < std::abs(b.n) : a.n < b.n;
        });
    }
    return chain;
}

Complex chainTip(const std::vector<Epicycle>& chain, int circles, double s) {
    Complex tip = chain[0].c;
    // A count below 0 gives the centre alone, one too large the whole chain.
    const auto count =
        static_cast<std::size_t>(std::clamp(circles, 0, static_cast<int>(chain.size()) - 1));
    for (std::size_t i = 1; i <= count; ++i) {
        const double theta = 2.0 * std::numbers::pi * static_cast<double>(chain[i].n) * s;
        tip += chain[i].c * Complex(std::cos(theta), std::sin(theta));
    }
    return tip;
}

std::vector<Complex> chainTrail(const std::vector<Epicycle>& chain, int circles, int steps) {
    // One point more than steps, so that the last, at s = 1, closes the trail on the first.
    std::vector<Complex> trail(static_cast<std::size_t>(steps) + 1, chain[0].c);
    addToTrail(trail, chain, 0, circles, steps);
    return trail;
}

// The trail must already hold the first `from` circles at this same steps, since terms are only
// added to it.
void addToTrail(std::vector<Complex>& trail, const std::vector<Epicycle>& chain, int from, int to,
                int steps) {
    std::vector<Complex> roots;
    for (int k = 0; k < steps; ++k) {
        const double theta = 2.0 * std::numbers::pi * static_cast<double>(k) / steps;
        roots.emplace_back(std::cos(theta), std::sin(theta));
    }
    const int last = std::clamp(to, 0, static_cast<int>(chain.size()) - 1);
    const auto mask = static_cast<unsigned>(steps - 1);
    // Circle by circle, each point gains its terms in the chain's order.
    for (int i = from + 1; i <= last; ++i) {
        const Complex c = chain[static_cast<std::size_t>(i)].c;
        // The conversion to unsigned wraps modulo a power of two, so the mask leaves n mod steps
        // even for a negative n: with steps = 8, -1 becomes 7, and k runs 0, 7, 6, ... back to 0
        // at the ninth point.
        const auto turn = static_cast<unsigned>(chain[static_cast<std::size_t>(i)].n) & mask;
        unsigned k = 0;
        for (Complex& point : trail) {
            const Complex w = roots[k];
            point = {point.real() + (c.real() * w.real() - c.imag() * w.imag()),
                     point.imag() + (c.real() * w.imag() + c.imag() * w.real())};
            k = (k + turn) & mask;
        }
    }
}

std::vector<double> chainErrors(const std::vector<Complex>& coefficients,
                                const std::vector<Epicycle>& chain) {
    std::vector<bool> kept(coefficients.size(), false);
    for (const Epicycle& circle : chain) {
        kept[indexOf(circle.n, coefficients.size())] = true;
    }
    double left = 0.0;
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
        if (!kept[j]) {
            left += std::norm(coefficients[j]);
        }
    }
    std::vector<double> errors(chain.size());
    // Runs from the last index down to 0, testing before the decrement because c is unsigned. Each
    // error is stored before its own circle joins the sum: with nothing outside a chain of 3,
    // errors[2] is 0 and errors[1] is the radius of chain[2].
    for (std::size_t c = chain.size(); c-- > 0;) {
        errors[c] = std::sqrt(left);  // with c turning circles: chain[c + 1] on are left out
        left += std::norm(chain[c].c);
    }
    return errors;
}
