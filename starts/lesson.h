// A lesson: a teacher's own self-running sequence, read from a plain UTF-8
// text file, one step a line, '#' starting a comment, blank lines ignored:
//   title TEXT                 the lesson's name, in its caption line
//   samples FILE               t,f rows, FILE relative to the lesson's folder
//   terms N                    terms A..B every D           terms N,M,... every D
//   say TEXT                   a caption line until the next say; say alone clears it
//   wait key                   wait D        (D as 500ms or 2s)
// and a line for each setting of the settings' table (show/settings.h), its
// lesson word and a value: function NAME|FORMULA, interval A,B, series KIND,
// view V, light on|off, circles N, order radius|frequency and the others. A
// setting for a view it does not apply to is refused: in the epicycles the
// count is circles, not terms.
//
// The steps are played out here, once, into the frames they show: every step
// that changes what is shown changes the picture at once, and a picture is a
// frame only where time passes on it (terms ... every D, wait D, wait key).
// A picture replaced before any time has passed is never seen; a wait on a
// picture that has not changed holds the frame before it longer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/expression.h"
#include "analysis/samples.h"
#include "i18n/words.h"
#include "show/function_library.h"
#include "show/shown.h"

inline constexpr std::size_t kMostLessonSteps = 1000;
inline constexpr std::size_t kMostLessonFrames = 500;
inline constexpr std::size_t kLongestLessonLine = 200;  // characters
inline constexpr int kLongestLessonWaitMs = 3600000;    // an hour
// What one frame's waits add up to at most, so that a thousand of them stay an int.
inline constexpr int kLongestLessonFrameMs = 86400000;  // a day
// What the export counts for a wait key, which has no end of its own.
inline constexpr int kLessonKeyWaitMs = 3000;

// One picture of the lesson, and how long it is shown.
struct LessonFrame {
    Shown shown;           // what is shown; its say line in lessonSay
    Samples samples;       // the function's, where shown.target is kSampledTarget
    Expression own;        // the formula compiled on its interval, where it is kOwnTarget
    int ms = 0;            // shown for this long, then
    bool waitKey = false;  // until a key as well
};

struct Lesson {
    std::string title;
    // The link keys of the look's settings (the language, the palette, the
    // text's size, the dots'; one letter each) that its lines set: the others
    // are the person's, whatever they choose while it plays.
    std::string setsLook;
    std::vector<LessonFrame> frames;
    // Its text as a link's fragment, "lesson=" and the text percent-encoded,
    // where it is short enough for one (kLongestLinkedLesson); else "".
    std::string link;
    // Where a link's place (at=K) opens it: frame K - 1, paused; none for
    // the start, playing.
    std::optional<std::size_t> pausedAt;
};

// Reads the text of a lesson file found in folder (where its samples files
// are). False, with "line 4: 'every' expected after the terms" or the like in
// error, for a lesson that cannot be played: nothing of it is shown.
// Its frames start with look's language, palette, text size and dots.
bool parseLesson(const std::string& text, const std::string& folder, Lesson& lesson,
                 std::string& error, const Words& words = Words{}, const Shown& look = Shown{});

// The file at path, read and parsed; error as parseLesson's, after the path:
// "lesson.txt: line 4: ...", or why the file cannot be read.
bool readLessonFile(const std::string& path, Lesson& lesson, std::string& error,
                    const Words& words = Words{}, const Shown& look = Shown{});

// A page's link may carry a short lesson: "lesson=" and its text,
// percent-encoded, at most kLongestLinkedLesson bytes once decoded; and
// where it was paused, "&at=K", K the frame from 1, as its caption counts.
inline constexpr std::size_t kLongestLinkedLesson = 2048;
bool isLessonLink(const std::string& fragment);
// False, with "link: lesson: line 2: ..." in error, where it cannot be played.
bool lessonOfLink(const std::string& fragment, Lesson& lesson, std::string& error,
                  const Words& words = Words{}, const Shown& look = Shown{});

// shown with look's language, palette, text size and dots, but for those
// that the lesson's lines set.
void keepLook(Shown& shown, const Shown& look, const Lesson& lesson);

// The address while the lesson plays: its link, with its place while it is
// paused at frame (0-based); "" where its text is too long for a link.
std::string lessonPlaceLink(const Lesson& lesson, std::size_t frame, bool paused);

// The frame's function into the library, where it is the user's own or
// samples: what workOut (show/work.h) then reads.
void takeLessonFunction(const LessonFrame& frame, FunctionLibrary& library);

// How long the frame is shown in a file of the lesson's frames: a wait key as
// kLessonKeyWaitMs more.
int exportedMs(const LessonFrame& frame);

// The caption line of frame (0-based) of the lesson: "lesson 12/48", after
// the title where there is one: "The square wave, lesson 12/48".
std::string lessonCaption(const Lesson& lesson, std::size_t frame, const Words& words = Words{});

// The line a wait for a key shows on a page, where a tap is the key: a
// desktop's shows none, so that the demo's lesson is the demo's frames.
inline constexpr const char* kKeyWaitLine = toSay("tap or press a key to go on");
