// The tokens that links, lessons and the command lines read and write: fixed
// forever, never translated, so that a link or a lesson opens the same in
// every language. The words a person reads stand apart (captions.h, and the
// programs' texts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/convergence.h"
#include "analysis/series_choice.h"
#include "analysis/series_forms.h"
#include "show/shown.h"

// The targets' slugs: step, ..., triangle, ..., own, samples; a drawing's
// samples are named drawing in file names.
inline constexpr const char* kOwnSlug = "own";
inline constexpr const char* kSampledSlug = "samples";

// The slug of a target in file names and links.
const char* targetSlug(std::uint32_t target);

// The target that a slug names, or kAllTargets.
std::uint32_t targetOfSlug(const std::string& slug);

// "full", "sine" or "cosine": in links, on the command line and on the page's
// button; and back, false for a name that is none.
const char* kindName(SeriesKind kind);
bool kindOfName(const std::string& name, SeriesKind& kind);

// "none", "lanczos" or "fejer": in links and on the command line; and back,
// false for a name that is none.
const char* weightsName(Weights weights);
bool weightsOfName(const std::string& name, Weights& weights);

// "trig", "amplitude-phase" or "complex": on the command line and the page's
// button; and back, false for a name that is none.
const char* formName(SeriesForm form);
bool formOfName(const std::string& name, SeriesForm& form);

// Each kind's, weights' and form's token, the default first, for messages.
std::vector<std::string> kindTokens();
std::vector<std::string> weightsTokens();
std::vector<std::string> formTokens();

// The built-in targets' slugs, in targetIndex's order then the presets'.
std::vector<std::string> targetSlugs();
