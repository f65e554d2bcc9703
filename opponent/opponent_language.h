// What the opponent derives from the loaded language: its word index and
// its rack-leave table. rebuildLexicon follows every language switch
// (start-up and leaving the options, once followLanguageSwitches has been
// called); the index itself is built on
// first use, which the new game of a computer seat asks for, so neither the
// start-up nor the options wait for it, and in a window no frame does
// (behaviour choices 48 and 69).
#pragma once

#include "lang/language.h"
#include "opponent/lexicon.h"

// Releases the index of the language loaded before (the next use builds the
// one just loaded, `language`) and reloads `rackLeave` from
// sys/lang/lve.<code>. Writes nothing on standard output.
void rebuildLexicon(LanguageIndex language);
// Installs rebuildLexicon as the listener of switchLanguage (lang/language_resources.h).
void followLanguageSwitches();
// The index of the loaded language, built now if it is not yet (waiting for
// a build under way).
const Lexicon& currentLexicon();
// The index of the language's common vocabulary, the words a beginner plays
// (sys/lang/voc.<code>, one word a line), built on first use like the
// full one, and in a window on the full one's thread right after it
// (behaviour choice 117); empty when the file is missing or unreadable
// (behaviour choice 82).
const Lexicon& currentVocabulary();
// Without waiting: true once the index is built. In a window the first call
// starts the build on a thread of its own, and the game goes on meanwhile;
// headless it is built at once (behaviour choice 69).
bool lexiconReady();
