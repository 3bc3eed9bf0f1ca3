// The costs of one frame's parts, drawn through the headless layer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/convergence.h"
#include "analysis/curve_sampling.h"
#include "analysis/demo_series.h"
#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "analysis/series_choice.h"
#include "analysis/shapes.h"
#include "analysis/svg_path.h"
#include "analysis/targets.h"
#include "analysis/tone.h"
#include "explorer/explorer_frame.h"
#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/curves.h"
#include "plot/epicycle_scene.h"
#include "plot/phasor_scene.h"
#include "plot/plot_frame.h"
#include "plot/scene.h"
#include "plot/text_scale.h"
#include "show/frame.h"
#include "show/start.h"
#include "show/work.h"
#include "window/headless.h"
#include "window/window.h"

namespace {

constexpr PlotFrame kDemoFrame{-4.0, 4.0, -3.0, 3.0, 0, 1023, 0, 767};

void computeCoefficientsOfOneTarget(benchmark::State& state) {
    FourierSeries series = demoSeries(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        computeCoefficients(series);
        benchmark::DoNotOptimize(series.b[15]);
    }
}
BENCHMARK(computeCoefficientsOfOneTarget)->DenseRange(0, 3);

void partialSumOverOneFrame(benchmark::State& state) {
    const FourierSeries series = demoSeries(0);
    for (auto _ : state) {
        double sum = 0.0;
        int samples = 0;
        for (double x = -4.0; x < 4.0; x = x + 0.01, ++samples) {
            sum += evaluatePartialSum(series, 15, x);
        }
        benchmark::DoNotOptimize(sum);
        state.counters["samples"] = samples;
    }
}
BENCHMARK(partialSumOverOneFrame);

void wholeHeadlessFrame(benchmark::State& state) {
    resetHeadless();
    setRecording(false);
    openWindow(1024, 768, "bench", 0, 0, false, true);
    const FourierSeries series = demoSeries(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        clearScreen();
        drawAxes(kDemoFrame);
        plotCurves(kDemoFrame, series, 15);
        drawCaptions(kTargetDisplayNames[targetIndex], 15);
        benchmark::ClobberMemory();
    }
    setRecording(true);
}
BENCHMARK(wholeHeadlessFrame)->DenseRange(0, 3);

// The explorer's tone of n terms, as each key makes it while the sound is on.
void toneOfTerms(benchmark::State& state) {
    const FourierSeries series = demoSeries(0, kMaxHarmonics);
    for (auto _ : state) {
        const ToneHarmonics tone = toneOf(series, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(tone.sines.data());
    }
}
BENCHMARK(toneOfTerms)->Arg(15)->Arg(99)->Unit(benchmark::kMillisecond);

// A user's formula, its 99 coefficients at the finest h: what Enter or a
// preset recomputes (warm: the harmonics at the nodes kept from the last
// time), and what a change of h to the finest does (cold), to be done within 10 ms.
const char* const kFormulas[] = {"abs(t)", "abs(t) < 0.5 ? 1 : 0", "exp(t)",
                                 "t > 0 ? sin(3*pi*t)*exp(-t) : min(t^2, cosh(t) - 1)"};

SeriesChoice formulaChoice(const char* text, int halvings = 0) {
    SeriesChoice choice;
    ExpressionError error;
    compileExpression(text, choice.function.formula, error);
    choice.function.source = FunctionSource::formula;
    choice.halvings = halvings;
    return choice;
}

void ownFunctionCoefficients(benchmark::State& state) {
    SeriesChoice finest = formulaChoice(kFormulas[state.range(0)], kMostHalvings);
    SeriesChoice coarsest = finest;
    coarsest.halvings = kFewestHalvings;
    NodeHarmonics cache;
    ComputedSeries series;
    computeSeries(finest, kMaxHarmonics, cache, series);
    const bool cold = state.range(1) != 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            computeSeries(coarsest, kMaxHarmonics, cache, series);
            state.ResumeTiming();
        }
        computeSeries(finest, kMaxHarmonics, cache, series);
        benchmark::DoNotOptimize(series.coefficients.b[kMaxHarmonics]);
    }
    state.SetLabel(std::string(cold ? "cold " : "warm ") + kFormulas[state.range(0)]);
}
BENCHMARK(ownFunctionCoefficients)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The 200 reference values of a function, once a function is shown: the
// step, and formulas for which the budget runs out (a fast oscillation, and
// one of 196 characters, each evaluation costly), within 50 ms.
const std::string kNestedSines = [] {
    std::string nested = "sin(1000*t)";
    for (int i = 0; i < 37; ++i) {
        nested = "sin(" + nested + ")";
    }
    return nested;
}();
const char* const kReferenceFormulas[] = {"t > 0 ? 1 : -1", "sin(1000*t)", kNestedSines.c_str()};

