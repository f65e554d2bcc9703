// What the opponent derives from the loaded language: its word indexes and
// its rack-leave table, as one value that the Session holds. A language
// switch makes a fresh one (openOpponentLanguage); the indexes themselves
// are built on first use, which the new game of a computer seat asks for,
// so neither the start-up nor the options wait for them, and in a window no
// frame does (behaviour choices 48 and 69). Copies share what is built and
// a build under way.
#pragma once

#include <memory>

#include "lang/language.h"
#include "opponent/lexicon.h"
#include "opponent/rack_leave.h"

// The indexes being built on a thread of their own (opponent_language.cpp).
struct IndexBuild;

struct OpponentLanguage {
    LanguageIndex language = 0;             // the language the indexes are built for
    RackLeave leave;                        // sys/lang/lve.<code>; the zero table when missing
    std::shared_ptr<const Lexicon> full;    // null until built
    std::shared_ptr<const Lexicon> common;  // null until built
    std::shared_ptr<IndexBuild> building;   // a build beside the game, or null
};

// The computer's data of `language`, loaded just before into the language
// data: the leave table read now from sys/lang/lve.<code>, no index yet.
// Writes nothing on standard output.
OpponentLanguage openOpponentLanguage(LanguageIndex language);
// The index of the language's words, built now if it is not yet (waiting for
// a build under way).
const Lexicon& fullLexicon(OpponentLanguage& words);
// The index of the language's common vocabulary, the words a beginner plays
// (sys/lang/voc.<code>, one word a line), built on first use like the
// full one, and in a window on the full one's thread right after it
// (behaviour choice 117); empty when the file is missing or unreadable
// (behaviour choice 82).
const Lexicon& commonLexicon(OpponentLanguage& words);
// Without waiting: true once the index is built. In a window the first call
// starts the build on a thread of its own, and the game goes on meanwhile;
// headless it is built at once (behaviour choice 69).
bool lexiconReady(OpponentLanguage& words);
