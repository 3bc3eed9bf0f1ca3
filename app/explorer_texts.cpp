#include "app/explorer_texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <utility>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "analysis/tone.h"
#include "window/keys.h"

namespace {

// An error above this share of the largest coefficient makes the curves wrong
// to the eye: the four targets reach it first at 32 to 39 terms at h = 0.05,
// and at 15 terms their largest is 1.3 %.
constexpr double kCoarseShare = 0.05;

constexpr const char* kBuiltinSlugs[kTargetCount] = {"step", "semicircle", "quintic", "cube"};
constexpr const char* kOwnSlug = "own";
constexpr const char* kSampledSlug = "samples";
constexpr const char* kDrawingSlug = "drawing";

// The built-ins in the language, each in its own order of operations, so that
// they give the same bits.
constexpr std::array<const char*, kTargetCount> kBuiltinFormulas{
    "t > 0 ? 1 : -1",
    "abs(t) <= 1 ? sqrt(1 - t*t) : 0",
    "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)",
    "t*t*t",
};

}  // namespace

std::string formulaOf(const ExplorerState& state, std::uint32_t target) {
    if (target < kTargetCount) {
        return kBuiltinFormulas[target];
    }
    if (target < kOwnTarget) {
        return kPresets[target - kFirstPreset].formula;
    }
    return target == kOwnTarget ? state.ownFormula : "";
}

std::string captionName(const ExplorerState& state) {
    if (state.target == kSampledTarget) {
        return state.sampledName;
    }
    return state.target < kTargetCount ? kTargetDisplayNames[state.target]
                                       : formulaOf(state, state.target);
}

const char* targetSlug(std::uint32_t target) {
    if (target < kTargetCount) {
        return kBuiltinSlugs[target];
    }
    if (target < kOwnTarget) {
        return kPresets[target - kFirstPreset].slug;
    }
    return target == kOwnTarget ? kOwnSlug : kSampledSlug;
}

std::uint32_t targetOfSlug(const std::string& slug) {
    for (std::uint32_t target = 0; target < kOwnTarget; ++target) {
        if (slug == targetSlug(target)) {
            return target;
        }
    }
    return kAllTargets;
}

const char* kindName(SeriesKind kind) {
    switch (kind) {
        case SeriesKind::sine:
            return "sine";
        case SeriesKind::cosine:
            return "cosine";
        case SeriesKind::full:
            break;
    }
    return "full";
}

bool kindOfName(const std::string& name, SeriesKind& kind) {
    constexpr std::array<SeriesKind, 3> kKinds{SeriesKind::full, SeriesKind::sine,
                                               SeriesKind::cosine};
    const auto found = std::find_if(kKinds.begin(), kKinds.end(),
                                    [&name](SeriesKind each) { return name == kindName(each); });
    if (found == kKinds.end()) {
        return false;
    }
    kind = *found;
    return true;
}

const char* weightsName(Weights weights) {
    switch (weights) {
        case Weights::lanczos:
            return "lanczos";
        case Weights::fejer:
            return "fejer";
        case Weights::none:
            break;
    }
    return "none";
}

bool weightsOfName(const std::string& name, Weights& weights) {
    constexpr std::array<Weights, 3> kAll{Weights::none, Weights::lanczos, Weights::fejer};
    const auto found = std::find_if(kAll.begin(), kAll.end(),
                                    [&name](Weights each) { return name == weightsName(each); });
    if (found == kAll.end()) {
        return false;
    }
    weights = *found;
    return true;
}

namespace {

constexpr std::pair<const char*, ExplorerView> kViews[] = {
    {"curves", ExplorerView::curves},
    {"coefficients", ExplorerView::coefficients},
    {"convergence", ExplorerView::convergence},
    {"phasors", ExplorerView::phasors}};

}  // namespace

const char* viewName(ExplorerView view) {
    const auto* found = std::find_if(std::begin(kViews), std::end(kViews),
                                     [view](const auto& entry) { return view == entry.second; });
    return found->first;
}

