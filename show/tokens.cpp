#include "show/tokens.h"

#include <algorithm>
#include <array>

#include "analysis/targets.h"

namespace {

constexpr const char* kBuiltinSlugs[kTargetCount] = {"step", "semicircle", "quintic", "cube"};

}  // namespace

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
