/*
 * Translates key names to codes and back through one shared table. Towards a code, modifiers are
 * sifted out first, then single characters, table names and function keys are tried in turn;
 * towards a name, the table comes before the function keys and printable ASCII.
 */
#include "web/dom_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "window/keys.h"

namespace {

constexpr int kFunctionKeyCount = 12;  // F1 ... F12

// The names under which browsers report keys that only modify others.
constexpr std::array<std::string_view, 13> kModifierNames{
    "Shift", "Control", "Alt",    "AltGraph", "Meta",    "OS",        "Super",
    "Hyper", "Fn",      "FnLock", "CapsLock", "NumLock", "SymbolLock"};

// Searched from the top in both directions, so where two names share a code the first is the one
// given back: kKeyEscape becomes "Escape", not "Esc".
constexpr std::array<std::pair<std::string_view, int>, 17> kNamedKeys{{
    {"Backspace", kKeyBackspace},
    {"Tab", kKeyTab},
    {"Enter", kKeyReturn},
    {"Escape", kKeyEscape},
    {"Esc", kKeyEscape},
    {"Delete", kKeyDelete},
    {"Insert", kKeyInsert},
    {"Home", kKeyHome},
    {"End", kKeyEnd},
    {"PageUp", kKeyPageUp},
    {"PageDown", kKeyPageDown},
    {"ArrowRight", kKeyRight},
    {"ArrowLeft", kKeyLeft},
    {"ArrowDown", kKeyDown},
    {"ArrowUp", kKeyUp},
    // The keys some keyboards have, and the page's buttons for Ctrl+= and Ctrl+-.
    {"ZoomIn", kKeyTextLarger},
    {"ZoomOut", kKeyTextSmaller},
}};

// The code point of a name that is exactly one UTF-8 character, or -1.
int singleCharacter(std::string_view name) {
    const auto lead = static_cast<unsigned char>(name.empty() ? 0 : name[0]);
    // The lead byte tells how long the character must be; "Tab" starts with an ASCII byte but has
    // three, so it is no character.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (name.empty() || name.size() != length) {
        return -1;
    }
    // The mask strips the length marker from the lead byte, and each later byte adds six bits: C3
    // A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    int codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(name[i]) & 0x3F);
    }
    return codePoint;
}

// "F1" ... "F12"; kKeyUnknown for any other name.
int functionKey(std::string_view name) {
    int number = 0;
    // The digits must run to the end of the name, without a leading zero: "F1x", "F01" and "F13"
    // all fail.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F' ||
        std::from_chars(name.data() + 1, name.data() + name.size(), number).ptr !=
            name.data() + name.size() ||
        name[1] == '0' || number < 1 || number > kFunctionKeyCount) {
        return kKeyUnknown;
    }
    return kKeyF1 + (number - 1);
}

}  // namespace

std::optional<int> keyCodeOfDomKey(std::string_view domKey) {
    if (std::find(kModifierNames.begin(), kModifierNames.end(), domKey) != kModifierNames.end()) {
        return std::nullopt;
    }
    if (const int character = singleCharacter(domKey); character >= 0) {
        // Only ASCII capitals are lowered; other letters keep their case.
        return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
    }
    for (const auto& [name, code] : kNamedKeys) {
        if (name == domKey) {
            return code;
        }
    }
    return functionKey(domKey);
}

std::string domKeyOfCode(int code) {
    for (const auto& [name, named] : kNamedKeys) {
        if (named == code) {
            return std::string(name);
        }
    }
    // Relies on the function keys' codes being consecutive: kKeyF1 + 11 gives "F12".
    if (code >= kKeyF1 && code < kKeyF1 + kFunctionKeyCount) {
        std::string name = std::to_string(code - kKeyF1 + 1);
        name.insert(name.begin(), 'F');
        return name;
    }
    if (code >= ' ' && code < 0x80 && code != kKeyDelete) {
        return std::string(1, static_cast<char>(code));
    }
    return "";
}
