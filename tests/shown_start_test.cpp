// The one function that makes the record from a start, for the explorer, the
// export and lessons alike: each part of the start carried, the function
// compiled or refused, samples taken with their digest.
#include <gtest/gtest.h>

#include <string>

#include "analysis/samples.h"
#include "explorer/explorer_texts.h"
#include "show/start.h"

namespace {

// Hands filled-in starts to shownOfStart and checks its three results together: the record
// returned, the library it fills and the problem it reports. The first test follows plain settings
// into the record, the second goes through the ways a target is accepted or replaced by target 0.
// These samples are made afresh wherever they are needed, so they must be the same on each call
// for the digests to agree.
Samples flat() {
    Samples samples;
    samples.t = {-1.0, 1.0};
    samples.f = {0.5, 0.5};
    return samples;
}

// The dot size and the sound were once carried by one of two copies each.
TEST(ShownOfStartTest, EveryPartOfTheStartIsCarried) {
    ExplorerStart start;
    start.shown.terms = 7;
    start.shown.halvings = 2;
    start.shown.kind = SeriesKind::cosine;
    start.shown.weights = Weights::fejer;
    start.shown.view = ExplorerView::phasors;
    start.shown.periodic = true;
    start.shown.soundOn = true;
    start.shown.dotSize = 3;
    FunctionLibrary library;
    std::string problem;
    const Shown shown = shownOfStart(start, library, problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(shown.terms, 7);
    EXPECT_EQ(shown.halvings, 2);
    EXPECT_EQ(shown.kind, SeriesKind::cosine);
    EXPECT_EQ(shown.weights, Weights::fejer);
    EXPECT_EQ(shown.view, ExplorerView::phasors);
    EXPECT_TRUE(shown.periodic && shown.soundOn);
    EXPECT_EQ(shown.dotSize, 3);
}

TEST(ShownOfStartTest, TheFunctionIsCompiledTakenOrTheStep) {
    struct Case {
        const char* what;
        std::uint32_t target;
        const char* formula;
        bool samples;
        // A target that cannot be shown becomes 0. A formula that fails also gives a problem,
        // while missing samples or a number past the last target fall back with an empty one.
        std::uint32_t shownTarget;
        const char* problem;
    };
    const Case cases[] = {
        {"a formula", kOwnTarget, "abs(t)", false, kOwnTarget, ""},
        {"a formula with a pole", kOwnTarget, "1/t", false, 0, "f(t) is not finite at t = 0"},
        {"a formula that does not parse", kOwnTarget, "sin(t", false, 0,
         "column 6: ')' expected, for the '(' at column 4"},
        {"samples", kSampledTarget, "", true, kSampledTarget, ""},
        {"a sampled target without samples", kSampledTarget, "", false, 0, ""},
        {"a preset", kFirstPreset + 1, "", false, kFirstPreset + 1, ""},
        {"a target past the last", kAllTargets + 3, "", false, 0, ""},
        {"a formula with a built-in target", 2, "t^2", false, 2, ""},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below, since the checks are shared by all of them.
        SCOPED_TRACE(c.what);
        ExplorerStart start;
        start.shown.target = c.target;
        start.shown.ownFormula = c.formula;
        // Without this the sampled target has no data, which is the case that must fall back to 0.
        if (c.samples) {
            start.samples = flat();
            start.shown.sampledName = "samples of flat.csv";
        }
        FunctionLibrary library;
        std::string problem;
        const Shown shown = shownOfStart(start, library, problem);
        EXPECT_EQ(shown.target, c.shownTarget);
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(shown.ownFormula, c.shownTarget == kOwnTarget ? c.formula : "")
            << "a formula is offered only where it is compiled";
        // Code stays in the library only for a formula that is shown, so a refused one such as 1/t
        // must leave it empty.
        EXPECT_EQ(library.own.code.empty(), c.shownTarget != kOwnTarget);
        // The digest is worked out again from fresh samples, so the record must describe the data
        // itself and not just its name.
        EXPECT_EQ(shown.samplesDigest, c.samples ? samplesDigest(flat()) : "");
        EXPECT_EQ(library.samples.t.size(), c.samples ? 2U : 0U);
    }
}

}  // namespace
