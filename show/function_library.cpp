/*
 * Keeps the functions and the shape that a record can show, and turns a record into the choice of
 * series to compute. presetLibrary compiles the presets; the user's function, samples and shape
 * join the library apart from that. choiceOf reads record and library together, so the record's
 * target must match what the library holds. The digests give what the user brought a short text to
 * tell it by.
 */
#include "show/function_library.h"

#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

FunctionLibrary presetLibrary() {
    FunctionLibrary library;
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        ExpressionError ignored;  // the presets are finite on every node
        compileExpression(kPresets[i].formula, library.presets[i], ignored);
    }
    return library;
}

SeriesChoice choiceOf(const Shown& shown, const FunctionLibrary& library) {
    SeriesChoice choice;
    choice.interval = shown.interval;
    choice.kind = shown.kind;
    choice.halvings = shown.halvings;
    SeriesFunction& function = choice.function;
    if (shown.target < kTargetCount) {
        function.source = FunctionSource::builtin;
        function.builtin = shown.target;
    } else if (shown.target == kSampledTarget) {
        function.source = FunctionSource::samples;
        function.samples = library.samples;
    } else {
        function.source = FunctionSource::formula;
        // What is neither built in, sampled nor the user's own must be a preset: the target
        // kFirstPreset + 2 takes library.presets[2].
        function.formula =
            shown.target == kOwnTarget ? library.own : library.presets[shown.target - kFirstPreset];
    }
    return choice;
}

std::string shortDigest(const std::string& bytes) {
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    const std::uint32_t hash = std::accumulate(
        bytes.begin(), bytes.end(), kOffsetBasis, [](std::uint32_t partial, char byte) {
            // The cast keeps a byte above 127 from spreading its sign into the upper bits where
            // char is signed; the unsigned product wraps modulo 2^32.
            return (partial ^ static_cast<unsigned char>(byte)) * kPrime;
        });
    char digest[16];
    // Only the low 24 bits are kept, with zeros in front up to six digits: 0xab prints as
    // "0000ab".
    std::snprintf(digest, sizeof digest, "%06x", static_cast<unsigned>(hash & 0xFFFFFFu));
    return digest;
}

std::string samplesDigest(const Samples& samples) {
    std::string bytes;
    for (const std::vector<double>* values : {&samples.t, &samples.f}) {
        bytes.append(reinterpret_cast<const char*>(values->data()),
                     values->size() * sizeof(double));
    }
    return shortDigest(bytes);
}

void takeOwnShape(Shown& shown, FunctionLibrary& library, std::vector<ClosedCurve> curves,
                  const std::string& name, const std::string& code) {
    std::string bytes;
    const auto append = [&bytes](const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    for (const ClosedCurve& curve : curves) {
        bytes.append(reinterpret_cast<const char*>(curve.points.data()),
                     curve.points.size() * sizeof(Complex));
        // Field by field, as the record's padding holds no value.
        for (const CurveStep& step : curve.steps) {
            bytes += static_cast<char>(step.bend);
            for (const Complex z :
                 {step.control1, step.control2, step.centre, step.axis1, step.axis2}) {
                append(z);
            }
            append(step.from);
            append(step.sweep);
        }
        bytes += '.';  // where one curve ends
    }
    // The curves are moved only here, as the loop above reads them for the digest; nothing may
    // read the parameter after this.
    library.shape = std::move(curves);
    shown.ownShapeShown = true;
    shown.ownShapeName = name;
    shown.shapeDigest = shortDigest(bytes);
    shown.drawnShapeCode = code;
}
