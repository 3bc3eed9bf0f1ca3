/*
 * Turns a Shown record and measures already computed into the strings a frame displays, keeping no
 * state between calls. Fixed phrases go through say, sayWith or sayCount, and measured values
 * through numberSaid with a printf format, while formulas are passed on as written. Several of the
 * captions return "" to mean that there is nothing to say. captionName draws on nameSaid and
 * formulaOf, and coarseWarning extends coarseNote, so each pair stays in step. sumLines and
 * noticeShown instead fit a finished text to a width.
 */
#include "show/captions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "analysis/tone.h"
#include "show/function_library.h"
#include "window/window.h"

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

// Only the phrase is looked up in the words; the part after the prefix is put back as it stands,
// so "samples of a.csv" keeps a.csv in every language.
std::string nameSaid(const Words& words, const std::string& name) {
    constexpr std::string_view kSamplesOf = "samples of ";
    if (name == kDrawnShapeName) {
        return say(words, kDrawnShapeName);
    }
    if (name.starts_with(kSamplesOf)) {
        return sayWith(words, "samples of %s", {std::string_view(name).substr(kSamplesOf.size())});
    }
    return name;
}

// The tests run upwards through the target numbers: built-ins, then presets, whose table index
// counts from kFirstPreset, then the user's own. Any number beyond that, the sampled target's
// included, has no formula and gives "".
std::string formulaOf(const Shown& shown, std::uint32_t target) {
    if (target < kTargetCount) {
        return kBuiltinFormulas[target];
    }
    if (target < kOwnTarget) {
        return kPresets[target - kFirstPreset].formula;
    }
    return target == kOwnTarget ? shown.ownFormula : "";
}

// Target 0 is caught before the table of display names so that its name is said in the chosen
// language. Past the built-ins, the formula itself serves as the name.
std::string captionName(const Shown& shown) {
    if (shown.target == kSampledTarget) {
        return nameSaid(wordsOf(shown), shown.sampledName);
    }
    if (shown.target == 0) {
        return say(wordsOf(shown), "Step Function");
    }
    return shown.target < kTargetCount ? kTargetDisplayNames[shown.target]
                                       : formulaOf(shown, shown.target);
}

// Fills lines greedily with whole terms, counting bytes. With cells = 8, "1 + 2 - 3 + 4" gives "1
// + 2", since adding "- 3" would make 9, and then "- 3 + 4".
std::vector<std::string> sumLines(const std::string& written, int cells, int most) {
    const std::size_t mostLines = static_cast<std::size_t>(std::max(most, 1));
    // The pieces between breaks: a break is the space before a + or - that
    // stands between terms, outside any parentheses.
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // A space must follow the sign too, so a minus written against its number never starts a
        // new piece.
        const bool sign = i + 2 < written.size() &&
                          (written[i + 1] == '+' || written[i + 1] == '-') && written[i + 2] == ' ';
        // The space itself is dropped here, and put back below only when the piece joins a line
        // that already holds text.
        if (c == ' ' && depth == 0 && sign) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += c;
    }
    // The floor of 8 keeps width - more.size() at 4 or above, so the unsigned subtraction at the
    // end can't wrap.
    const std::size_t width = static_cast<std::size_t>(std::max(cells, 8));
    const std::string more = " ...";
    std::vector<std::string> lines(1);
    std::size_t placed = 0;
    for (; placed < pieces.size(); ++placed) {
        const std::string& piece = pieces[placed];
        if (!lines.back().empty() && lines.back().size() + 1 + piece.size() > width) {
            // Leaving before placed advances is what tells the code after the loop that terms
            // remain.
            if (lines.size() == mostLines) {
                break;
            }
            lines.emplace_back();
        }
        lines.back() += lines.back().empty() ? piece : " " + piece;
        // A piece of 20 characters at width 8 becomes 8, 8 and 4; the next piece may then join the
        // 4.
        while (lines.back().size() > width && lines.size() < mostLines) {  // longer than a line
            std::string rest = lines.back().substr(width);
            lines.back().resize(width);
            lines.push_back(std::move(rest));
        }
        // Still too long means that the lines ran out. Breaking here leaves placed short of the
        // end even for the last piece, so the cut is marked.
        if (lines.back().size() > width) {
            break;
        }
    }
    if (placed == pieces.size()) {
        return lines;
    }
    std::string& last = lines.back();
    // At width 8, a last line of 5 characters can't take the 4 of " ...", so it is cut to 4 and
    // ends up exactly 8 long.
    if (last.size() + more.size() > width) {
        last.resize(width - more.size());
    }
    last += more;
    return lines;
}

std::string phasorCaption(const Words& words, double t) {
    return "t = " + numberSaid(words, "%.4g", t);
}

std::string weightsCaption(const Words& words, Weights weights) {
    switch (weights) {
        case Weights::lanczos:
            return say(words, "Lanczos sigma factors");
        case Weights::fejer:
            return say(words, "Fejer means");
        case Weights::none:
            break;
    }
    return "";
}

