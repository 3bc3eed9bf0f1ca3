// The explorer's page's own words, around the picture: its title and
// heading, the hints, the groups' and fields' names, the file buttons and
// the words its script shows (page.h's PageWord), a row each. The page
// holds them in English (web/web_explore_controls.html) for a reader
// without the program; the program puts them in the record's language.
#pragma once

#include <vector>

#include "i18n/words.h"
#include "window/page.h"

std::vector<PageWord> pageWords(const Words& words);

// The Language control's choices: every language, in its own name.
std::vector<PageLanguage> pageLanguageChoice();
