// The explorer's commands, one row each: the keys it answers, what it does
// to the state (an effect for the caller, explorer_state.h), its line in the
// help, and the page's buttons that do the same. The help box, the page's
// buttons and the keys' handling (applyKey) are all made from this table; a
// view's row (show/views.h) gives its command's keys and words.
#pragma once

#include <cstddef>
#include <vector>

#include "explorer/explorer_state.h"
#include "explorer/explorer_view.h"
#include "window/page.h"

// A button of the page's (page.h's PageButton), as the table holds it.
struct ButtonRow {
    const char* place = nullptr;  // nullptr past the row's last button
    int key = 0;
    const char* text = "";
    const char* name = "";  // its accessible name where the text says less
    bool toggles = false;
};

inline constexpr std::size_t kMostCommandKeys = 5;
inline constexpr std::size_t kMostCommandButtons = 2;

struct CommandRow {
    // keys.h codes, a letter as its lowercase character; kKeyUnknown past the last.
    int keys[kMostCommandKeys];
    ExplorerEffect (*effect)(ExplorerState& state, int key);
    const char* helpKeys;  // as the help names them; "" for a command only the page offers
    const char* helpWords;
    const char* pageHelpWords;  // where the page's differ (a finger draws too); nullptr if not
    // The help's names of the page's means to do the same, where they are not
    // its buttons (a field, a file to choose); nullptr to name the buttons.
    const char* pageMeans;
    ButtonRow buttons[kMostCommandButtons];  // in the order the help names them
    // The option of the setting it changes (show/settings.h), or nullptr: a
    // command for a setting that the view does not show does nothing, its
    // button idle; a flag's command flips it, and its button shows it pressed.
    const char* setting = nullptr;
    // Whether it works while a lesson plays, which holds every other key for
    // itself: the help, the full screen and the look.
    bool duringLesson = false;
};

// Every command, in the help's order; a view's row made from its row in
// the views' table, and a view the table does not place at the end.
const std::vector<CommandRow>& commandRows();

// The row whose keys hold key, or nullptr.
const CommandRow* commandOfKey(int key);

// Whether W has something to save: the function's samples, or in a shape's
// views a drawn shape's points.
bool hasSamplesToSave(const Shown& shown);

// Whether the command changes nothing in the record's view: its setting is
// not one the view shows.
bool commandIdleInView(const CommandRow& command, const Shown& shown);

// Every button of the page, row by row, in the words' language.
std::vector<PageButton> pageButtons(const Words& words);
