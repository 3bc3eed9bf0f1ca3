// The sound layer: one periodic tone at a time, for the explorer. Like the
// window (window.h), each build links one implementation: SDL2's audio on the
// desktop (sdl_sound.cpp), Web Audio in the browser (web/web_sound.cpp), and
// a headless one for tests (headless_sound.cpp).
//
// A tone is a fundamental frequency and one period, given twice, for the
// backends that play from one or the other: as harmonics, the sum over k of
// cosines[k - 1] cos(k phi) + sines[k - 1] sin(k phi) at phase phi (one turn
// a period), and as that sum's values at evenly spread phases, the first at
// 0, as many for every tone. In units of full scale: the caller keeps it
// within, and nothing here scales or clips it.
#pragma once

#include <string>
#include <vector>

// How long one tone fades into the next, in milliseconds, so that a change
// never clicks.
inline constexpr int kToneFadeMs = 20;

// Opens the sound device, the first time; afterwards gives the first time's
// answer again. False, with the reason in error, when there is none to be
// had: the caller goes on without sound.
bool openSound(std::string& error);

// From now on plays this tone, fading from the one before; no harmonics is
// silence. Only after openSound has succeeded.
void playTone(double hz, const std::vector<double>& cosines, const std::vector<double>& sines,
              const std::vector<double>& period);

// Stops and releases the device, if it was opened.
void closeSound();
