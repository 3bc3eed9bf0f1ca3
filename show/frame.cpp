#include "show/frame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/written_sum.h"
#include "plot/captions.h"
#include "show/captions.h"
#include "show/views.h"
#include "window/window.h"

namespace {

constexpr int kFirstCaptionLine = 3;  // under the demo's three
constexpr int kLargestDot = 3;        // pixels

}  // namespace

int shownDotSize(const Shown& shown) {
    return std::max(shown.dotSize, std::min(shown.textScale, kLargestDot));
}

double phasorFraction(const Shown& shown) {
    return static_cast<double>(shown.phasorStep) / kPhasorSteps;
}

std::vector<std::string> shownCaptions(const ViewRow& view, const ViewFrame& frame,
                                       const FrameLines& lines, int right) {
    const Shown& shown = frame.shown;
    const ShownWork& work = frame.work;
    std::vector<std::string> captions{shown.lessonSay, panelWidthCaption(shown),
                                      weightsCaption(shown.weights)};
    const std::vector<std::string> viewLines = view.captions(frame);
    captions.insert(captions.end(), viewLines.begin(), viewLines.end());
    if (shown.measuresShown) {
        captions.push_back(measuresLine(shownMeasures(shown, work)));
    }
    if (shown.sumWritten) {
        const ComputedSeries weighted = weightedSeries(work.series, shown.terms, shown.weights);
        const std::string sum = writtenSum(weighted, shown.terms, shown.form, false, shown.exact);
        const std::vector<std::string> sumRows = sumLines(sum, captionCells(right));
        captions.insert(captions.end(), sumRows.begin(), sumRows.end());
    }
    captions.push_back(soundCaption(shown, lines.noSoundDevice));
    captions.push_back(noticeShown(lines.notice, captionCells(right)));
    captions.push_back(lines.lesson);
    captions.erase(std::remove(captions.begin(), captions.end(), std::string()), captions.end());
    return captions;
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
    const int right = view.captionsRight(frame);
    const std::vector<std::string> captions = shownCaptions(view, frame, lines, right);
    view.draw(frame, right);
    int line = kFirstCaptionLine;
    for (const std::string& caption : captions) {
        drawCaptionLine(line++, caption, right);
    }
}
