// Everything that belongs to one language, loaded in its fixed order.
#include "lang/language_resources.h"

#include "lang/dictionary.h"
#include "lang/language.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"

namespace {

void (*listener)(LanguageIndex) = nullptr;

}  // namespace

void loadLanguageResources(LanguageIndex language) {
    loadLetterSet(language);
    loadDictionary(language);
    loadMenuStrings(language);
}

void installLanguageListener(void (*languageLoaded)(LanguageIndex)) { listener = languageLoaded; }

LanguageIndex switchLanguage(LanguageIndex current, std::int16_t index) {
    const LanguageIndex language = index >= 0 && index < LanguageCount ? index : current;
    loadLanguageResources(language);
    if (listener != nullptr) listener(language);
    return language;
}
