// What the opponent derives from the loaded language.
#include "opponent/opponent_language.h"

#include <cstdio>
#include <string>

#include "core/program_state.h"
#include "lang/language.h"
#include "lang/language_resources.h"
#include "opponent/rack_leave.h"

namespace {

bool lexiconBuilt = false;  // `lexicon` is the loaded language's

// Back to program start: no index, the zero leave table.
void resetOpponentLanguage() {
    lexicon = Lexicon{};
    lexiconBuilt = false;
    rackLeave = RackLeave{};
}

}  // namespace

void rebuildLexicon() {
    registerProgramStateReset(resetOpponentLanguage);
    lexicon = Lexicon{};
    lexiconBuilt = false;
    const std::string path = languageFilePath("lve");
    rackLeave = loadRackLeave(path.c_str());
}

void followLanguageSwitches() { installLanguageListener(rebuildLexicon); }

const Lexicon& currentLexicon() {
    if (!lexiconBuilt) {
        registerProgramStateReset(resetOpponentLanguage);
        lexicon = buildLexiconFromDictionary();
        lexiconBuilt = true;
    }
    return lexicon;
}
