// Everything that belongs to one language: its letter set, its dictionary
// and its menu texts, loaded in that fixed order, and the one place the
// language changes. What depends on the loaded language in the layers above
// (the computer's word index and leave table) is made by the caller from
// the language this gives (openOpponentLanguage, opponent/opponent_language.h).
#pragma once

#include <cstdint>

#include "lang/language.h"

// Loads the letter set, the dictionary and the menu texts of `language`.
void loadLanguageResources(LanguageIndex language);

// Loads the resources of `index`; an index that
// names no language loads `current` again. Gives the language loaded, which
// the caller makes the game's. A file that cannot be loaded ends in the
// load-failure box, as every load does.
LanguageIndex switchLanguage(LanguageIndex current, std::int16_t index);
