#include "core/program_state.h"

#include "core/language_data.h"
#include "core/resources.h"
#include "core/state.h"

void resetProgramState() {
    resetGameState();
    dictionary = Dictionary{};
    LetterSet.clear();
    tileBag = TileBag{};
    MenuStrings.clear();
    RulesPages.clear();
    premiumGrid = PremiumGrid{};
    largeFont = nullptr;
    smallFont = nullptr;
    zeroImage = nullptr;
    tableImage = nullptr;
    cursorImage = nullptr;
    selectionImage = nullptr;
}
