#include "show/captions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "analysis/tone.h"

namespace {

// An error above this share of the largest coefficient makes the curves wrong
// to the eye: the four targets reach it first at 32 to 39 terms at h = 0.05,
// and at 15 terms their largest is 1.3 %.
constexpr double kCoarseShare = 0.05;

// The built-ins in the language, each in its own order of operations, so that
// they give the same bits.
constexpr std::array<const char*, kTargetCount> kBuiltinFormulas{
    "t > 0 ? 1 : -1",
    "abs(t) <= 1 ? sqrt(1 - t*t) : 0",
    "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)",
    "t*t*t",
};

}  // namespace

std::string formulaOf(const Shown& shown, std::uint32_t target) {
    if (target < kTargetCount) {
        return kBuiltinFormulas[target];
    }
    if (target < kOwnTarget) {
        return kPresets[target - kFirstPreset].formula;
    }
    return target == kOwnTarget ? shown.ownFormula : "";
}

std::string captionName(const Shown& shown) {
    if (shown.target == kSampledTarget) {
        return shown.sampledName;
    }
    return shown.target < kTargetCount ? kTargetDisplayNames[shown.target]
                                       : formulaOf(shown, shown.target);
}

std::vector<std::string> sumLines(const std::string& written, int cells, int most) {
    const std::size_t mostLines = static_cast<std::size_t>(std::max(most, 1));
    // The pieces between breaks: a break is the space before a + or - that
    // stands between terms, outside any parentheses.
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        const bool sign = i + 2 < written.size() &&
                          (written[i + 1] == '+' || written[i + 1] == '-') && written[i + 2] == ' ';
        if (c == ' ' && depth == 0 && sign) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += c;
    }
    const std::size_t width = static_cast<std::size_t>(std::max(cells, 8));
    const std::string more = " ...";
    std::vector<std::string> lines(1);
    std::size_t placed = 0;
    for (; placed < pieces.size(); ++placed) {
        const std::string& piece = pieces[placed];
        if (!lines.back().empty() && lines.back().size() + 1 + piece.size() > width) {
            if (lines.size() == mostLines) {
                break;
            }
            lines.emplace_back();
        }
        lines.back() += lines.back().empty() ? piece : " " + piece;
        while (lines.back().size() > width && lines.size() < mostLines) {  // longer than a line
            std::string rest = lines.back().substr(width);
            lines.back().resize(width);
            lines.push_back(std::move(rest));
        }
        if (lines.back().size() > width) {
            break;
        }
    }
    if (placed == pieces.size()) {
        return lines;
    }
    std::string& last = lines.back();
    if (last.size() + more.size() > width) {
        last.resize(width - more.size());
    }
    last += more;
    return lines;
}

std::string phasorCaption(double t) {
    char line[48];
    std::snprintf(line, sizeof line, "t = %.4g", t);
    return line;
}

std::string weightsCaption(Weights weights) {
    switch (weights) {
        case Weights::lanczos:
            return "Lanczos sigma factors";
        case Weights::fejer:
            return "Fejer means";
        case Weights::none:
            break;
    }
    return "";
}

std::string measuresLine(const Measures& measures) {
    char line[128];
    char overshoot[48] = "no jump";
    if (measures.jump && measures.overshootPercent > 0.0) {
        std::snprintf(overshoot, sizeof overshoot, "overshoot %.3g%% at t = %.3g",
                      measures.overshootPercent, measures.overshootAt);
    } else if (measures.jump) {
        std::snprintf(overshoot, sizeof overshoot, "overshoot 0%%");
    }
    std::snprintf(line, sizeof line, "%s   L2 error %.3g   energy %.3g%%", overshoot,
                  measures.l2Error, measures.energyPercent);
    return line;
}

std::string slopeCaption(double slope) {
    char caption[48];
    std::snprintf(caption, sizeof caption, "L2 error ~ n^%.2f", slope);
    return caption;
}

std::string panelWidthCaption(const Shown& shown) {
    if (shown.exact) {
        return "exact coefficients: the reference values, not Simpson's";
    }
    if (panelWidth(shown) == kSimpsonPanelWidth) {
        return "";
    }
    char caption[64];
    std::snprintf(caption, sizeof caption, "Simpson panel width h = %g", panelWidth(shown));
    return caption;
}

std::string errorCaption(const CoefficientError& error, int n) {
    char caption[96];
    std::snprintf(caption, sizeof caption,
                  "largest |computed - reference| for k <= %d: %.3g (%c_%d)", n, error.largest,
                  error.ofB ? 'b' : 'a', error.k);
    return caption;
}

std::string coarseNote(const Shown& shown, const CoefficientError& error) {
    if (shown.exact || !(error.largest > kCoarseShare * error.largestReference)) {
        return "";
    }
    char note[96];
    std::snprintf(note, sizeof note, "h = %g is too coarse for %d %s", panelWidth(shown),
                  shown.terms, shown.terms == 1 ? "term" : "terms");
    return note;
}

std::string coarseWarning(const Shown& shown, const CoefficientError& error) {
    const std::string note = coarseNote(shown, error);
    return note.empty() || shown.halvings == kMostHalvings ? note : note + ": ] halves it";
}

std::string referenceCaption(const ReferenceCoefficients& reference) {
    if (reference.settled) {
        return "";
    }
    if (!std::isfinite(reference.errorBound)) {
        return "reference values not reached: f(t) is not finite somewhere";
    }
    char caption[96];
    std::snprintf(caption, sizeof caption, "reference values only to within %.2g, not %g",
                  reference.errorBound, kReferenceTolerance);
    return caption;
}

std::string noticeShown(const std::string& notice, int cells) {
    const std::string cut = "...";
    if (static_cast<int>(notice.size()) <= cells) {
        return notice;
    }
    const std::size_t slash = notice.find('/');
    const std::size_t name = notice.rfind('/');
    const int room = cells - static_cast<int>(slash + cut.size());
    if (slash == std::string::npos || room < static_cast<int>(notice.size() - name)) {
        return notice.substr(0, static_cast<std::size_t>(std::max(cells - 3, 0))) + cut;
    }
    return notice.substr(0, slash) + cut +
           notice.substr(notice.size() - static_cast<std::size_t>(room));
}

std::string soundCaption(const Shown& shown, bool noDevice) {
    if (!shown.soundOn) {
        return "";
    }
    if (noDevice) {
        return "sound: no device";
    }
    char caption[32];
    std::snprintf(caption, sizeof caption, "sound: %g Hz", kToneHz);
    return caption;
}
