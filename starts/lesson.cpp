/*
 * Turns a lesson's text into a list of timed frames and converts lessons to and from page links. A
 * file or a decoded link ends in parseLesson, which checks and splits the lines and plays each
 * step on one Playing, whose shown picture and function library carry over from line to line; so a
 * step's meaning depends on the lines before it. Steps that change the picture set its changed
 * flag, and addFrame turns the picture into a frame when time passes on it. A failing step returns
 * false with a message, to which the callers add the line number, then the path or the link. The
 * remaining functions serve a finished lesson: its address, caption, export time, function and
 * look.
 */
#include "starts/lesson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "analysis/formula_target.h"
#include "analysis/series_choice.h"
#include "show/settings.h"
#include "show/tokens.h"
#include "show/told.h"
#include "show/views.h"
#include "starts/printable.h"
#include "starts/samples_file.h"
#include "starts/state_link.h"

namespace {

// Lessons are a few kilobytes; reading stops past this, and the limits on
// lines and steps refuse what was read.
constexpr std::size_t kLargestLessonFile = 1u << 20;  // bytes

// Characters, not bytes: a line's limit counts what the teacher typed.
std::size_t characterCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so counting the others counts one per character:
    // a two-byte é adds 1. This holds only for whole sequences, so parseLesson calls isUtf8 first.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;  // not a continuation byte
    }));
}

// Whether text is UTF-8: every sequence whole, none longer than it must be,
// no surrogate and nothing past U+10FFFF.
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence's length. 0 stands for a byte that
        // cannot begin one: a stray continuation byte, or 0xF8 and above.
        const std::size_t length = byte < 0x80             ? 1
                                   : (byte & 0xE0) == 0xC0 ? 2
                                   : (byte & 0xF0) == 0xE0 ? 3
                                   : (byte & 0xF8) == 0xF0 ? 4
                                                           : 0;
        // The second test refuses a sequence cut off by the end of the text, so the loop over k
        // below stays within it.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // The mask keeps the first byte's payload bits: 0x1F for length 2, 0x0F for 3 and 0x07 for
        // 4. Each continuation byte then adds six more.
        unsigned code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by length. The bytes C0 80 decode to
        // 0, below 0x80, and so are refused as longer than necessary.
        constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The carriage return counts as blank so that lines ending in CR LF lose it when trimmed. The
// newline is not needed here, as parseLesson splits at it.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A text of blanks alone gives "": the first loop brings from up to to, and the second then has
// nothing to do.
std::string trimmed(const std::string& text) {
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && isBlank(text[from])) {
        ++from;
    }
    while (to > from && isBlank(text[to - 1])) {
        --to;
    }
    return text.substr(from, to - from);
}

