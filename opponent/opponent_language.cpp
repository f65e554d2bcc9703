// Rebuilds what the opponent derives from the loaded language.
#include "opponent/opponent_language.h"

#include <cstdio>

#include "lang/language.h"
#include "opponent/lexicon.h"
#include "opponent/rack_leave.h"

void rebuildLexicon() {
    lexicon = buildLexiconFromDictionary();
    char path[64];
    std::snprintf(path, sizeof path, "sys/lang/lve.%s", currentLanguageCode());
    rackLeave = loadRackLeave(path);
}
