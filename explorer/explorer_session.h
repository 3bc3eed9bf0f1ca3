// The running explorer, as its own files share it (explorer.cpp, its loop;
// explorer_entries.cpp, what comes in besides keys): its state, the
// picture's frame and text scale, the sound, the library of functions and
// what is worked out from the record; and what they all do with it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "explorer/explorer_view.h"
#include "plot/plot_frame.h"
#include "show/function_library.h"
#include "show/work.h"
#include "starts/lesson.h"
#include "window/page.h"

using Clock = std::chrono::steady_clock;

inline constexpr const char* kProgramName = "fourier-explore";
inline constexpr int kCloseAllWindows = -2;  // closeWindow's "any window"

enum class Sound { unopened, open, noDevice };

// What a tone is made of: a change of any of these plays a new one.
struct ToneShown {
    SeriesKey series;
    int terms = 0;
    Weights weights = Weights::none;
    bool on = false;
    bool operator==(const ToneShown&) const = default;
};

struct Explorer {
    PlotFrame frame{};  // over the whole picture, at the size it is shown
    ExplorerState state;
    Sound sound = Sound::unopened;
    ToneShown toneShown;  // what the tone playing was made of
    PageControls controlsShown;
    std::string languageShown;  // of the page's buttons and words, "" before they are shown
    FunctionLibrary library;    // the presets, the user's function and the samples
    ShownWork work;             // what is worked out from state.shown
    Clock::time_point noticeEnds;
    std::optional<Lesson> lessonToPlay;  // from the page's link or its file
    // After a link with a problem, the link of what was then shown: the
    // address stays as typed, to mend, until what is shown changes.
    std::string keptLink;
};

// Brings what is worked out up to date with the record shown.
void recompute(Explorer& explorer);

// The frame of the state, at the text's scale for the size shown, with what
// it needs worked out first.
void redraw(Explorer& explorer);

// The 1024-pixel picture's frame, whose columns a link's drawing is on.
PlotFrame linkWindowFrame();

// The frame and the text scale for the picture's size now; a drawing under
// way moves onto the new frame's columns.
void fitWindow(Explorer& explorer);

// Where key is the window's new size or Ctrl+= or Ctrl+-, fits the picture
// to it and draws it afresh; false for any other key.
bool fitsWindowTo(Explorer& explorer, int key);

// Plays the partial sum shown while the sound is on, opening the device the
// first time it is turned on; without one the explorer goes on silent.
void updateSound(Explorer& explorer);

// Two messages for the field's line, either of them possibly "".
std::string joined(const std::string& first, const std::string& second);

// Whether the page's address can carry what is shown: not samples from a
// file, nor a shape from one.
bool linkable(const ExplorerState& state);

// The page's buttons, told only of a change: most keys and steps change them.
void showPage(Explorer& explorer);
