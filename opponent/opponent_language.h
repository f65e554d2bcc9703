// What the opponent derives from the loaded language: its word index and
// its rack-leave table. The shell calls rebuildLexicon after every language
// load (start-up and leaving the options).
#pragma once

#include "opponent/lexicon.h"

// Rebuilds `lexicon` from the dictionary and reloads `rackLeave` from
// sys/lang/lve.<code>. Writes nothing on standard output.
void rebuildLexicon();

// The word index of the loaded language: `lexicon` as the latest
// rebuildLexicon() made it.
const Lexicon& currentLexicon();
