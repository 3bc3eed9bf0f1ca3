#include "show/shown.h"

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

int shownCount(const Shown& shown) {
    return shown.view == ExplorerView::epicycles ? shown.circles : shown.terms;
}

int mostShownCount(const Shown& shown) {
    return shown.view == ExplorerView::epicycles ? kMostCircles : kMaxHarmonics;
}

void setShownCount(Shown& shown, int count) {
    (shown.view == ExplorerView::epicycles ? shown.circles : shown.terms) = count;
}
