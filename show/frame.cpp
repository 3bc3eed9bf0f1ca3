#include "show/frame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/written_sum.h"
#include "plot/captions.h"
#include "plot/phasor_scene.h"
#include "show/captions.h"
#include "show/settings.h"
#include "show/views.h"
#include "window/window.h"

namespace {

constexpr int kFirstCaptionLine = 3;         // under the demo's three
constexpr int kLargestDot = 3;               // pixels
constexpr int kCaptionRoomShareOf = 3;       // over a chart, captions end in the top third
constexpr const char* kMeasuresGap = "   ";  // between a line's measures: where it breaks first

// A caption wider than its cells as lines that fit, each broken at a gap
// between measures where one fits, else at a space, and only where a word
// alone is wider, within it: a value is never what is cut.
void wrapCaption(const std::string& caption, int cells, std::vector<std::string>& lines) {
    std::string rest = caption;
    while (textCells(rest) > cells && cells > 0) {
        const std::size_t fits = textWithinCells(rest, cells).size();
        std::size_t cut = rest.rfind(kMeasuresGap, fits);
        if (cut == std::string::npos || cut == 0) {
            cut = rest.rfind(' ', fits);
        }
        // A space beside '=' holds a name to its value: "t = 0.94" stays whole.
        const auto holds = [&rest](std::size_t at) {
            return rest[at - 1] == '=' || (at + 1 < rest.size() && rest[at + 1] == '=');
        };
        while (cut != std::string::npos && cut > 0 && holds(cut)) {
            cut = rest.rfind(' ', cut - 1);
        }
        if (cut == std::string::npos || cut == 0) {
            lines.push_back(rest.substr(0, fits));
            rest = rest.substr(fits);
            continue;
        }
        lines.push_back(rest.substr(0, cut));
        const std::size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? "" : rest.substr(next);
    }
    if (!rest.empty() || lines.empty()) {
        lines.push_back(rest);
    }
}

std::vector<std::string> wrappedCaptions(const std::vector<std::string>& captions, int cells) {
    std::vector<std::string> lines;
    for (const std::string& caption : captions) {
        wrapCaption(caption, cells, lines);
    }
    return lines;
}

}  // namespace

int shownDotSize(const Shown& shown) {
    return std::max(shown.dotSize, std::min(shown.textScale, kLargestDot));
}

double phasorFraction(const Shown& shown) {
    return static_cast<double>(shown.phasorStep) / kPhasorSteps;
}

namespace {

// How many caption lines, the demo's three among them, end within the
// view's room: over a chart or the phasors the top third of the picture, so
// that what is drawn under them keeps its own room; over the curves, all of it.
int roomyLines(const ViewRow& view, const PlotFrame& window) {
    const int third = window.top + (window.bottom - window.top) / kCaptionRoomShareOf;
    const int bottom = view.view == ExplorerView::curves ? window.bottom
                       : view.view == ExplorerView::phasors
                           ? std::min(third, phasorWaveTop(window) - 2 * textCell())
                           : third;
    int lines = kFirstCaptionLine;
    while (captionRow(lines) + textCell() - 1 <= bottom) {
        ++lines;
    }
    return lines;
}

}  // namespace

namespace {

// The caption lines but the sum, whole: those before where the sum goes, and
// those after. Where the page shows them as its own text beside a small
// picture, the lesson's say line is left out.
struct CaptionTexts {
    std::vector<std::string> before;
    std::vector<std::string> after;
};

CaptionTexts captionTexts(const ViewRow& view, const ViewFrame& frame, const FrameLines& lines,
                          int right) {
    const Shown& shown = frame.shown;
    // A setting's line where the view shows the setting: a shape's captions
    // say nothing of the series behind it.
    const auto shows = [&shown](const char* option) {
        return appliesTo(*settingOfOption(option), shown.view);
    };
    CaptionTexts texts{{lines.wordsBeside ? std::string() : shown.lessonSay,
                        shows("--panel-width") ? panelWidthCaption(shown) : "",
                        shows("--weights") ? weightsCaption(wordsOf(shown), shown.weights) : ""},
                       {}};
    const std::vector<std::string> viewLines = view.captions(frame);
    texts.before.insert(texts.before.end(), viewLines.begin(), viewLines.end());
    if (shown.measuresShown && shows("--measures")) {
        texts.before.push_back(measuresLine(wordsOf(shown), shownMeasures(shown, frame.work)));
    }
    texts.after = {shows("--sound") ? soundCaption(shown, lines.noSoundDevice) : "",
                   noticeShown(lines.notice, captionCells(right)), lines.lesson};
    const auto unwritten = [](std::vector<std::string>& all) {
        all.erase(std::remove(all.begin(), all.end(), std::string()), all.end());
    };
    unwritten(texts.before);
    unwritten(texts.after);
    return texts;
}

}  // namespace