bool viewOfName(const std::string& name, ExplorerView& view) {
    const auto* found = std::find_if(std::begin(kViews), std::end(kViews),
                                     [&name](const auto& entry) { return name == entry.first; });
    if (found == std::end(kViews)) {
        return false;
    }
    view = found->second;
    return true;
}

const char* formName(SeriesForm form) {
    switch (form) {
        case SeriesForm::amplitudePhase:
            return "amplitude-phase";
        case SeriesForm::complex:
            return "complex";
        case SeriesForm::trigonometric:
            break;
    }
    return "trig";
}

bool formOfName(const std::string& name, SeriesForm& form) {
    constexpr std::array<SeriesForm, 3> kAll{SeriesForm::trigonometric, SeriesForm::amplitudePhase,
                                             SeriesForm::complex};
    const auto found = std::find_if(kAll.begin(), kAll.end(),
                                    [&name](SeriesForm each) { return name == formName(each); });
    if (found == kAll.end()) {
        return false;
    }
    form = *found;
    return true;
}

std::vector<std::string> sumLines(const std::string& written, int cells) {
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
            if (lines.size() == kSumLines) {
                break;
            }
            lines.emplace_back();
        }
        lines.back() += lines.back().empty() ? piece : " " + piece;
        while (lines.back().size() > width && lines.size() < kSumLines) {  // longer than a line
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

std::string measuresWords(int terms, const Measures& measures) {
    char words[128];
    char overshoot[32] = "no jump";
    if (measures.jump) {
        std::snprintf(overshoot, sizeof overshoot, "overshoot %.1f %%", measures.overshootPercent);
    }
    std::snprintf(words, sizeof words, "%d %s, %s, energy %.1f %%", terms,
                  terms == 1 ? "term" : "terms", overshoot, measures.energyPercent);
    return words;
}

std::string slopeCaption(double slope) {
    char caption[48];
    std::snprintf(caption, sizeof caption, "L2 error ~ n^%.2f", slope);
    return caption;
}

std::string shortDigest(const std::string& bytes) {
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    const std::uint32_t hash = std::accumulate(
        bytes.begin(), bytes.end(), kOffsetBasis, [](std::uint32_t partial, char byte) {
            return (partial ^ static_cast<unsigned char>(byte)) * kPrime;
        });
    char digest[16];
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

namespace {

// What tells the function apart in a file name: its slug, and for the user's
// own a digest of the formula or of the samples.
std::string functionTag(const ExplorerState& state) {
    if (state.target == kSampledTarget) {
        const char* slug = state.sampledName == kDrawingName ? kDrawingSlug : kSampledSlug;
        return std::string(slug) + "-" + state.samplesDigest;
    }
    if (state.target == kOwnTarget) {
        return std::string(kOwnSlug) + "-" + shortDigest(state.ownFormula);
    }
    return targetSlug(state.target);
}

// The interval and the kind, where they are not the demo's: "-on-0_pi-sine".
std::string seriesTag(const ExplorerState& state) {
    std::string tag;
    if (!isDemoInterval(state.interval)) {
        tag = "-on-";
        for (const char c : intervalText(state.interval)) {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
                tag += c;
            } else if (c == ',') {
                tag += '_';
            }
        }
    }
    if (state.kind != SeriesKind::full) {
        tag += std::string("-") + kindName(state.kind);
    }
    return tag;
}

std::string fileName(const ExplorerState& state, const char* extension) {
    char terms[16];
    std::snprintf(terms, sizeof terms, "%02d", state.terms);
    return "fourier-" + functionTag(state) + seriesTag(state) + "-" + terms + "." + extension;
}

}  // namespace

std::string seriesHeading(const ExplorerState& state) {
    if (isDemoInterval(state.interval) && state.kind == SeriesKind::full) {
        return "";
    }
    std::string heading = "f(t) = " + captionName(state) + " on " + intervalCaption(state.interval);
    if (state.kind != SeriesKind::full) {
        heading += std::string(", ") + kindName(state.kind) + " series";
    }
    return heading;
}

std::string samplesFileName(const ExplorerState& state) {
    return "fourier-" + functionTag(state) + ".csv";
}

std::string snapshotName(const ExplorerState& state) {
    return fileName(state, "png");
}

std::string tableName(const ExplorerState& state) {
    return fileName(state, "csv");
}

std::string panelWidthCaption(const ExplorerState& state) {
    if (panelWidth(state) == kSimpsonPanelWidth) {
        return "";
    }
    char caption[64];
    std::snprintf(caption, sizeof caption, "Simpson panel width h = %g", panelWidth(state));
    return caption;
}

std::string errorCaption(const CoefficientError& error, int n) {
    char caption[96];
    std::snprintf(caption, sizeof caption,
                  "largest |computed - reference| for k <= %d: %.3g (%c_%d)", n, error.largest,
                  error.ofB ? 'b' : 'a', error.k);
    return caption;
}

std::string coarseWarning(const ExplorerState& state, const CoefficientError& error) {
    if (!(error.largest > kCoarseShare * error.largestReference)) {
        return "";
    }
    char caption[96];
    std::snprintf(caption, sizeof caption, "h = %g is too coarse for %d %s%s", panelWidth(state),
                  state.terms, state.terms == 1 ? "term" : "terms",
                  state.halvings < kMostHalvings ? ": ] halves it" : "");
    return caption;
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

std::string soundCaption(const ExplorerState& state, bool noDevice) {
    if (!state.soundOn) {
        return "";
    }
    if (noDevice) {
        return "sound: no device";
    }
    char caption[32];
    std::snprintf(caption, sizeof caption, "sound: %g Hz", kToneHz);
    return caption;
}

namespace {

// A line of the help: its keys, what they do, and the page's buttons that do
// the same ("" for none); where the page's words differ, its own.
struct HelpEntry {
    const char* keys;
    const char* what;
    const char* buttons;
    const char* pageWhat = nullptr;
};

constexpr std::array<HelpEntry, 29> kHelpEntries{{
    {"Right, Left", "one term more, one term less (1 ... 99)", "One term more, One term less"},
    {"Up, Down", "next or previous function", "Next function, Previous function"},
    {"1, 2, 3, 4", "step, semicircle, quintic, cube", ""},
    {"5 ... 9", "triangle, sawtooth, parabola, pulse, exponential", ""},
    {"F", "type your own f(t); Enter applies it", "the f(t) = field, Apply"},
    {"I", "type the interval A, B the series is on", "the interval's fields, Apply"},
    {"X", "full, sine or cosine (half-range) series", "Series"},
    {"E", "the red curve as f, or as its periodic extension", "Periodic"},
    {"D", "draw your own f(t) with the mouse; Enter uses it", "Draw, Use drawing",
     "draw your own f(t) with a finger or the mouse"},
    {"W", "save the drawing's samples as a CSV file", "Save samples"},
    {"", "read samples from a CSV file", "Load samples"},
    {"Home, End", "1 term, 99 terms", "1 term, 99 terms"},
    {"Space", "play or pause", "Play"},
    {"], [", "halve or double the Simpson panel width h", "Halve h, Double h"},
    {"S", "save the frame as a PNG file", "Save picture"},
    {"A", "sound on or off", "Sound"},
    {"C", "the coefficients, or the curves", "Coefficients"},
    {"V", "the errors against n, or the curves", "Convergence"},
    {"G", "smoothing: none, Lanczos sigma factors, Fejer means", "Smoothing"},
    {"M", "a line with the measures of the sum shown", ""},
    {"L", "light colours, for a bright room", ""},
    {"T", "the sum written out, or not", "Sum"},
    {"Y", "its form: trig, amplitude-phase, complex", "Form"},
    {"P", "the phasors turning; Space plays them", "Phasors"},
    {"K", "save the coefficients as a CSV file", "Save coefficients"},
    {"", "play a lesson from a file", "Open lesson"},
    {"H, F1, ?", "this help", "Help"},
    {"F11", "full screen, or back", "Full screen"},
    {"Escape, Q", "quit, pressed twice", "Cancel drawing",
     "close the help, the entry or the drawing"},
}};

constexpr int kKeysColumn = 17;  // characters

const char* whatOf(const HelpEntry& entry, bool onPage) {
    return onPage && entry.pageWhat != nullptr ? entry.pageWhat : entry.what;
}

std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

}  // namespace

std::vector<std::string> helpLines(bool onPage) {
    std::size_t whatColumn = 0;
    for (const HelpEntry& entry : kHelpEntries) {
        whatColumn = std::max(whatColumn, std::string(whatOf(entry, onPage)).size() + 2);
    }
    std::vector<std::string> lines{onPage ? "Keys and buttons" : "Keys"};
    for (const HelpEntry& entry : kHelpEntries) {
        if (!onPage && entry.keys[0] == '\0') {
            continue;  // only the page offers it
        }
        std::string line = padded(entry.keys, kKeysColumn) + whatOf(entry, onPage);
        if (onPage && entry.buttons[0] != '\0') {
            line = padded(line, kKeysColumn + whatColumn) + entry.buttons;
        }
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back(onPage ? "Any key or button closes this help." : "Any key closes this help.");
    return lines;
}

const std::vector<int>& controlKeys() {
    static const std::vector<int> keys{
        kKeyDown, kKeyUp,  'e', 'd',     kKeyReturn, kKeyEscape, 'w', kKeyLeft, kKeyRight,
        kKeyHome, kKeyEnd, 't', 'y',     ']',        '[',        ' ', 'c',      'a',
        's',      'k',     'h', kKeyF11, 'x',        'g',        'v', 'p'};
    return keys;
}

namespace {

// Whether the key would change nothing in the state, as applyTypedKey takes it.
bool buttonIdle(const ExplorerState& state, int key) {
    if (key == kKeyF11) {
        return false;
    }
    if (state.entry.open) {
        return key != kKeyLeft && key != kKeyRight && key != kKeyHome && key != kKeyEnd &&
               key != kKeyReturn && key != kKeyEscape;
    }
    if (state.drawing.open) {
        return key != kKeyReturn && key != kKeyEscape;
    }
    if (state.helpShown) {
        return false;  // any key hides it
    }
    switch (key) {
        case kKeyEscape:
            return state.onPage;  // the page's Escape closes only what is open
        case kKeyLeft:
        case kKeyHome:
            return state.terms == 1;
        case kKeyRight:
        case kKeyEnd:
            return state.terms == kMaxHarmonics;
        case ']':
            return state.halvings == kMostHalvings;
        case '[':
            return state.halvings == kFewestHalvings;
        case kKeyReturn:
            return true;  // it finishes a drawing only
        case 'w':
            return state.target != kSampledTarget;
        default:
            return false;
    }
}

}  // namespace

PageControls pageControls(const ExplorerState& state) {
    PageControls controls;
    controls.playing = state.playing;
    controls.soundOn = state.soundOn;
    controls.coefficientView = state.view == ExplorerView::coefficients;
    controls.convergenceView = state.view == ExplorerView::convergence;
    controls.phasorView = state.view == ExplorerView::phasors;
    controls.sumWritten = state.sumWritten;
    controls.form = formName(state.form);
    controls.weights = weightsName(state.weights);
    controls.periodic = state.periodic;
    controls.terms = std::to_string(state.terms) + (state.terms == 1 ? " term" : " terms");
    controls.series = kindName(state.kind);
    char width[32];
    std::snprintf(width, sizeof width, "h = %g", panelWidth(state));
    controls.panelWidth = width;
    if (state.helpShown) {
        for (const std::string& line : helpLines(true)) {
            controls.help += line + "\n";
        }
    }
    for (const int key : controlKeys()) {
        if (buttonIdle(state, key)) {
            controls.idleKeys.push_back(key);
        }
    }
    return controls;
}
