// The explorer's own words, worked out from its state (explorer_view.h): the
// names of the files it saves, the coefficients' heading, the page's live
// line, the help's table and what the page's buttons show. Pure. The frame's
// words are the record's (show/captions.h), the tokens links read stand in
// show/tokens.h.
#pragma once

#include <string>
#include <vector>

#include "analysis/convergence.h"
#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "explorer/explorer_view.h"
#include "files/file_failure.h"
#include "show/captions.h"
#include "show/file_names.h"
#include "show/function_library.h"
#include "show/tokens.h"
#include "window/page.h"

// The measures for the page's live line, as a screen reader says them:
// "15 terms, overshoot 9.0 %, energy 97.5 %".
std::string measuresWords(const Words& words, int terms, const Measures& measures);

// The words of the page's buttons that name a part of the record: "full",
// "sine" or "cosine" for the Series button, the weights for Smoothing, the
// form for Form. Words a person reads, apart from the tokens a link reads
// (show/tokens.h), though in English they are the same.
std::string kindWords(const Words& words, SeriesKind kind);
std::string weightsWords(const Words& words, Weights weights);
std::string formWords(const Words& words, SeriesForm form);

// The notices: a file saved where, a file that could not be, the first
// Escape or Q ("press Escape again to quit"), and why a page's address does
// not carry a file's samples.
std::string savedNotice(const Words& words, const std::string& where);
std::string unsavedNotice(const Words& words, const FileFailure& failure);
std::string quitNotice(const Words& words, int key);
std::string samplesNotLinked(const Words& words);
std::string shapeNotLinked(const Words& words);

// The help overlay's lines, from the commands' table (explorer_commands.h):
// the keys and what they do, and on a page the buttons that do the same.
std::vector<std::string> helpLines(const Words& words, bool onPage);

// The keys that the page's buttons press, in the commands' order.
std::vector<int> controlKeys();

// A count of the view's (shown.h's shownCount) as words: "7 terms", "1 circle".
std::string countWords(const Words& words, const Shown& shown, int count);

// What the page's buttons show for the state: see PageControls.
PageControls pageControls(const ExplorerState& state);