std::string measuresLine(const Words& words, const Measures& measures) {
    std::string overshoot = say(words, "no jump");
    if (measures.jump && measures.overshootPercent > 0.0) {
        overshoot = sayWith(words, "overshoot %s%% at t = %s",
                            {numberSaid(words, "%.3g", measures.overshootPercent),
                             numberSaid(words, "%.3g", measures.overshootAt)});
    } else if (measures.jump) {
        // A jump with no positive overshoot is given as 0 and without a place, as overshootAt
        // would then point at nothing worth naming.
        overshoot = sayWith(words, "overshoot %s%%", {"0"});
    }
    return sayWith(words, "%s   L2 error %s   energy %s%%",
                   {overshoot, numberSaid(words, "%.3g", measures.l2Error),
                    numberSaid(words, "%.3g", measures.energyPercent)});
}

std::string slopeCaption(const Words& words, double slope) {
    return sayWith(words, "L2 error ~ n^%s", {numberSaid(words, "%.2f", slope)});
}

// The exact case comes first because no panel width enters into those coefficients.
std::string panelWidthCaption(const Shown& shown) {
    if (shown.exact) {
        return say(wordsOf(shown), "exact coefficients: the reference values, not Simpson's");
    }
    if (panelWidth(shown) == kSimpsonPanelWidth) {
        return "";
    }
    const Words words = wordsOf(shown);
    return sayWith(words, "Simpson panel width h = %s",
                   {numberSaid(words, "%g", panelWidth(shown))});
}

std::string errorCaption(const Words& words, const CoefficientError& error, int n) {
    return sayWith(words, "largest |computed - reference| for k <= %s: %s (%s)",
                   {std::to_string(n), numberSaid(words, "%.3g", error.largest),
                    (error.ofB ? "b_" : "a_") + std::to_string(error.k)});
}

// The limit scales with the largest reference coefficient: at 1.2, errors up to 0.06 pass. The
// strict comparison keeps a function whose errors and references are all 0 free of the note.
std::string coarseNote(const Shown& shown, const CoefficientError& error) {
    if (shown.exact || !(error.largest > kCoarseShare * error.largestReference)) {
        return "";
    }
    const Words words = wordsOf(shown);
    return sayCount(words, "h = %s is too coarse for %s term", "h = %s is too coarse for %s terms",
                    shown.terms,
                    {numberSaid(words, "%g", panelWidth(shown)), std::to_string(shown.terms)});
}

// At kMostHalvings the note stands alone, since the key it would advise has no halving left to
// give.
std::string coarseWarning(const Shown& shown, const CoefficientError& error) {
    const std::string note = coarseNote(shown, error);
    return note.empty() || shown.halvings == kMostHalvings
               ? note
               : sayWith(wordsOf(shown), "%s: ] halves it", {note});
}

std::string referenceCaption(const Words& words, const ReferenceCoefficients& reference) {
    if (reference.settled) {
        return "";
    }
    // Tested before the bound is formatted, so that an infinity or NaN is explained in words and
    // not printed as a tolerance.
    if (!std::isfinite(reference.errorBound)) {
        return say(words, "reference values not reached: f(t) is not finite somewhere");
    }
    return sayWith(words, "reference values only to within %s, not %s",
                   {numberSaid(words, "%.2g", reference.errorBound),
                    numberSaid(words, "%g", kReferenceTolerance)});
}

// Keeps the text before the first slash and as much of the path's end as fits. "saved
// /home/u/pictures/a.png" in 20 cells: 6 for "saved ", 3 for the dots, leaving room for 11, hence
// "saved ...tures/a.png".
std::string noticeShown(const std::string& notice, int cells) {
    const std::string cut = "...";
    if (textCells(notice) <= cells) {
        return notice;
    }
    const std::size_t slash = notice.find('/');
    const std::size_t name = notice.rfind('/');
    const int room = slash == std::string::npos ? 0
                                                : cells - textCells(notice.substr(0, slash)) -
                                                      static_cast<int>(cut.size());
    // The slash test must come first: without one, name is npos too, and substr would throw. A
    // path whose last part doesn't fit the room is cut at its end like other text.
    if (slash == std::string::npos || room < textCells(notice.substr(name))) {
        return textWithinCells(notice, std::max(cells - 3, 0)) + cut;
    }
    // The path's end that fills the room, from a character's first byte.
    std::size_t from = notice.size();
    while (from > slash && textCells(notice.substr(from - 1)) <= room) {
        --from;
    }
    // The walk back goes byte by byte and may stop inside a UTF-8 character; its continuation
    // bytes (10xxxxxx) are skipped, which only shortens the tail. At the string's end the
    // terminating NUL stops the loop.
    while ((static_cast<unsigned char>(notice[from]) & 0xC0) == 0x80) {
        ++from;
    }
    return notice.substr(0, slash) + cut + notice.substr(from);
}

// Off is tested before the device, so a missing device is mentioned only to someone who has turned
// the sound on.
std::string soundCaption(const Shown& shown, bool noDevice) {
    if (!shown.soundOn) {
        return "";
    }
    if (noDevice) {
        return say(wordsOf(shown), "sound: no device");
    }
    const Words words = wordsOf(shown);
    return sayWith(words, "sound: %s Hz", {numberSaid(words, "%g", kToneHz)});
}
