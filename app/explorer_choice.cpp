/*
 * Turns a start record into the explorer's state and a library of compiled functions, and turns
 * that pair into the record a series is computed from. The state names its function only by a
 * target number, while the compiled formula or the samples behind that number live in the library,
 * so the two must be kept in step. stateOfStart fills both together, and choiceOf only reads them.
 */
#include "app/explorer_choice.h"

#include "app/explorer_texts.h"

FunctionLibrary presetLibrary() {
    FunctionLibrary library;
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        ExpressionError ignored;  // the presets are finite on every node
        compileExpression(kPresets[i].formula, library.presets[i], ignored);
    }
    return library;
}

SeriesChoice choiceOf(const ExplorerState& state, const FunctionLibrary& library) {
    SeriesChoice choice;
    choice.interval = state.interval;
    choice.kind = state.kind;
    choice.halvings = state.halvings;
    SeriesFunction& function = choice.function;
    if (state.target < kTargetCount) {
        function.source = FunctionSource::builtin;
        function.builtin = state.target;
    } else if (state.target == kSampledTarget) {
        function.source = FunctionSource::samples;
        function.samples = library.samples;
    } else {
        function.source = FunctionSource::formula;
        // Whatever is not built in, sampled or the user's own is taken for a preset, so the target
        // must lie from kFirstPreset up to the last preset; a target of kFirstPreset + 2 reads
        // presets[2].
        function.formula =
            state.target == kOwnTarget ? library.own : library.presets[state.target - kFirstPreset];
    }
    return choice;
}

ExplorerState stateOfStart(const ExplorerStart& start, FunctionLibrary& library) {
    library = presetLibrary();
    ExplorerState state;
    state.terms = start.terms;
    state.halvings = start.halvings;
    state.interval = start.interval;
    state.kind = start.kind;
    state.weights = start.weights;
    state.periodic = start.periodic;
    state.view = start.view;
    state.dotSize = start.dotSize;
    // With a formula given, the target waits at 0 until the formula has compiled below.
    state.target = start.formula.empty() ? start.target : 0;
    if (!start.samples.t.empty()) {
        library.samples = start.samples;
        state.sampledName = start.samplesName;
        state.samplesDigest = samplesDigest(start.samples);
        state.target = kSampledTarget;
    }
    // The formula comes after the samples, so when a start has both and the formula compiles, the
    // formula is shown and the samples stay in the library.
    if (!start.formula.empty()) {
        const Interval interval = choiceOf(state, library).interval;
        Expression expression;
        ExpressionError error;
        // Compiling into locals leaves library.own and the target untouched on failure.
        if (compileTarget(start.formula, interval.start, interval.end,
                          panelWidthsOn(interval.start, interval.end), expression, error)) {
            library.own = expression;
            state.ownFormula = start.formula;
            state.target = kOwnTarget;
        }
    }
    return state;
}
