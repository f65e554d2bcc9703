// The menu texts of the current language, one entry per line of sys/lang/mnu.*.
#pragma once

#include "core/language_data.h"
#include "lang/language.h"

// Rebuilds MenuStrings from the current language's menu file. A missing file
// or one with fewer than 16 usable lines ends the program through the
// load-failure box.
void loadMenuStrings(LanguageIndex language);

// Entry index of MenuStrings; an absent one reads as empty (the loader
// guarantees entries 0..15).
const char* menuText(int index);

// Entries after those of the title and game screens, which a menu file may
// leave out (they then read as empty): the names of the computer's levels,
// Beginner to Champion.
constexpr int LevelNameEntry = 16;
