#include "app/explorer_choice.h"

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
        function.formula =
            state.target == kOwnTarget ? library.own : library.presets[state.target - kFirstPreset];
    }
    return choice;
}