void referenceValues(benchmark::State& state) {
    const SeriesChoice choice = formulaChoice(kReferenceFormulas[state.range(0)]);
    ReferenceCoefficients reference;
    for (auto _ : state) {
        reference = referenceOf(choice);
        benchmark::DoNotOptimize(reference.b[kMaxHarmonics]);
    }
    state.SetLabel(std::to_string(reference.pieces) + " pieces, " +
                   std::string(kReferenceFormulas[state.range(0)]).substr(0, 20));
}
BENCHMARK(referenceValues)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The check that a formula is a target, bounded between the nodes: what
// Enter, --function and a link do before anything is drawn.
const char* const kCheckedFormulas[] = {"abs(t)", "1/(t-0.31)", "tan(1.6*t)", kNestedSines.c_str()};

void checkedFormula(benchmark::State& state) {
    const std::vector<double> widths = panelWidthsOn(-1.0, 1.0);
    for (auto _ : state) {
        Expression expression;
        ExpressionError error;
        benchmark::DoNotOptimize(
            compileTarget(kCheckedFormulas[state.range(0)], -1.0, 1.0, widths, expression, error));
    }
    state.SetLabel(std::string(kCheckedFormulas[state.range(0)]).substr(0, 20));
}
BENCHMARK(checkedFormula)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The measures of the sum shown, as M's line and the page recompute them on
// each key (within 2 ms at 99 terms), and all 99 of them for the convergence
// view and the export's CSV; the step and the triangle, at the finest h.
void measuresOfSum(benchmark::State& state) {
    SeriesChoice choice =
        formulaChoice(state.range(0) == 0 ? "t > 0 ? 1 : -1" : "abs(t)", kMostHalvings);
    NodeHarmonics cache;
    ComputedSeries series;
    computeSeries(choice, kMaxHarmonics, cache, series);
    const std::vector<Jump> jumps = jumpsOf(choice);
    const int terms = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (state.range(2) == 0) {
            const Measures measures = measuresOf(choice, series, jumps, terms, Weights::none);
            benchmark::DoNotOptimize(measures.l2Error);
        } else {
            const std::vector<Measures> all =
                measuresUpTo(choice, series, jumps, terms, Weights::lanczos);
            benchmark::DoNotOptimize(all.back().l2Error);
        }
    }
    state.SetLabel(std::string(state.range(0) == 0 ? "step" : "triangle") +
                   (state.range(2) == 0 ? ", one sum" : ", every sum up to it"));
}
BENCHMARK(measuresOfSum)->ArgsProduct({{0, 1}, {15, 99}, {0, 1}})->Unit(benchmark::kMillisecond);

// A closed curve's series, as a shape drawn by circles needs it: an uneven
// 97-corner shape resampled to 4096 points by arc length, their transform,
// and the chain of 1,000 circles by radius with the error of every count.
void curveSeries(benchmark::State& state) {
    ClosedCurve shape;
    for (int i = 0; i < 97; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / 97;
        shape.points.push_back(std::polar(1.0 + 0.3 * std::sin(7.0 * angle), angle));
    }
    for (auto _ : state) {
        const std::vector<Complex> c = curveCoefficients(arcLengthSamples(shape, kCurveSamples));
        const std::vector<Epicycle> chain = epicyclesOf(c, kMostCircles / 2, CircleOrder::radius);
        benchmark::DoNotOptimize(chainErrors(c, chain).back());
    }
    state.counters["circles"] = 2 * (kMostCircles / 2);
}
BENCHMARK(curveSeries)->Unit(benchmark::kMillisecond);

// The same of curved steps, sampled on the curve: a circle of two arcs, and a
// blob of two cubic Bezier pieces, by Gauss-Legendre lengths and Newton's
// method for each sample.
void curvedSeries(benchmark::State& state) {
    const char* data = state.range(0) == 0 ? "M1 0 A1 1 0 0 1 -1 0 A1 1 0 0 1 1 0 Z"
                                           : "M0 0 C1 2 3 2 4 0 C5 -2 -1 -2 0 0 Z";
    std::vector<ClosedCurve> curves;
    PathError error;
    readPathData(data, curves, error);
    for (auto _ : state) {
        const std::vector<Complex> c =
            curveCoefficients(arcLengthSamples(curves.at(0), kCurveSamples));
        const std::vector<Epicycle> chain = epicyclesOf(c, kMostCircles / 2, CircleOrder::radius);
        benchmark::DoNotOptimize(chainErrors(c, chain).back());
    }
    state.SetLabel(state.range(0) == 0 ? "two arcs" : "two cubic pieces");
}
BENCHMARK(curvedSeries)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One frame of the epicycles at 1024 x 768: the heart's 1,000 circles and
// their radii at s = 0.3, over the shape and a trail of 154 points; as a
// whole, and zoomed on the tip 256 and 65536 times.
void epicycleFrameOf1000(benchmark::State& state) {
    const ClosedCurve heart = shapeRow(Shape::heart).curve();
    const std::vector<Epicycle> chain =
        epicyclesOf(curveCoefficients(arcLengthSamples(heart, kCurveSamples)), kMostCircles / 2,
                    CircleOrder::radius);
    std::vector<Complex> trail;
    for (int j = 0; j <= 154; ++j) {
        trail.push_back(chainTip(chain, kMostCircles, j / 512.0));
    }
    resetHeadless();
    const PlotFrame window = openSceneWindow();
    // Zoomed 2^range times on the tip: the large circles as their arcs alone.
    const PlotFrame whole = epicycleFrame(window, {heart.points}, 0);
    const PlotFrame frame =
        zoomedAbout(whole, chainTip(chain, kMostCircles, 0.3), std::ldexp(1.0, state.range(0)));
    const std::vector<EpicycleCurve> curves{{heart.points, chain, trail}};
    for (auto _ : state) {
        drawEpicycleScene(frame, curves, kMostCircles, 0.3);
    }
    state.counters["circles"] = kMostCircles;
}
BENCHMARK(epicycleFrameOf1000)->Arg(0)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// One frame of the phasor view, as each 40 ms step of its playing draws it:
// the step at the finest h, the chain at t = -0.3 and the wave up to it.
void phasorFrame(benchmark::State& state) {
    resetHeadless();
    setRecording(false);
    openWindow(1024, 768, "bench", 0, 0, false, true);
    const SeriesChoice choice = formulaChoice("t > 0 ? 1 : -1", kMostHalvings);
    NodeHarmonics cache;
    ComputedSeries series;
    computeSeries(choice, kMaxHarmonics, cache, series);
    const int terms = static_cast<int>(state.range(0));
    for (auto _ : state) {
        drawPhasorScene(kDemoFrame, kDemoFrame, choice, series, terms, 0.35);
        benchmark::ClobberMemory();
    }
    setRecording(true);
}
BENCHMARK(phasorFrame)->Arg(5)->Arg(15)->Arg(99)->Unit(benchmark::kMillisecond);

