// Everything that belongs to one language, loaded in its fixed order.
#include "lang/language_resources.h"

#include "lang/dictionary.h"
#include "lang/language.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"

void loadLanguageResources(LanguageIndex language) {
    loadLetterSet(language);
    loadDictionary(language);
    loadMenuStrings(language);
}

LanguageIndex switchLanguage(LanguageIndex current, std::int16_t index) {
    const LanguageIndex language = index >= 0 && index < LanguageCount ? index : current;
    loadLanguageResources(language);
    return language;
}
