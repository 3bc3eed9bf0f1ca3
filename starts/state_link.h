// The explorer's state as a link's fragment, so that a link shows the same
// thing: "f=abs(t)&n=7&h=0.0125", "f=t&i=0,pi&s=sine". Each setting of the
// record is a key of its row in the settings' table (show/settings.h): f the
// function (a target's slug, a formula percent-encoded, or "drawing:" and a
// drawing's code), n the terms, h the panel width, i the interval, s the
// kind, w the weights, e, r, t, p and m the periodic extension, the exact
// coefficients, the sum written, the light palette and the measures (each 1
// or left out), y the sum's form, l the language, z the text's size chosen,
// d the dots' size, in a shape's views o the shape, c the circles, b=1 the
// circles by frequency and x the zoom, and v the view; each left out at its
// default but f and n, which a link always names.
#pragma once

#include <string>

#include "show/link_text.h"
#include "show/settings.h"
#include "show/start.h"

// The fragment for the record, without the '#'.
std::string stateLink(const Shown& shown);

// Reads a fragment written by stateLink, or by hand; "" is the start. False,
// with what is wrong in error ("link: h=0.3 is not one of ..."), where a
// value is wrong: start then holds the others, and the start's own value
// for each one wrong, so that #f=step&n=7&h=0.3 still opens the step with 7
// terms. The language that start holds stays where the fragment names none
// (l=).
bool parseStateLink(const std::string& fragment, ExplorerStart& start, std::string& error);