// The explorer's frame as a key between 98 and 99 terms draws it, the step at
// the finest h, at the size it is shown: the desktop's window, a phone's
// 390 CSS px at ratio 3 and a 2560 x 1440 screen; the third argument is the
// device pixel ratio the text's scale is chosen for, as on a page.
void explorerFrameAtSize(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    resetHeadless();
    setRecording(false);
    openWindow(width, height, "bench", 0, 0, false, true);
    setTextScale(pageTextScale(width, height, static_cast<double>(state.range(2))));
    FunctionLibrary library;
    ExplorerStart start;
    start.shown.halvings = kMostHalvings;
    Shown shown = shownOfStart(start, library);
    ShownWork work;
    const PlotFrame window = frameOfSize(width, height);
    workOut(shown, library, window, work);
    int key = 0;
    for (auto _ : state) {
        shown.terms = 98 + (key++ & 1);
        workOut(shown, library, window, work);
        drawShownFrame(window, shown, work, 0.0);
        benchmark::ClobberMemory();
    }
    setRecording(true);
}
BENCHMARK(explorerFrameAtSize)
    ->Args({1024, 768, 1})
    ->Args({1170, 877, 3})
    ->Args({2560, 1440, 1})
    ->Unit(benchmark::kMillisecond);

// A key between 98 and 99 terms of the step at the finest h on the desktop,
// with the measures' line off (0) and on (1).
void measuresLineKey(benchmark::State& state) {
    resetHeadless();
    setRecording(false);
    openWindow(1024, 768, "bench", 0, 0, false, true);
    FunctionLibrary library;
    ExplorerStart start;
    start.shown.halvings = kMostHalvings;
    start.shown.measuresShown = state.range(0) == 1;
    Shown shown = shownOfStart(start, library);
    ShownWork work;
    const PlotFrame window = frameOfSize(1024, 768);
    workOut(shown, library, window, work);
    int key = 0;
    for (auto _ : state) {
        shown.terms = 98 + (key++ & 1);
        workOut(shown, library, window, work);
        drawShownFrame(window, shown, work, 0.0);
        benchmark::ClobberMemory();
    }
    setRecording(true);
}
BENCHMARK(measuresLineKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A key in the convergence view that changes the function: the series, what
// the measures share and the 99 sums' measures worked out afresh, then the
// frame; the step and the semicircle by turns, at the demo's h (0) and the
// finest (1), with no weights (0) or Lanczos' (1).
void convergenceViewKey(benchmark::State& state) {
    resetHeadless();
    setRecording(false);
    openWindow(1024, 768, "bench", 0, 0, false, true);
    FunctionLibrary library;
    ExplorerStart start;
    start.shown.view = ExplorerView::convergence;
    start.shown.halvings = state.range(0) == 0 ? 0 : kMostHalvings;
    start.shown.weights = state.range(1) == 0 ? Weights::none : Weights::lanczos;
    Shown shown = shownOfStart(start, library);
    ShownWork work;
    const PlotFrame window = frameOfSize(1024, 768);
    int key = 0;
    for (auto _ : state) {
        shown.target = static_cast<std::uint32_t>(key++ & 1);
        workOut(shown, library, window, work);
        drawShownFrame(window, shown, work, 0.0);
        benchmark::ClobberMemory();
    }
    setRecording(true);
}
BENCHMARK(convergenceViewKey)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
