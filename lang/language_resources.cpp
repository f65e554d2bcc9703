// Everything that belongs to one language, loaded in its fixed order.
#include "lang/language_resources.h"

#include "lang/dictionary.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"

void loadLanguageResources() {
    loadLetterSet();
    loadDictionary();
    loadMenuStrings();
}
