// Playing a lesson (lesson.h) in the explorer: where it is, and what a key or
// the end of a frame's time does to that. Space pauses and resumes; Right and
// Left step to the next or previous frame; Escape leaves the lesson for free
// exploring where it stands, as the lesson's end does. A frame that waits for
// a key, once its time is out, goes on at any key but Escape and Left.
#pragma once

#include <cstddef>

#include "starts/lesson.h"

struct LessonPlay {
    std::size_t frame = 0;
    bool paused = false;
    bool waiting = false;  // the frame's time is out, and it waits for a key
};

enum class LessonMove { nothing, show, leave, quit };

// How long the frame shown lasts from now: -1 for no limit (paused, or
// waiting for a key).
int lessonWaitMs(const Lesson& lesson, const LessonPlay& play);

// What key (kNoKey: the frame's time ran out) does; show: the frame, or its
// caption, changed; leave: the lesson is over; quit: the input has ended
// for good (kInputEnded), and the program with it.
LessonMove lessonKey(const Lesson& lesson, LessonPlay& play, int key);

// The play at the start of frame: waiting already where it has no time of its own.
void startLessonFrame(const Lesson& lesson, LessonPlay& play, std::size_t frame);
