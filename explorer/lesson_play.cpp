/*
 * Turns a key, or the end of a frame's time, into a new place in the lesson and a LessonMove
 * telling the caller what to do. Steps either way go through startLessonFrame, so the frame and
 * its waiting flag change together, while paused carries over.
 */
#include "explorer/lesson_play.h"

#include "window/keys.h"

namespace {

LessonMove next(const Lesson& lesson, LessonPlay& play) {
    // Adding 1 to frame, not taking 1 from the size, keeps an empty lesson from wrapping around.
    if (play.frame + 1 >= lesson.frames.size()) {
        return LessonMove::leave;
    }
    startLessonFrame(lesson, play, play.frame + 1);
    return LessonMove::show;
}

}  // namespace

void startLessonFrame(const Lesson& lesson, LessonPlay& play, std::size_t frame) {
    play.frame = frame;
    const LessonFrame& shown = lesson.frames[frame];
    play.waiting = shown.ms == 0 && shown.waitKey;
}

int lessonWaitMs(const Lesson& lesson, const LessonPlay& play) {
    return play.paused || play.waiting ? -1 : lesson.frames[play.frame].ms;
}

LessonMove lessonKey(const Lesson& lesson, LessonPlay& play, int key) {
    if (key == kInputEnded) {
        return LessonMove::quit;
    }
    if (key == kKeyEscape) {
        return LessonMove::leave;
    }
    if (key == kNoKey) {
        if (play.paused || play.waiting) {
            return LessonMove::nothing;
        }
        if (lesson.frames[play.frame].waitKey) {
            play.waiting = true;
            return LessonMove::show;  // with the line that asks for a key
        }
        return next(lesson, play);
    }
    if (key == kKeyLeft) {
        if (play.frame == 0) {
            return LessonMove::nothing;
        }
        startLessonFrame(lesson, play, play.frame - 1);
        return LessonMove::show;
    }
    // While paused, a waiting frame does not take just any key: Space must first resume it.
    if (key == kKeyRight || (play.waiting && !play.paused)) {
        return next(lesson, play);
    }
    if (key == ' ') {
        play.paused = !play.paused;
        return LessonMove::show;
    }
    return LessonMove::nothing;
}