// "500ms", "2s", "1.5s" as milliseconds, 1 ... kLongestLessonWaitMs.
bool parseDuration(const std::string& text, int& ms) {
    // "ms" is tried first, because "500ms" also ends with "s". The size tests leave at least one
    // character before the unit, which number.front() below relies on.
    const bool millis = text.size() > 2 && text.ends_with("ms");
    const bool seconds = !millis && text.size() > 1 && text.ends_with("s");
    if (!millis && !seconds) {
        return false;
    }
    const std::string number = text.substr(0, text.size() - (millis ? 2 : 1));
    // Allowing digits and dots alone keeps out other forms strtod reads, such as signs, exponents,
    // hexadecimal and "inf".
    if (number.find_first_not_of("0123456789.") != std::string::npos || number.front() == '.') {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // strtod stops at a second dot, so "1.2.3" leaves a rest and is refused.
    if (end != number.c_str() + number.size()) {
        return false;
    }
    const double total = millis ? value : value * 1000.0;
    // The total must be a whole number of milliseconds: "1.5s" gives 1500 and passes, "0.5ms" is
    // below 1, and "2.5ms" is not whole. The upper limit also makes the cast to int below fit.
    if (!(total >= 1.0) || total > kLongestLessonWaitMs || total != std::round(total)) {
        return false;
    }
    ms = static_cast<int>(total);
    return true;
}

// The lesson played out so far: the picture shown and whether time has
// passed on it yet.
struct Playing {
    // The caller's lesson, filled in place as the steps are played, so a refused lesson can leave
    // some frames in it.
    Lesson& lesson;
    ExplorerStart start;  // start.shown is the picture shown
    // The functions in force at the current line; addFrame copies from it what a frame needs.
    FunctionLibrary library;
    // Where relative samples paths start; empty for a lesson from a link.
    std::string folder;
    Words words;          // of its messages
    bool changed = true;  // since the last frame: the next time step makes a new one
};

// Lets time pass on the current picture. An unchanged picture has its last frame held longer; a
// changed one, or the very first, becomes a new frame. So "wait 2s" and "wait 1s" in a row make
// one frame of 3000 ms.
bool addFrame(Playing& playing, int ms, bool waitKey, std::string& error) {
    if (!playing.changed && !playing.lesson.frames.empty()) {
        LessonFrame& last = playing.lesson.frames.back();
        // Tested before adding, so a refused wait leaves the frame's time as it was. Twenty-four
        // waits of an hour reach exactly 86400000 and pass; one more of any length is refused.
        if (static_cast<long long>(last.ms) + ms > kLongestLessonFrameMs) {
            error = say(playing.words, "one picture held for more than a day");
            return false;
        }
        last.ms += ms;
        // Once a frame waits for a key it keeps doing so, whatever waits follow. The order is not
        // kept: "wait key" then "wait 2s" gives the same frame as the reverse.
        last.waitKey = last.waitKey || waitKey;
        return true;
    }
    if (playing.lesson.frames.size() == kMostLessonFrames) {
        error = sayWith(playing.words, "more than %s frames", {std::to_string(kMostLessonFrames)});
        return false;
    }
    LessonFrame frame;
    frame.shown = playing.start.shown;
    // A later line may replace the library's samples or formula, so the frame takes its own copy,
    // and only of the one its target uses. takeLessonFunction later puts it back into a library.
    if (playing.start.shown.target == kSampledTarget) {
        frame.samples = playing.library.samples;
    }
    if (playing.start.shown.target == kOwnTarget) {
        frame.own = playing.library.own;
    }
    frame.ms = ms;
    frame.waitKey = waitKey;
    playing.lesson.frames.push_back(std::move(frame));
    // From here on, further time extends this frame until a step sets changed again.
    playing.changed = false;
    return true;
}

// The terms of "N", "A..B" or "N,M,...", each 1 ... 99.
bool parseTermsList(const std::string& text, std::vector<int>& terms, std::string& error,
                    const Words& words) {
    const std::size_t dots = text.find("..");
    if (dots != std::string::npos) {
        int from = 0;
        int to = 0;
        if (!parseTermsText(text.substr(0, dots), from) ||
            !parseTermsText(text.substr(dots + 2), to)) {
            error = sayWith(words, "terms %s: not A..B with A and B from 1 to 99", {text});
            return false;
        }
        // The range may run downwards: "5..1" steps by -1 and ends when n reaches 0, having added
        // 5, 4, 3, 2, 1. With A equal to B it adds that one count.
        const int step = from <= to ? 1 : -1;
        for (int n = from; n != to + step; n += step) {
            terms.push_back(n);
        }
        return true;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // At the last item comma is npos, and the huge count makes substr take the rest of the
        // text. After a trailing comma, as in "3,", start equals the size and the item is empty,
        // which is refused below.
        const std::string one = text.substr(start, comma - start);
        int n = 0;
        if (one.empty()) {
            // The list is never empty: its line has the terms before any space.
            error = say(words, start == 0 ? toSay("terms: an empty item before a comma")
                               : comma == std::string::npos
                                   ? toSay("terms: an empty item after a comma")
                                   : toSay("terms: an empty item between commas"));
            return false;
        }
        if (!parseTermsText(one, n)) {
            error = sayWith(words, "terms %s: not a whole number from 1 to 99", {one});
            return false;
        }
        terms.push_back(n);
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

// Without "every" the step only sets the number of terms, and a later wait makes the frame. With
// it, the step makes its own frames, so "1..3 every 500ms" adds three of 500 ms.
bool playTerms(Playing& playing, const std::string& argument, std::string& error) {
    const std::size_t space = argument.find(' ');
    const std::string list = argument.substr(0, space);
    std::vector<int> terms;
    if (!parseTermsList(list, terms, error, playing.words)) {
        return false;
    }
    if (space == std::string::npos) {
        if (terms.size() > 1) {
            error = say(playing.words, "'every' expected after the terms");
            return false;
        }
        // parseTermsList returns true only with at least one count in the list, so the first
        // element exists.
        playing.start.shown.terms = terms[0];
        playing.changed = true;
        return true;
    }
    const std::string rest = trimmed(argument.substr(space));
    // rest is already trimmed, so the blank after "every" means that something follows it; "every"
    // alone is refused here.
    if (!rest.starts_with("every ")) {
        error = say(playing.words, "'every' expected after the terms");
        return false;
    }
    const std::string duration = trimmed(rest.substr(6));
    int ms = 0;
    if (!parseDuration(duration, ms)) {
        error = sayWith(playing.words, "every %s: not a time such as 500ms or 2s, up to an hour",
                        {duration});
        return false;
    }
    for (const int n : terms) {
        playing.start.shown.terms = n;
        // Set for each count, even one equal to the last, so "3,3 every 1s" makes two frames
        // rather than one held for two seconds.
        playing.changed = true;
        if (!addFrame(playing, ms, false, error)) {
            return false;
        }
    }
    return true;
}

// The user's formula that the function's or the interval's line left, compiled
// on the interval into the library.
bool compileFunction(Playing& playing, std::string& error) {
    const Shown& shown = playing.start.shown;
    if (shown.target != kOwnTarget) {
        return true;
    }
    Expression expression;
    ExpressionError problem;
    if (!compileTargetOn(shown.ownFormula, shown.interval, expression, problem)) {
        // Columns of the formula, as --function counts them, which its
        // messages refer to ("for the '(' at column 4").
        error = problem.column > 0 ? sayWith(playing.words, "function: %s",
                                             {told(playing.words, describedError(problem))})
                                   : told(playing.words, errorSaying(problem));
        return false;
    }
    // Stored only once it has compiled, so a formula with an error leaves the library's former one
    // in place.
    playing.library.own = expression;
    return true;
}

bool playSamples(Playing& playing, const std::string& argument, std::string& error) {
    // An absolute path is used as it stands, and so is any path where the folder is empty.
    // Otherwise the folder goes in front: "a.csv" in "lessons" is read as "lessons/a.csv".
    const std::string path = argument.starts_with("/") || playing.folder.empty()
                                 ? argument
                                 : playing.folder + "/" + argument;
    std::string problem;
    Samples samples;
    Shown& shown = playing.start.shown;
    // The file is read for the interval in force at this line, so an interval line meant for the
    // samples has to come before them.
    if (!readSamplesFile(path, shown.interval, samples, problem, playing.words)) {
        error = sayWith(playing.words, "samples %s: %s", {argument, problem});
        return false;
    }
    playing.library.samples = samples;
    shown.sampledName = samplesCaption(argument);
    // The target is the same for whichever samples are loaded; the digest is what tells two sets
    // apart in the function's key (show/work.h).
    shown.samplesDigest = samplesDigest(samples);
    shown.target = kSampledTarget;
    shown.ownFormula.clear();
    return true;
}

// A line of a setting's row (show/settings.h), in the view it applies to.
bool playSetting(Playing& playing, const SettingRow& row, const std::string& keyword,
                 const std::string& argument, std::string& error) {
    const Shown& shown = playing.start.shown;
    const Words& words = playing.words;
    const std::string given = argument.empty() ? keyword : keyword + " " + argument;
    // The view is the one in force at this line, so a view line must come before the settings that
    // need it.
    if (!appliesTo(row, shown.view)) {
        error = notForViewError(keyword, row, shown.view, words);
        return false;
    }
    // The terms have their own reader because their line may also make frames, which a plain
    // setting never does.
    if (keyword == "terms") {
        if (argument.empty()) {
            error = say(words, "the terms expected: N, A..B every D or N,M,... every D");
            return false;
        }
        return playTerms(playing, argument, error);
    }
    SettingProblem problem;
    if (!readSetting(row, argument, false, playing.start, words, problem)) {
        error = settingError(given, problem, false, words);
        return false;
    }
    if (row.look) {
        // Adds the setting's link letter to the list that keepLook searches, so that the person's
        // own choice no longer replaces what the lesson set.
        playing.lesson.setsLook += row.link;
    }
    playing.changed = true;
    // The line may have changed the formula or the interval it is compiled on, so both cases are
    // brought up to date here; for other targets this does nothing.
    return compileFunction(playing, error);
}

// One step, its keyword and the rest of its line. False with error for a
// step that cannot be played.
bool playStep(Playing& playing, const std::string& line, const std::string& keyword,
              const std::string& argument, std::string& error) {
    const Words& words = playing.words;
    // The title is not part of a frame's picture, so changed stays as it is and the step splits no
    // frame.
    if (keyword == "title") {
        playing.lesson.title = argument;
        return true;
    }
    if (keyword == "say") {
        // An empty argument clears the caption. Either way the picture counts as changed, so the
        // next time step makes a new frame.
        playing.start.shown.lessonSay = argument;
        playing.changed = true;
        return true;
    }
    if (keyword == "samples") {
        if (argument.empty() || !playSamples(playing, argument, error)) {
            // error is still empty only when the argument was missing, as playSamples was then not
            // called. This relies on the caller passing an empty error.
            error = error.empty() ? sayWith(words, "unknown step '%s'", {line}) : error;
            return false;
        }
        playing.changed = true;
        return true;
    }
    if (keyword == "wait") {
        int ms = 0;
        if (argument == "key") {
            return addFrame(playing, 0, true, error);
        }
        if (!parseDuration(argument, ms)) {
            error = sayWith(words, "wait %s: not key, or a time such as 500ms or 2s, up to an hour",
                            {argument});
            return false;
        }
        return addFrame(playing, ms, false, error);
    }
    // The table is asked last, after the words handled above. The terms step also arrives through
    // it, and playSetting sends it on to playTerms.
    if (const SettingRow* row = settingOfLesson(keyword)) {
        return playSetting(playing, *row, keyword, argument, error);
    }
    error = sayWith(words, "unknown step '%s'", {line});
    return false;
}

}  // namespace

// Starts from an emptied lesson and plays it line by line. A text without steps still gives one
// frame: the starting picture, held for a key. After a failure the lesson may be partly filled, so
// callers must go by the result.
bool parseLesson(const std::string& text, const std::string& folder, Lesson& lesson,
                 std::string& error, const Words& words, const Shown& look) {
    lesson = Lesson{};
    Playing playing{lesson, ExplorerStart{}, presetLibrary(), folder, words};
    // The empty lesson sets no look of its own, so all four look settings are taken from look
    // before the first step.
    keepLook(playing.start.shown, look, Lesson{});
    std::size_t steps = 0;
    // A byte-order mark, which editors on Windows write first, is no step.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    int lastStepLine = 0;
    // The <= lets a last line without a newline, or an empty text, be handled; start then becomes
    // size + 1 and ends the loop. The number counts blank and comment lines too, so messages match
    // what an editor shows.
    for (int number = 1; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string raw = text.substr(start, end - start);
        start = end + 1;
        // The problem within the message of its line, as a language orders them.
        const auto at = [&words, number](const std::string& problem) {
            return sayWith(words, "line %s: %s", {std::to_string(number), problem});
        };
        if (!isUtf8(raw)) {
            error = at(say(words, "not UTF-8 text"));
            return false;
        }
        // Measured before trimming and before comments are skipped, so surrounding blanks and
        // comment lines fall under the limit too.
        if (characterCount(raw) > kLongestLessonLine) {
            error = at(
                sayWith(words, "longer than %s characters", {std::to_string(kLongestLessonLine)}));
            return false;
        }
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Blank lines and comments were skipped above and do not count as steps.
        if (++steps > kMostLessonSteps) {
            error = at(sayWith(words, "more than %s steps", {std::to_string(kMostLessonSteps)}));
            return false;
        }
        lastStepLine = number;
        const std::size_t space = line.find_first_of(" \t");
        const std::string keyword = line.substr(0, space);
        const std::string argument = space == std::string::npos ? "" : trimmed(line.substr(space));
        std::string problem;
        if (!playStep(playing, line, keyword, argument, problem)) {
            // The problem may quote the lesson's own text, so it goes through printable before it
            // is shown.
            error = at(printable(problem));
            return false;
        }
    }
    // What the last steps changed is the lesson's end: shown until a key.
    if (playing.changed && !addFrame(playing, 0, true, error)) {
        // Told at the line of the last step, whose change the frame shows.
        error = sayWith(words, "line %s: %s", {std::to_string(lastStepLine), error});
        return false;
    }
    // The limit is on the bytes before encoding, the same measure lessonOfLink applies after
    // decoding, so a link made here is not refused there for its length. A longer text leaves the
    // link empty.
    if (text.size() <= kLongestLinkedLesson) {
        lesson.link = "lesson=" + percentEncode(text);
    }
    return true;
}

bool readLessonFile(const std::string& path, Lesson& lesson, std::string& error, const Words& words,
                    const Shown& look) {
    std::string text;
    std::string problem;
    // The samples are looked up beside the lesson: "a/b.txt" gives the folder "a", and a bare file
    // name gives "".
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    if (!readTextFile(path, kLargestLessonFile, text, problem, words)) {
        error = sayWith(words, "%s: %s", {path, problem});
        return false;
    }
    if (text.size() > kLargestLessonFile) {
        error = sayWith(words, "%s: %s",
                        {path, sayWith(words, "larger than %s KB",
                                       {std::to_string(kLargestLessonFile >> 10)})});
        return false;
    }
    if (!parseLesson(text, folder, lesson, problem, words, look)) {
        error = sayWith(words, "%s: %s", {path, problem});
        return false;
    }
    return true;
}

bool isLessonLink(const std::string& fragment) {
    return fragment.starts_with("lesson=");
}

// Expects a fragment that isLessonLink accepts, as it skips the prefix without checking it. The
// place is read first, but can be compared with the frames only after the lesson has been played.
bool lessonOfLink(const std::string& fragment, Lesson& lesson, std::string& error,
                  const Words& words, const Shown& look) {
    // The text is percent-encoded, so that a '&' ends it.
    const std::size_t textEnd = fragment.find('&');
    const std::string place = textEnd == std::string::npos ? "" : fragment.substr(textEnd + 1);
    std::string text;
    if (!percentDecode(
            fragment.substr(std::strlen("lesson="), textEnd == std::string::npos
                                                        ? std::string::npos
                                                        : textEnd - std::strlen("lesson=")),
            text)) {
        error = say(words, "link: lesson: not percent-encoded text");
        return false;
    }
    // 0 means that no place was given, which no valid place can be, since K starts at 1. An '&'
    // with nothing after it counts as none.
    int at = 0;
    if (!place.empty() &&
        (!place.starts_with("at=") ||
         !parseWholeNumber(place.substr(3), 1, static_cast<int>(kMostLessonFrames), at))) {
        error =
            sayWith(words, "link: lesson: '%s' is not at=K, a frame from 1", {printable(place)});
        return false;
    }
    if (text.size() > kLongestLinkedLesson) {
        error = sayWith(words, "link: lesson: longer than %s bytes; open it as a file",
                        {std::to_string(kLongestLinkedLesson)});
        return false;
    }
    std::string problem;
    if (!parseLesson(text, "", lesson, problem, words, look)) {
        error = sayWith(words, "link: lesson: %s", {problem});
        return false;
    }
    if (at > static_cast<int>(lesson.frames.size())) {
        error = sayWith(words, "link: lesson: at=%s is past its %s frames",
                        {std::to_string(at), std::to_string(lesson.frames.size())});
        return false;
    }
    if (at > 0) {
        // Links count frames from 1 and pausedAt from 0: at=3 opens frame 2.
        lesson.pausedAt = static_cast<std::size_t>(at - 1);
    }
    return true;
}

// The reverse of the place read by lessonOfLink: paused at frame 2, the link ends in "&at=3".
// While playing, the link has no place and so opens at the start.
std::string lessonPlaceLink(const Lesson& lesson, std::size_t frame, bool paused) {
    if (lesson.link.empty() || !paused) {
        return lesson.link;
    }
    return lesson.link + "&at=" + std::to_string(frame + 1);
}

// Only these two targets have data carried in the frame. For any other target the library is left
// untouched.
void takeLessonFunction(const LessonFrame& frame, FunctionLibrary& library) {
    if (frame.shown.target == kOwnTarget) {
        library.own = frame.own;
    } else if (frame.shown.target == kSampledTarget) {
        library.samples = frame.samples;
    }
}

// A frame with 2000 ms and a key counts 5000 ms; one that waits only for a key counts 3000.
int exportedMs(const LessonFrame& frame) {
    return frame.ms + (frame.waitKey ? kLessonKeyWaitMs : 0);
}

std::string lessonCaption(const Lesson& lesson, std::size_t frame, const Words& words) {
    const std::string step = std::to_string(frame + 1);
    const std::string steps = std::to_string(lesson.frames.size());
    // TRANSLATORS: where a paused lesson is: its step (a frame it shows) of all.
    return lesson.title.empty() ? sayWith(words, "step %s of %s", {step, steps})
                                : sayWith(words, "%s, step %s of %s", {lesson.title, step, steps});
}

void keepLook(Shown& shown, const Shown& look, const Lesson& lesson) {
    // The keys are single letters, so finding one anywhere in setsLook means that the lesson set
    // it. With "lz" the language and text size stay as the lesson has them, and light and the dot
    // size come from look. These letters must match the link letters of the settings' rows, which
    // playSetting collects.
    const auto keeps = [&lesson](const char* key) {
        return lesson.setsLook.find(key) == std::string::npos;
    };
    if (keeps("l")) {
        shown.language = look.language;
    }
    if (keeps("p")) {
        shown.light = look.light;
    }
    if (keeps("z")) {
        shown.chosenTextScale = look.chosenTextScale;
    }
    if (keeps("d")) {
        shown.dotSize = look.dotSize;
    }
}
