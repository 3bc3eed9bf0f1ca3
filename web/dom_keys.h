// Browser key names (KeyboardEvent.key) as the key codes of keys.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key code of a key press named domKey; nothing for a modifier key alone
// (Shift, Control, Alt, AltGraph, Meta, CapsLock, NumLock and the like), which
// does not count as a key press. A name that is one character gives that
// character, letters in lower case; a named key outside keys.h gives kKeyUnknown.
std::optional<int> keyCodeOfDomKey(std::string_view domKey);

// The browser's name of a key code, as the page's buttons carry it: the
// inverse of keyCodeOfDomKey for the codes it gives, "" for kKeyUnknown and
// codes of no key.
std::string domKeyOfCode(int code);
