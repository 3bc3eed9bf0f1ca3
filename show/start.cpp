/*
 * Makes a consistent record and library from a start, settling the shape first, then the samples,
 * then the formula. Whatever the start names but cannot supply is dropped from the record or falls
 * back to target 0, so later code finds library contents behind the target shown.
 */
#include "show/start.h"

#include "analysis/drawn_shape.h"
#include "analysis/formula_target.h"
#include "analysis/series_choice.h"
#include "show/told.h"

Shown shownOfStart(const ExplorerStart& start, FunctionLibrary& library, std::string& problem) {
    library = presetLibrary();
    Shown shown = start.shown;
    problem.clear();
    std::vector<ClosedCurve> drawn;
    if (!start.shape.empty()) {
        // Curves given outright win over a link's drawing code, and the empty code drops any the
        // record carried.
        takeOwnShape(shown, library, start.shape, shown.ownShapeName, "");
    } else if (curvesOfShapeCode(shown.drawnShapeCode, drawn)) {
        takeOwnShape(shown, library, std::move(drawn), kDrawnShapeName, shown.drawnShapeCode);
    } else {
        shown.ownShapeShown = false;
        shown.ownShapeName.clear();
        shown.shapeDigest.clear();
        shown.drawnShapeCode.clear();
    }
    if (!start.samples.t.empty()) {
        library.samples = start.samples;
        shown.samplesDigest = samplesDigest(start.samples);
        // Samples that came with the start win over the target it named. This precedes the
        // formula's step, so a formula beside samples is cleared uncompiled.
        shown.target = kSampledTarget;
    } else if (shown.target == kSampledTarget) {
        shown.target = 0;
    }
    if (shown.target != kSampledTarget) {
        shown.sampledName.clear();
        shown.samplesDigest.clear();
        shown.drawnValues.clear();
    }
    if (shown.target == kOwnTarget) {
        Expression expression;
        ExpressionError error;
        if (compileTargetOn(shown.ownFormula, shown.interval, expression, error)) {
            library.own = expression;
        } else {
            problem = told(wordsOf(shown), describedTargetError(error));
            shown.target = 0;
            shown.ownFormula.clear();
        }
    } else {
        // A formula not compiled into the library is not one Up may reach.
        shown.ownFormula.clear();
        // Above kSampledTarget there is nothing in the library to show, and choiceOf would take
        // the number for a preset's.
        if (shown.target > kSampledTarget) {
            shown.target = 0;
        }
    }
    return shown;
}

Shown shownOfStart(const ExplorerStart& start, FunctionLibrary& library) {
    std::string ignored;
    return shownOfStart(start, library, ignored);
}
