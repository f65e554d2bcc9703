/*
 * Gives the language data fresh empty values and nulls the six font and image handles; nothing the
 * kit owns is freed.
 */
#include "core/process_wide.h"

#include "core/language_data.h"
#include "core/resources.h"

void resetProcessWideState() {
    dictionary = Dictionary{};
    letterSet = std::string{};
    menuStrings = std::vector<std::string>{};
    rulesPages = std::vector<RulesPage>{};
    largeFont = nullptr;
    smallFont = nullptr;
    zeroImage = nullptr;
    tableImage = nullptr;
    cursorImage = nullptr;
    selectionImage = nullptr;
}
