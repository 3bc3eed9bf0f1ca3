// The key codes that waitKey returns, the same in every backend.
//
// A key that types one character gives that character, letters in lower case
// ('a', '1', ' '). The others give the codes below. They are SDL2's own key
// codes, so the desktop backend hands SDL's codes on unchanged (sdl_window.cpp
// checks that they agree) and the browser maps its key names onto them.
#pragma once

inline constexpr int kKeyUnknown = 0;  // a key that has no code of its own here
inline constexpr int kNoKey = -1;      // waitKeyFor: the time ran out first

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;  // in the browser also a click or tap on the picture
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyDelete = 127;

// Keys that type nothing carry this flag over their keyboard position.
inline constexpr int kKeyPositionFlag = 1 << 30;
inline constexpr int kKeyF1 = kKeyPositionFlag | 58;  // F2 ... F12 follow in order
inline constexpr int kKeyF11 = kKeyF1 + 10;
inline constexpr int kKeyInsert = kKeyPositionFlag | 73;
inline constexpr int kKeyHome = kKeyPositionFlag | 74;
inline constexpr int kKeyPageUp = kKeyPositionFlag | 75;
inline constexpr int kKeyEnd = kKeyPositionFlag | 77;
inline constexpr int kKeyPageDown = kKeyPositionFlag | 78;
inline constexpr int kKeyRight = kKeyPositionFlag | 79;
inline constexpr int kKeyLeft = kKeyPositionFlag | 80;
inline constexpr int kKeyDown = kKeyPositionFlag | 81;
inline constexpr int kKeyUp = kKeyPositionFlag | 82;

// What waitTextFor gives for text rather than a key; no key of SDL's has these.
inline constexpr int kKeyText = kKeyPositionFlag | 1000;      // a key typed a character
inline constexpr int kKeyTextLine = kKeyPositionFlag | 1001;  // the page's field gave a whole line

// The page's "Load samples" gave a file: waitInputFor's text holds its name,
// a newline, then what it holds.
inline constexpr int kKeySamplesFile = kKeyPositionFlag | 1005;

// The page's address changed to another link (its fragment edited, or a link
// followed within the page): waitInputFor's text holds the fragment without
// its '#'.
inline constexpr int kKeyLink = kKeyPositionFlag | 1006;

// Not a key: the input has ended for good, as the headless layer's script
// once used up. A program ends at once, as when its window is closed.
inline constexpr int kInputEnded = kKeyPositionFlag | 1007;

// The page's interval fields gave their "A,B" whole, in waitInputFor's text.
inline constexpr int kKeyIntervalLine = kKeyPositionFlag | 1008;

// The page's "Open lesson" gave a file: waitInputFor's text holds its name,
// a newline, then what it holds.
inline constexpr int kKeyLessonFile = kKeyPositionFlag | 1009;

// Not a key: the window's picture has a new size (followWindowSize, window.h).
inline constexpr int kWindowResized = kKeyPositionFlag | 1010;

// Ctrl with = (or +) and Ctrl with - on the desktop: the text larger or smaller.
inline constexpr int kKeyTextLarger = kKeyPositionFlag | 1011;
inline constexpr int kKeyTextSmaller = kKeyPositionFlag | 1012;

// The page's terms slider was moved: waitInputFor's text holds the number
// of terms, "1" ... "99".
inline constexpr int kKeyTermsLine = kKeyPositionFlag | 1013;

// The page's "Load SVG" gave a file, read by the browser's own XML parser:
// waitInputFor's text holds its name, a newline, its size in bytes, a
// newline, then the parser's walk as records (analysis/svg_document.h).
inline constexpr int kKeySvgFile = kKeyPositionFlag | 1014;

// The mouse wheel turned a step away from the user or toward; on a page,
// two fingers on the picture as far apart again or half as far.
inline constexpr int kKeyWheelUp = kKeyPositionFlag | 1015;
inline constexpr int kKeyWheelDown = kKeyPositionFlag | 1016;

// The page's Language control chose a language: waitInputFor's text holds
// its token, "de" (i18n/languages.h).
inline constexpr int kKeyLanguageLine = kKeyPositionFlag | 1017;

// Whether waitInputFor's text comes with the key: a line, a file or a link.
constexpr bool carriesText(int key) {
    return key == kKeyTextLine || key == kKeySamplesFile || key == kKeyLink ||
           key == kKeyIntervalLine || key == kKeyLessonFile || key == kKeyTermsLine ||
           key == kKeySvgFile || key == kKeyLanguageLine;
}

// What waitInputFor gives for the pointer: the main mouse button, a pen or a
// finger going down, moving while down, and coming up.
inline constexpr int kPointerPress = kKeyPositionFlag | 1002;
inline constexpr int kPointerMove = kKeyPositionFlag | 1003;
inline constexpr int kPointerRelease = kKeyPositionFlag | 1004;
