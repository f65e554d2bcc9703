// Everything that belongs to one language: its letter set, its dictionary
// and its menu texts, loaded in that fixed order, and the one place the
// language changes. What depends on the loaded language in the layers above
// (the computer's word index and leave table) listens here; the shell
// installs the listener at start-up, the tools before they load.
#pragma once

#include <cstdint>

#include "lang/language.h"

// Loads the letter set, the dictionary and the menu texts of `language`.
void loadLanguageResources(LanguageIndex language);

// Called after every switchLanguage with the language loaded; nullptr
// removes it.
void installLanguageListener(void (*languageLoaded)(LanguageIndex language));

// Loads the resources of `index` and tells the listener; an index that
// names no language loads `current` again. Gives the language loaded, which
// the caller makes the game's. A file that cannot be loaded ends in the
// load-failure box, as every load does.
LanguageIndex switchLanguage(LanguageIndex current, std::int16_t index);
