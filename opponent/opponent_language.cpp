// Rebuilds what the opponent derives from the loaded language.
#include "opponent/opponent_language.h"

#include <cstdio>

#include "lang/language.h"
#include "opponent/lexicon.h"
#include "opponent/rack_leave.h"

namespace {

bool lexiconStale = true;

}  // namespace

void rebuildLexicon() {
    lexicon = Lexicon{};
    lexiconStale = true;
    char path[64];
    std::snprintf(path, sizeof path, "sys/lang/lve.%s", currentLanguageCode());
    rackLeave = loadRackLeave(path);
}

const Lexicon& currentLexicon() {
    if (lexiconStale) {
        lexicon = buildLexiconFromDictionary();
        lexiconStale = false;
    }
    return lexicon;
}
