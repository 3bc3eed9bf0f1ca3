#include "show/file_names.h"

#include <cctype>
#include <cstdio>

#include "show/captions.h"
#include "show/function_library.h"
#include "show/tokens.h"
#include "show/views.h"

namespace {

constexpr const char* kDrawingSlug = "drawing";

}  // namespace

namespace {

// What tells the function apart in a file name: its slug, and for the user's
// own a digest of the formula or of the samples.
std::string functionTag(const Shown& shown) {
    if (shown.target == kSampledTarget) {
        const char* slug = shown.sampledName == kDrawnShapeName ? kDrawingSlug : kSampledSlug;
        return std::string(slug) + "-" + shown.samplesDigest;
    }
    if (shown.target == kOwnTarget) {
        return std::string(kOwnSlug) + "-" + shortDigest(shown.ownFormula);
    }
    return targetSlug(shown.target);
}

// The interval and the kind, where they are not the demo's: "-on-0_pi-sine".
std::string seriesTag(const Shown& shown) {
    std::string tag;
    if (!isDemoInterval(shown.interval)) {
        tag = "-on-";
        for (const char c : intervalText(shown.interval)) {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
                tag += c;
            } else if (c == ',') {
                tag += '_';
            }
        }
    }
    if (shown.kind != SeriesKind::full) {
        tag += std::string("-") + kindName(shown.kind);
    }
    return tag;
}

// What tells the shape apart: its token, or for the user's a digest of its points.
std::string shapeTag(const Shown& shown) {
    if (!shown.ownShapeShown) {
        return std::string("shape-") + shapeRow(shown.shape).token;
    }
    const char* slug = shown.drawnShapeCode.empty() ? kOwnSlug : kDrawingSlug;
    return std::string("shape-") + slug + "-" + shown.shapeDigest;
}

// In a shape's views the shape and its circles, else the series and its terms.
std::string fileName(const Shown& shown, const char* extension) {
    char count[16];
    std::snprintf(count, sizeof count, "%02d", shownCount(shown));
    const std::string what = viewRow(shown.view).needsEpicycles
                                 ? shapeTag(shown)
                                 : functionTag(shown) + seriesTag(shown);
    return "fourier-" + what + "-" + count + "." + extension;
}

}  // namespace

std::string seriesHeading(const Shown& shown) {
    if (isDemoInterval(shown.interval) && shown.kind == SeriesKind::full) {
        return "";
    }
    const Words words = wordsOf(shown);
    const std::string on = intervalCaption(shown.interval);
    switch (shown.kind) {
        case SeriesKind::sine:
            return sayWith(words, "f(t) = %s on %s, sine series", {captionName(shown), on});
        case SeriesKind::cosine:
            return sayWith(words, "f(t) = %s on %s, cosine series", {captionName(shown), on});
        case SeriesKind::full:
            break;
    }
    return sayWith(words, "f(t) = %s on %s", {captionName(shown), on});
}

std::string tableHeading(const Shown& shown, const FourierSeries& coefficients,
                         const ReferenceCoefficients& reference) {
    std::string heading = seriesHeading(shown);
    const std::string note =
        shown.exact ? panelWidthCaption(shown)
                    : coarseNote(shown, largestError(coefficients, reference, shown.terms));
    return heading.empty() ? note : note.empty() ? heading : heading + "\n" + note;
}

std::string samplesFileName(const Shown& shown) {
    if (viewRow(shown.view).needsEpicycles) {
        return "fourier-" + shapeTag(shown) + ".csv";
    }
    return "fourier-" + functionTag(shown) + ".csv";
}

std::string snapshotName(const Shown& shown) {
    return fileName(shown, "png");
}

std::string tableName(const Shown& shown) {
    return fileName(shown, "csv");
}