std::vector<std::string> shownCaptions(const ViewRow& view, const ViewFrame& frame,
                                       const FrameLines& lines, int right) {
    const Shown& shown = frame.shown;
    const ShownWork& work = frame.work;
    CaptionTexts texts = captionTexts(view, frame, lines, right);
    // Too long for the picture, a line wraps before anything is cut.
    std::vector<std::string> captions = wrappedCaptions(texts.before, captionCells(right));
    const std::vector<std::string> after = wrappedCaptions(texts.after, captionCells(right));
    // Where the room runs out the sum gives way first, its last lines
    // shortened to " ..."; then the lines from the end.
    const int room = roomyLines(view, frame.window) - kFirstCaptionLine;
    const int others = static_cast<int>(captions.size() + after.size());
    if (shown.sumWritten && appliesTo(*settingOfOption("--written-sum"), shown.view) &&
        !lines.wordsBeside && room > others) {
        const ComputedSeries weighted = weightedSeries(work.series, shown.terms, shown.weights);
        const std::string sum = writtenSum(weighted, shown.terms, shown.form, false, shown.exact);
        const std::vector<std::string> sumRows =
            sumLines(sum, captionCells(right), std::min(kSumLines, room - others));
        captions.insert(captions.end(), sumRows.begin(), sumRows.end());
    }
    captions.insert(captions.end(), after.begin(), after.end());
    if (static_cast<int>(captions.size()) > room) {
        captions.resize(static_cast<std::size_t>(std::max(room, 0)));
    }
    return captions;
}

namespace {

// Every caption line of the frame, whole, the lesson's say line too.
std::vector<std::string> wholeWords(const ViewRow& view, const ViewFrame& frame,
                                    const FrameLines& lines) {
    FrameLines whole = lines;
    whole.wordsBeside = false;
    const CaptionTexts texts = captionTexts(view, frame, whole, kCaptionsUnbounded);
    std::vector<std::string> words =
        view.names != nullptr ? view.names(frame)
                              : seriesCaptionTexts(captionName(frame.shown), frame.work.choice,
                                                   frame.shown.terms, wordsOf(frame.shown));
    words.insert(words.end(), texts.before.begin(), texts.before.end());
    words.insert(words.end(), texts.after.begin(), texts.after.end());
    return words;
}

}  // namespace

std::vector<std::string> shownWords(const Shown& shown, const ShownWork& work,
                                    const PlotFrame& window, const FrameLines& lines) {
    return wholeWords(viewRow(shown.view),
                      ViewFrame{window, shown, work, phasorFraction(shown), shownDotSize(shown)},
                      lines);
}

void drawShownFrame(const PlotFrame& window, const Shown& shown, const ShownWork& work,
                    double fraction, const FrameLines& lines) {
    drawViewFrame(viewRow(shown.view),
                  ViewFrame{window, shown, work, fraction, shownDotSize(shown)}, lines);
}

void applyShownLook(const Shown& shown) {
    setTextScale(shown.textScale);
    setShownPalette(shown.light ? kLightPalette : kPalette);
}

void drawViewFrame(const ViewRow& view, const ViewFrame& frame, const FrameLines& lines) {
    applyShownLook(frame.shown);
    // The lines are spaced for the tallest glyph of any the frame says.
    setTallTextLines(linesNeedTallText(wholeWords(view, frame, lines)));
    const int right = view.captionsRight(frame);
    const std::vector<std::string> captions = shownCaptions(view, frame, lines, right);
    ViewFrame captioned = frame;
    captioned.captionLines = kFirstCaptionLine + static_cast<int>(captions.size());
    view.draw(captioned, right);
    int line = kFirstCaptionLine;
    for (const std::string& caption : captions) {
        drawCaptionLine(line++, caption, right);
    }
}
