/*
 * Tells which targets the explorer's state can offer, and the Simpson panel width that its
 * interval and halvings come to.
 */
#include "app/explorer_view.h"

bool offersTarget(const ExplorerState& state, std::uint32_t target) {
    return target < kOwnTarget || (target == kOwnTarget && !state.ownFormula.empty()) ||
           (target == kSampledTarget && !state.sampledName.empty());
}

double panelWidth(const ExplorerState& state) {
    SeriesChoice choice;
    choice.interval = state.interval;
    choice.halvings = state.halvings;
    return panelWidthOf(choice);
}
