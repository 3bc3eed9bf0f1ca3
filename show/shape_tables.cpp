/*
 * Writes closed curves as CSV text, a heading and then rows, each table returned whole as one
 * string. The coefficient and convergence tables both go through chainOf, which samples a curve by
 * arc length, takes its coefficients and puts them in the order asked for; the points table writes
 * the curve's own points instead. In each table one flag, several, decides the path column for
 * both the heading and the rows, so the two must change together.
 */
#include "show/shape_tables.h"

#include <cmath>
#include <cstdio>

#include "analysis/curve_sampling.h"
#include "show/coefficients_csv.h"

namespace {

// The largest circles among all the chain offers, not among the lowest
// frequencies; or the lowest frequencies, in order.
std::vector<Epicycle> chainOf(const ClosedCurve& curve, std::vector<Complex>& c,
                              CircleOrder order) {
    // The caller gets the whole set of coefficients back in c beside the chain, since chainErrors
    // needs both.
    c = curveCoefficients(arcLengthSamples(curve, kCurveSamples));
    return epicyclesOf(c, kMostCircles / 2, order);
}

}  // namespace

std::string shapeCoefficientsTable(const std::vector<ClosedCurve>& curves, int circles,
                                   CircleOrder order) {
    std::vector<std::vector<Epicycle>> chains;
    for (const ClosedCurve& curve : curves) {
        std::vector<Complex> c;
        chains.push_back(chainOf(curve, c, order));
    }
    return chainsTable(chains, circles);
}

// circles must not be negative: the cast below would turn -1 into the largest size_t, and the
// whole chain would be written.
std::string chainsTable(const std::vector<std::vector<Epicycle>>& chains, int circles) {
    const bool several = chains.size() > 1;
    std::string table =
        several ? "path,n,re_c_n,im_c_n,radius,phase\n" : "n,re_c_n,im_c_n,radius,phase\n";
    char row[200];
    for (std::size_t path = 0; path < chains.size(); ++path) {
        const std::vector<Epicycle>& chain = chains[path];
        // Entry 0 is the centre and not a turning circle, hence <=: circles = 3 gives four rows,
        // or fewer where the chain ends sooner.
        for (std::size_t i = 0; i <= static_cast<std::size_t>(circles) && i < chain.size(); ++i) {
            const Epicycle& circle = chain[i];
            if (several) {
                std::snprintf(row, sizeof row, "%zu,", path + 1);
                table += row;
            }
            const double radius = std::abs(circle.c);
            // 17 significant digits let a double be read back exactly. The radius goes without
            // unsignedZero, as std::abs gives no negative zero.
            std::snprintf(row, sizeof row, "%d,%.17g,%.17g,%.17g,%.17g\n", circle.n,
                          unsignedZero(circle.c.real()), unsignedZero(circle.c.imag()), radius,
                          unsignedZero(std::arg(circle.c)));
            table += row;
        }
    }
    return table;
}

std::string shapeConvergenceTable(const std::vector<ClosedCurve>& curves, int circles,
                                  CircleOrder order) {
    const bool several = curves.size() > 1;
    std::string table = several ? "path,circles,l2_error,relative_l2_error\n"
                                : "circles,l2_error,relative_l2_error\n";
    char row[120];
    for (std::size_t path = 0; path < curves.size(); ++path) {
        std::vector<Complex> c;
        const std::vector<Epicycle> chain = chainOf(curves[path], c, order);
        const std::vector<double> errors = chainErrors(c, chain);
        // Here n counts the circles taken from the front of the chain, while in chainsTable it is
        // a circle's frequency.
        for (int n = 0; n <= circles && static_cast<std::size_t>(n) < errors.size(); ++n) {
            if (several) {
                std::snprintf(row, sizeof row, "%zu,", path + 1);
                table += row;
            }
            // Relative to the error of no circle: the RMS radius about the centre.
            const double error = errors[static_cast<std::size_t>(n)];
            // Errors of 2 with no circle and 0.5 with one give the shares 1 and 0.25.
            std::snprintf(row, sizeof row, "%d,%.17g,%.17g\n", n, error, error / errors[0]);
            table += row;
        }
    }
    return table;
}

std::string shapePointsTable(const std::vector<ClosedCurve>& curves) {
    const bool several = curves.size() > 1;
    std::string table = several ? "path,x,y\n" : "x,y\n";
    char row[120];
    for (std::size_t path = 0; path < curves.size(); ++path) {
        for (const Complex& point : curves[path].points) {
            if (several) {
                std::snprintf(row, sizeof row, "%zu,", path + 1);
                table += row;
            }
            std::snprintf(row, sizeof row, "%.17g,%.17g\n", unsignedZero(point.real()),
                          unsignedZero(point.imag()));
            table += row;
        }
    }
    return table;
}
