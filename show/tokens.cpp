/*
 * Turns target numbers and enumeration values into short fixed strings and back. Targets are named
 * by number, first from the built-in array, then from the preset table. The three enumerations
 * share one small table type and templates that search it by value or by token, and the public
 * functions just pick the table, so a row added there is written, read and listed at once.
 */
#include "show/tokens.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "analysis/targets.h"

namespace {

// Indexed by the target number itself, so the order here must follow the numbering.
constexpr const char* kBuiltinSlugs[kTargetCount] = {"step", "semicircle", "quintic", "cube"};

}  // namespace

const char* targetSlug(std::uint32_t target) {
    if (target < kTargetCount) {
        return kBuiltinSlugs[target];
    }
    // Numbers from kTargetCount up to kOwnTarget are presets, counted from kFirstPreset: target
    // kFirstPreset + 2 reads kPresets[2].
    if (target < kOwnTarget) {
        return kPresets[target - kFirstPreset].slug;
    }
    // Whatever lies above kOwnTarget gets the samples' slug, not kSampledTarget alone.
    return target == kOwnTarget ? kOwnSlug : kSampledSlug;
}

std::uint32_t targetOfSlug(const std::string& slug) {
    // Stops before kOwnTarget, so the slugs of the user's function and of samples are answered
    // with kAllTargets, as an unknown slug is.
    for (std::uint32_t target = 0; target < kOwnTarget; ++target) {
        if (slug == targetSlug(target)) {
            return target;
        }
    }
    return kAllTargets;
}

namespace {

// A value's token, and back: each table names every value of its kind, the
// default first.
template <typename T>
struct Token {
    const char* token;
    T value;
};

constexpr Token<SeriesKind> kKinds[] = {
    {"full", SeriesKind::full}, {"sine", SeriesKind::sine}, {"cosine", SeriesKind::cosine}};
constexpr Token<Weights> kWeights[] = {
    {"none", Weights::none}, {"lanczos", Weights::lanczos}, {"fejer", Weights::fejer}};
constexpr Token<SeriesForm> kForms[] = {{"trig", SeriesForm::trigonometric},
                                        {"amplitude-phase", SeriesForm::amplitudePhase},
                                        {"complex", SeriesForm::complex}};

template <typename T, std::size_t N>
const char* tokenOf(const Token<T> (&table)[N], T value) {
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [value](const Token<T>& each) { return each.value == value; });
    // A value without a row is written as the first token, so the default must stay first in its
    // table.
    return found == std::end(table) ? table[0].token : found->token;
}

template <typename T, std::size_t N>
bool valueOf(const Token<T> (&table)[N], const std::string& token, T& value) {
    const auto* found =
        std::find_if(std::begin(table), std::end(table),
                     [&token](const Token<T>& each) { return token == each.token; });
    if (found == std::end(table)) {
        return false;
    }
    // Written on a match alone, so a caller's value survives a token that is not found.
    value = found->value;
    return true;
}

template <typename T, std::size_t N>
std::vector<std::string> tokensOf(const Token<T> (&table)[N]) {
    std::vector<std::string> tokens(N);
    std::transform(std::begin(table), std::end(table), tokens.begin(),
                   [](const Token<T>& each) { return each.token; });
    return tokens;
}

}  // namespace

std::vector<std::string> kindTokens() {
    return tokensOf(kKinds);
}

std::vector<std::string> weightsTokens() {
    return tokensOf(kWeights);
}

std::vector<std::string> formTokens() {
    return tokensOf(kForms);
}

std::vector<std::string> targetSlugs() {
    std::vector<std::string> slugs;
    for (std::uint32_t target = 0; target < kOwnTarget; ++target) {
        slugs.emplace_back(targetSlug(target));
    }
    return slugs;
}

const char* kindName(SeriesKind kind) {
    return tokenOf(kKinds, kind);
}

bool kindOfName(const std::string& name, SeriesKind& kind) {
    return valueOf(kKinds, name, kind);
}

const char* weightsName(Weights weights) {
    return tokenOf(kWeights, weights);
}

bool weightsOfName(const std::string& name, Weights& weights) {
    return valueOf(kWeights, name, weights);
}

const char* formName(SeriesForm form) {
    return tokenOf(kForms, form);
}

bool formOfName(const std::string& name, SeriesForm& form) {
    return valueOf(kForms, name, form);
}
