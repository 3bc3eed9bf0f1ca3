// Curves sampled on the curve: the coefficients of a circle, an ellipse, a
// rounded rectangle and a blob of Bezier pieces, read from their path data,
// against the exact curves'. Those were worked out at 30 figures by
// tests/oracles/curve_coefficients.py and are stored here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/curve_sampling.h"
#include "analysis/svg_path.h"

namespace {

// A table therefore has 2 * 10 + 1 = 21 entries, with c_n at index n + kShown: c_0 is entry 10 and
// c_1 entry 11. Changing this number means changing the length of every table below.
constexpr int kShown = 10;  // the tables hold c_-10 ... c_10

// Reads the path, takes kCurveSamples points along it by arc length and turns them into
// coefficients. The checks are EXPECT because ASSERT cannot be used in a function that returns a
// value; if no curve was read, at(0) throws instead of reading past the end.
std::vector<Complex> coefficientsOf(const std::string& data) {
    std::vector<ClosedCurve> curves;
    PathError error;
    EXPECT_TRUE(readPathData(data, curves, error)) << error.what;
    EXPECT_EQ(curves.size(), 1u) << data;
    return curveCoefficients(arcLengthSamples(curves.at(0), kCurveSamples));
}

// Negative n count back from the end of the array, so c_-1 is the last entry and c_-10 the tenth
// from the end. n must not be below -c.size(), since % keeps the sign of a negative sum.
Complex at(const std::vector<Complex>& c, int n) {
    return c[static_cast<std::size_t>((n + static_cast<int>(c.size())) %
                                      static_cast<int>(c.size()))];
}

TEST(CurveSamplingTest, ACircleIsOneCircleOfItsRadius) {
    // Two half circles, because an SVG arc that ends where it starts draws nothing. By arc length
    // the point is 100 e^(2 pi i s) for s from 0 to 1, which is the single term c_1 = 100.
    const std::vector<Complex> c =
        coefficientsOf("M100 0 A100 100 0 0 1 -100 0 A100 100 0 0 1 100 0 Z");
    // The complex difference checks the phase as well as the radius: a start at another angle
    // would turn c_1 away from the real axis.
    EXPECT_LT(std::abs(c[1] - Complex(100, 0)), 1e-12 * 100) << c[1];
    // This runs over the whole array, so it covers the centre c_0 and the negative n in the upper
    // half, where a circle traced the other way round would show up.
    for (std::size_t j = 0; j < c.size(); ++j) {
        if (j != 1) {
            EXPECT_LT(std::abs(c[j]), 1e-12 * 100) << "c_" << j << " " << c[j];
        }
    }
}

// The ellipse and the rounded rectangle map onto themselves under a half turn about the origin, so
// their even coefficients are zero. The blob has no such symmetry and fills every entry, c_0
// included.
TEST(CurveSamplingTest, CurvedShapesHaveTheExactCurvesCoefficients) {
    const struct {
        const char* name;
        const char* data;
        std::vector<Complex> exact;  // c_-10 ... c_10
        double within;               // of the largest radius
    } cases[] = {
        {"ellipse",
         "M3 0 A3 1 0 0 1 -3 0 A3 1 0 0 1 3 0 Z",
         {{0, 0}, {0.0022648183187575126, 0}, {0, 0}, {0.005154733672992639, 0},
          {0, 0}, {0.01412104017092725, 0},   {0, 0}, {0.05621582827995157, 0},
          {0, 0}, {0.7626258648823965, 0},    {0, 0}, {1.8618998765113957, 0},
          {0, 0}, {0.18557783134640693, 0},   {0, 0}, {0.05690279878786698, 0},
          {0, 0}, {0.024130582317076373, 0},  {0, 0}, {0.01196095652346971, 0},
          {0, 0}},
         1e-11},
        {"rounded rectangle",
         "M-1.5 -1 H1.5 A0.5 0.5 0 0 1 2 -0.5 V0.5 A0.5 0.5 0 0 1 1.5 1 H-1.5 "
         "A0.5 0.5 0 0 1 -2 0.5 V-0.5 A0.5 0.5 0 0 1 -1.5 -1 Z",
         {{0, 0}, {-0.0015430281500451153, 0.0003789085069238831},
          {0, 0}, {0.0015519120289266086, 0.004100363558861407},
          {0, 0}, {-0.03107956750973388, 0.016292793889748833},
          {0, 0}, {-0.05079252493522384, -0.0736310232803638},
          {0, 0}, {-0.3100301150583329, 0.274609600117704},
          {0, 0}, {-1.2084681514568159, -1.0704023245099836},
          {0, 0}, {0.08354410221946906, -0.1211091148412843},
          {0, 0}, {-0.009894294166493003, -0.005186870618091013},
          {0, 0}, {0.010668066005824922, -0.02818648755758908},
          {0, 0}, {0.013545663232778279, 0.003326295136401556},
          {0, 0}},
         1e-9},  // its curvature jumps: c_n falls as 1 / n^3, so aliasing is left
        {"blob",
         "M0 0 C1 2 3 2 4 0 C5 -2 -1 -2 0 0 Z",
         {{0.0017836728368079923, 0.0008711014011097696},
          {0.0003486103991516427, -0.0005487554517507318},
          {0.004219580051530611, 0.003395514453949466},
          {-0.0006190215053888457, 0.0006142685113878505},
          {0.00850135425787247, 0.0107329026001184},
          {-0.010793613131333863, 0.006740704748488879},
          {0.01634064842469653, 0.03412373899837141},
          {-0.06126235348418389, 0.021323115800213947},
          {-0.004089441075947839, -0.018008392726115326},
          {-1.7495905129617049, 0.19615609015081312},
          {2.0, -0.12291079530476935},
          {-0.21869193707191079, -0.024518740245634052},
          {0.019281266403381913, -0.08490759768887877},
          {-0.013497560669629104, -0.00469799204258809},
          {0.005807660124036368, -0.012127981284044227},
          {-0.0015315000274145278, -0.0009564350122143206},
          {0.0021821644956449863, -0.0027549680061274623},
          {-0.00034914060143865074, -0.00034645981705604784},
          {0.0007833128020430565, -0.0006303352250269686},
          {-0.00014621398682769632, -0.0002301587175516418},
          {0.0002430449838477976, -0.00011869711843647287}},
         1e-10},
    };
    for (const auto& c : cases) {
        const std::vector<Complex> got = coefficientsOf(c.data);
        double largest = 0.0;
        for (int n = -kShown; n <= kShown; ++n) {
            // c_0 is the mean position of the curve, not a radius, so it is left out; otherwise
            // moving a shape away from the origin would loosen its tolerance. For the blob the
            // scale is |c_-1|, about 1.76, though |c_0| is about 2.
            largest = std::max(largest, n == 0 ? 0.0 : std::abs(c.exact[n + kShown]));
        }
        for (int n = -kShown; n <= kShown; ++n) {
            // One absolute bound serves all n of a shape, since a bound relative to each
            // coefficient would be zero where the exact value is zero. For the ellipse it is 1e-11
            // * 1.86.
            EXPECT_LT(std::abs(at(got, n) - c.exact[n + kShown]), c.within * largest)
                << c.name << " c_" << n << ": " << at(got, n) << " against " << c.exact[n + kShown];
        }
    }
}

}  // namespace
