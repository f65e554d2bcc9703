// Everything that belongs to one language: its letter set, its dictionary
// and its menu texts, loaded in that fixed order, and the one place the
// language changes. What depends on the loaded language in the layers above
// (the computer's word index and leave table) listens here; the shell
// installs the listener at start-up, the tools before they load.
#pragma once

#include <cstdint>

// Loads the letter set, the dictionary and the menu texts of the current
// game's language (currentGame.language).
void loadLanguageResources();

// Called after every switchLanguage, once the language is loaded; nullptr
// removes it.
void installLanguageListener(void (*languageLoaded)());

// Makes `index` the game's language (one that names no language leaves it
// as it is), loads its resources and tells the listener. A file that cannot
// be loaded ends in the load-failure box, as every load does.
void switchLanguage(std::int16_t index);
