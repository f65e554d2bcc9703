// What the opponent derives from the loaded language: its word index and
// its rack-leave table. The shell calls rebuildLexicon after every language
// load (start-up and leaving the options).
#pragma once

#include "opponent/lexicon.h"

// Reloads `rackLeave` from sys/lang/lve.<code> and lets the old word index
// go; the new one is built from the dictionary when currentLexicon() is
// first asked for it, so a start-up or a language load that no computer
// plays after does not pay for it. Writes nothing on standard output.
void rebuildLexicon();

// The word index of the loaded language (`lexicon`), built here the first
// time after each rebuildLexicon().
const Lexicon& currentLexicon();
