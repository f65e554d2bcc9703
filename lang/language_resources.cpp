// Everything that belongs to one language, loaded in its fixed order.
#include "lang/language_resources.h"

#include "core/state.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"

namespace {

// A single slot: installing another listener replaces this one.
void (*listener)() = nullptr;

}  // namespace

void loadLanguageResources() {
    loadLetterSet();
    loadDictionary();
    loadMenuStrings();
}

void installLanguageListener(void (*languageLoaded)()) { listener = languageLoaded; }

void switchLanguage(std::int16_t index) {
    // An index out of range still leads to a full reload and a listener call, for the unchanged
    // language.
    if (index >= 0 && index < LanguageCount) currentGame.language = index;
    loadLanguageResources();
    // Calling loadLanguageResources directly skips this notification.
    if (listener != nullptr) listener();
}
