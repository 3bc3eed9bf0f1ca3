// The explorer's state as a link's fragment, so that a link shows the same
// thing: "f=abs(t)&n=7&h=0.0125", "f=t&i=0,pi&s=sine". f is a target's slug
// (step, ..., triangle, ...) or a formula, percent-encoded; n the terms; h the
// panel width, left out at the demo's panels; i the interval as typed, left
// out at [-1, 1]; s the kind, left out for a full series; w the weights
// (lanczos, fejer), left out for none; e=1 the periodic extension, r=1 the
// exact coefficients, t=1 the sum written, l=1 the light palette and m=1 the
// measures' line, each left out without; y the sum's form (amplitude-phase,
// complex), left out for trig; z the text's size chosen (1 ... 6), left out
// where it fits the picture; in the epicycles o the shape, c the circles and
// b=1 the circles by frequency; v the view (coefficients, convergence,
// phasors, epicycles), left out for the curves.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/convergence.h"
#include "analysis/interval.h"
#include "analysis/samples.h"
#include "show/start.h"

// The fragment for the record, without the '#'.
std::string stateLink(const Shown& shown);

// Reads a fragment written by stateLink, or by hand; a drawing is
// "f=drawing:" and its code (drawing.h); "" is the start. False, with what is
// wrong in error ("link: h=0.3 is not one of ..."), where a value is wrong:
// start then holds the others, and the start's own value for each one wrong,
// so that #f=step&n=7&h=0.3 still opens the step with 7 terms. The
// language that start holds stays where the fragment names none (l=).
bool parseStateLink(const std::string& fragment, ExplorerStart& start, std::string& error);

// Percent-encoding of every byte but the letters, digits and - _ . ~ ! * ' ( ) and the comma,
// which stay readable in a link; and its inverse, false on a broken escape.
std::string percentEncode(const std::string& text);
bool percentDecode(const std::string& text, std::string& decoded);

// A whole number from least to most, in decimal digits alone; false for
// anything else.
bool parseWholeNumber(const std::string& text, int least, int most, int& number);

// "1" ... "99" as a number of terms; false for anything else.
bool parseTermsText(const std::string& text, int& terms);

// "1" ... "6" as a chosen text scale; false for anything else.
bool parseTextScaleText(const std::string& text, int& scale);

// One of the panel widths offered on the interval, as a decimal ("0.0125",
// as "%g" prints it, or the double itself), as halvings.
bool parsePanelWidthText(const std::string& text, const Interval& interval, int& halvings);

// Those panel widths, coarsest first, for a message: "0.2, 0.1, ..., 0.003125".
std::string panelWidthsText(const Interval& interval);
