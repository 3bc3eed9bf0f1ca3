/*
 * Answers questions about a Shown record and changes its count or text scale, with no state beside
 * the record. What is counted comes from the view's row, and the reader, the limit and the setter
 * switch on it alike, so a new kind of count needs a case in all three.
 */
#include "show/shown.h"

#include "plot/text_scale.h"
#include "show/views.h"

bool offersTarget(const Shown& shown, std::uint32_t target) {
    // The last two targets are tested apart: with samples but no formula, kSampledTarget is
    // offered and kOwnTarget before it is not.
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
    switch (viewRow(shown.view).count) {
        case ViewCount::terms:
            return shown.terms;
        case ViewCount::circles:
            return shown.circles;
        case ViewCount::none:
            break;
    }
    return 0;
}

int mostShownCount(const Shown& shown) {
    switch (viewRow(shown.view).count) {
        case ViewCount::terms:
            return kMaxHarmonics;
        case ViewCount::circles:
            return kMostCircles;
        case ViewCount::none:
            break;
    }
    return 0;
}

// The count is stored as given, so the caller keeps it from 1 to mostShownCount.
void setShownCount(Shown& shown, int count) {
    switch (viewRow(shown.view).count) {
        case ViewCount::terms:
            shown.terms = count;
            break;
        case ViewCount::circles:
            shown.circles = count;
            break;
        case ViewCount::none:
            break;
    }
}

Words wordsOf(const Shown& shown) {
    return wordsOf(shown.language);
}

void chooseTextScale(Shown& shown, bool larger) {
    shown.chosenTextScale = chosenTextScaleAfter(shown.textScale, larger);
}
