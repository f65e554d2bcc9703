// What the opponent derives from the loaded language.
#include "opponent/opponent_language.h"

#include <cstdio>

#include "lang/language.h"
#include "opponent/rack_leave.h"

namespace {
bool lexiconBuilt = false;  // `lexicon` is the loaded language's
}

void rebuildLexicon() {
    lexicon = Lexicon{};
    lexiconBuilt = false;
    char path[64];
    std::snprintf(path, sizeof path, "sys/lang/lve.%s", currentLanguageCode());
    rackLeave = loadRackLeave(path);
}

const Lexicon& currentLexicon() {
    if (!lexiconBuilt) {
        lexicon = buildLexiconFromDictionary();
        lexiconBuilt = true;
    }
    return lexicon;
}
