#include "show/shown.h"

#include "plot/text_scale.h"
#include "show/views.h"

bool offersTarget(const Shown& shown, std::uint32_t target) {
    return target < kOwnTarget || (target == kOwnTarget && !shown.ownFormula.empty()) ||
           (target == kSampledTarget && !shown.sampledName.empty());
}

double panelWidth(const Shown& shown) {
    SeriesChoice choice;
    choice.interval = shown.interval;
    choice.halvings = shown.halvings;
    return panelWidthOf(choice);
}

namespace {

bool showsCircles(const Shown& shown) {
    return viewRow(shown.view).needsEpicycles;
}

}  // namespace

int shownCount(const Shown& shown) {
    return showsCircles(shown) ? shown.circles : shown.terms;
}

int mostShownCount(const Shown& shown) {
    return showsCircles(shown) ? kMostCircles : kMaxHarmonics;
}

void setShownCount(Shown& shown, int count) {
    (showsCircles(shown) ? shown.circles : shown.terms) = count;
}

Words wordsOf(const Shown& shown) {
    return wordsOf(shown.language);
}

void chooseTextScale(Shown& shown, bool larger) {
    shown.chosenTextScale = chosenTextScaleAfter(shown.textScale, larger);
}
