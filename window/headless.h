// The headless window layer: window.h without a window, for tests and export,
// and sound.h without a sound device.
//
// It draws into the same palette picture as the real window, and in addition:
// - records every call of window.h, in order, with its arguments;
// - hands the picture to a frame sink at every wait (delayMs, waitKey,
//   waitKeyFor), the moments the real window shows it, saying which shows it;
// - returns from every wait at once: waitKey and waitKeyFor give the next key
//   of a script (setHeadlessKeys), where kNoKey stands for a waitKeyFor whose
//   time runs out. Once the script is used up, waitKey gives kHeadlessKey and
//   the other waits kInputEnded, so that a scripted run cannot go on forever.
//   waitTextFor takes the same script, a code from ' ' up that is no key's
//   own (keys.h) typing that character: ')' types ")", 0xE9 types "é".
//   waitInputFor too, where kPointerPress, kPointerMove and kPointerRelease
//   take the next two entries as x and y, and kWindowResized the next two as
//   the window's new width and height: the picture takes that size where
//   followWindowSize was called (else the entry is skipped).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "raster/surface.h"
#include "window/backend.h"
#include "window/keys.h"
#include "window/page.h"

inline constexpr int kHeadlessKey = ' ';

struct GfxCall {
    GfxOp op;
    std::array<int, 4> args;  // in the order of window.h; openWindow: width, height, left, top;
                              // drawText: x, y and the text scale
    std::string text;         // drawText's text, openWindow's title
};

using FrameSink = std::function<void(const Surface&, GfxOp shownBy)>;

// Forgets the recorded calls, the picture and the drawing colour, as at start.
void resetHeadless();

// Forgets the recorded calls only.
void clearRecordedCalls();

// Off, calls are not recorded (the picture is still drawn). On by default.
void setRecording(bool on);

const std::vector<GfxCall>& recordedCalls();

const Surface& headlessSurface();

void setFrameSink(FrameSink sink);

// The keys that the waits return from now on, in order; forgotten by resetHeadless.
void setHeadlessKeys(std::vector<int> keys);

// The size the window is shown at, which followWindowSize gives the picture;
// 0 x 0 (at first, and after resetHeadless) keeps the picture's own size.
void setHeadlessWindowSize(int width, int height);

// What pixelRatio gives, as a page's devicePixelRatio: 1 at first, and after
// resetHeadless.
void setHeadlessPixelRatio(double ratio);

// The texts that the script's kKeyTextLine, kKeySamplesFile, kKeyLink and
// kKeyIntervalLine give waitTextFor and waitInputFor, in order: the page's
// field's line, a file of samples ("NAME\nCONTENT"), a changed link, the
// interval fields' "A,B".
void setHeadlessLines(std::vector<std::string> lines);

// page.h without a page: the state that linkedState gives (setHeadlessLinkedState,
// "" at first), and the last state and formula shown. resetHeadless forgets them.
struct HeadlessPage {
    std::string linked;
    std::string languages;  // what pageLanguages gives (setHeadlessPageLanguages)
    std::string shownState;
    std::string shownFormula;
    std::string shownInterval;
    std::string shownError;
    int formulaShows = 0;
    int fieldFocuses = 0;             // focusFormulaField's calls
    bool present = false;             // what hasPage gives (setHeadlessHasPage)
    std::vector<PageButton> buttons;  // showButtons'
    std::vector<PageWord> words;      // showPageWords'
    std::string wordsLanguage;
    std::vector<PageLanguage> languageChoice;  // showLanguages'
    std::string languageChosen;
    PageControls controls;
    int controlShows = 0;
    bool fullScreen = false;  // toggled by toggleFullScreen
};
void setHeadlessLinkedState(std::string state);
void setHeadlessPageLanguages(std::string languages);

// With a page, where nothing quits, waitTextFor and waitInputFor throw this
// once the keys run out, to end the run; without one they give kInputEnded.
void setHeadlessHasPage(bool present);
struct HeadlessKeysEnded {};
const HeadlessPage& headlessPage();

// The tones that playTone was given, in order, and how often openSound was
// called. The device opens unless told it is missing, and then openSound
// gives reason. resetHeadless forgets the tones and the calls, and makes the
// device there again.
struct PlayedTone {
    double hz;
    std::vector<double> cosines;
    std::vector<double> sines;
    std::vector<double> period;
};
void setHeadlessSoundMissing(std::string reason);
const std::vector<PlayedTone>& playedTones();
int soundOpenings();
void resetHeadlessSound();
