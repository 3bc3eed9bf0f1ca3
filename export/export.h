// The demo's animation as files: the 60 frames rendered without a window by
// the same driver and drawing code, written into dir as
//   frame-01.png ... frame-60.png   indexed-colour PNGs with the 16-colour palette
//   fourier.gif                     the animation: 500 ms a frame, the last held
//                                   3 s, looping forever
// dir is created if missing. All files are written under temporary names first
// and renamed only once every one is complete: on failure nothing new is left
// in dir, and error says what failed, with the path and the reason.
//
// The frames are drawn one after another on the calling thread; encoding them
// is spread over threads (0: one for each usable core). The files are the
// same, byte for byte, for any number of threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/series_forms.h"
#include "files/frame_encoding.h"
#include "i18n/words.h"
#include "raster/surface.h"
#include "starts/lesson.h"
#include "starts/state_link.h"

// The pictures the window shows at the demo's 60 pauses, in order, drawn
// headless with call recording off: what the export encodes; in the words'
// language, English's by default.
std::vector<Surface> renderDemoFrames(const Words& words = Words{});

// palette: the colours the files give the pictures' indices (kLightPalette
// for print); the captions in the words' language.
bool exportAnimation(const std::filesystem::path& dir, std::string& error, int threads = 0,
                     const Palette& palette = kPalette, const Words& words = Words{});

// The target's coefficients (a start's target or formula, at its h),
// k = 0 ... terms, and their reference values, as a CSV table
// (coefficients_csv.h). At the demo's h they are the demo's own, bit for bit.
// shortfall: "" where the reference values reached their tolerance, else
// what they reached (the table then holds the best values found), as the
// coefficient view says it.
// form: the table's (coefficients_csv.h).
std::string exportCoefficients(const ExplorerStart& start, int terms, std::string& shortfall,
                               SeriesForm form = SeriesForm::trigonometric);
std::string exportCoefficients(const ExplorerStart& start, int terms);

// Where h is too coarse for the start's series at terms, by the curves
// view's rule: "h = 0.05 is too coarse for 99 terms", which the tables also
// carry in their heading; else "".
std::string exportCoarseNote(const ExplorerStart& start, int terms);

// The start's partial sum of terms terms, with its weights, written out in
// the form (written_sum.h), as LaTeX where asked: one line, with its newline.
std::string exportSum(const ExplorerStart& start, int terms, SeriesForm form, bool latex);

// The measures of the start's sums with 1 ... terms terms (convergence.h),
// with its weights, as a CSV table:
//   n,overshoot_percent,l2_error,energy_percent,max_error
// every number with 17 significant digits; the overshoot 0 where the
// extension has no jump. A heading first, as the coefficients' table has.
std::string exportConvergence(const ExplorerStart& start, int terms);

// The pixels of the explorer's exported frames: the window's 1024 x 768
// unless asked, the text at the scale that fits the size, as on the desktop.
// The text is at the record's chosen scale, or where it has none at the one
// that fits the size.
struct PictureSize {
    int width = 1024;
    int height = 768;
};

// How the frames are written: on so many threads (0: one for each usable
// core), all of them or the one alone, and at what size. The colours are
// the record's palette, the light one for print where it says so.
struct FrameFiles {
    int threads = 0;
    bool one = false;  // the last frame alone, as frame-NN.png for its count, without the GIF
    PictureSize size = PictureSize{};
};

// The explorer's frames of the start's record (show/start.h) with 1 ... its
// count (shown.h's shownCount: its terms, or a shape's circles), each drawn
// by the frame function that the explorer draws with (show/frame.h), written
// as the demo's are: frame-01.png ... and fourier.gif; not what it shows once
// they are done. A start formula must compile as a target.
bool exportExplorerFrames(const ExplorerStart& start, const std::filesystem::path& dir,
                          std::string& error, const FrameFiles& files = FrameFiles{});

// The explorer's turning view of the start, its epicycles with its circles
// where it shows them, else the phasors of its sum of its terms, at
// kPhasorFrames times a period apart, from the interval's start (from s = 0),
// as the explorer shows them playing; the GIF shows the period in about 4 s
// and loops without a pause. One frame alone is the first. The epicycles'
// frames keep the trail of the turn so far, and have one more, the whole
// curve the circles draw, which the GIF holds for 2 s; their one frame alone
// is that one.
inline constexpr int kPhasorFrames = 60;
bool exportPhasorFrames(const ExplorerStart& start, const std::filesystem::path& dir,
                        std::string& error, const FrameFiles& files = FrameFiles{});

// The lesson's frames (lesson.h), each its record drawn as the explorer shows
// it playing, written as the demo's are, the GIF showing each for its own
// time (exportedMs, in whole hundredths of a second, at most 655.35 s). The
// files have one palette, the first frame's.
bool exportLesson(const Lesson& lesson, const std::filesystem::path& dir, std::string& error,
                  const FrameFiles& files = FrameFiles{});

// The export's own files in a folder: frame-NN.png (NN two digits or more)
// and fourier.gif. A folder that holds any file an export would write is
// refused, so that the export never replaces work, nor mixes a new deck of
// frames into an old one, unless asked to replace its own earlier files.
inline constexpr int kDemoFrames = 60;  // four targets of 15 frames
// The files of an export of frames frame-01.png ... and fourier.gif; or,
// where only is not 0, the one frame-NN.png with NN = only.
std::vector<std::string> exportedNames(int frames, int only = 0);
// False, with "DIR/frame-01.png is there already: ..." in error, where dir
// holds one of names.
bool clearForExport(const std::filesystem::path& dir, const std::vector<std::string>& names,
                    std::string& error, const Words& words = Words{});
// Before an export with --replace: false, with "DIR/frame-03.png is a folder,
// not a file the export wrote: ..." in error, where a file it would replace
// (names), or, with removesEarlier, one of its earlier files it would
// remove, is not the export's own: a folder, a link, or a file that does
// not start as a PNG or a GIF does.
bool checkReplaceable(const std::filesystem::path& dir, const std::vector<std::string>& names,
                      bool removesEarlier, std::string& error, const Words& words = Words{});
// Removes the export's own files in dir that are not among names, once an
// export with --replace has written those; no other file is touched.
bool removeEarlierExport(const std::filesystem::path& dir, const std::vector<std::string>& names,
                         std::string& error, const Words& words = Words{});

// The same files for the frames that draw hands over, shown for timing's
// hundredths of a second in the GIF: the demo's by default.
inline const GifTiming kDemoTiming{50, 300, {}};  // 500 ms a frame, the end held 3 s
bool exportFrames(const FrameSource& draw, const std::filesystem::path& dir, std::string& error,
                  int threads = 0, const Palette& palette = kPalette,
                  const GifTiming& timing = kDemoTiming, const Words& words = Words{});
