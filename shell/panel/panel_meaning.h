// The companion panel's lines on what the word last played means, where
// the game's language has a dictionary installed (lang/word_meanings.h):
// the move's own word, its headword when it is a form of another ("CATS:
// cat (n.) feline mammal..."), and its first sense or two. No dictionary,
// or a word it lacks: no lines (behaviour choice 112).
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "lang/language.h"
#include "lang/word_meaning.h"

struct GameHistory;

// The latest word's lines, and the lookup under way (a Session's
// `meanings`). In a window a lookup runs beside the frames (the first
// reads the dictionary's small files, a few milliseconds): the panel shows
// the lines once it is done. Headless, where a frame takes what it takes,
// it runs on the frame that asks, so a run's panel is the same every time.
// A browser has no threads: it looks a word up in the frame too, in the
// table the page fetches on the first ask.
struct MeaningLookups {
    LanguageIndex language = -1;
    std::string word;
    bool known = false;  // `lines` are the word's
    std::vector<std::string> lines;
    std::future<WordMeaning> pending;
    LanguageIndex pendingLanguage = -1;
    std::string pendingWord;
    bool alwaysInBackground = false;  // the tests' seam below
};

// The lines for the latest move of the game's history, Latin-1, uncut.
std::vector<std::string> meaningPanelLines(MeaningLookups& lookups, const GameHistory& history, std::int16_t language);

// The tests' seams: lookups beside the frames even headless, and the wait
// for the one under way.
void lookUpMeaningsInBackground(MeaningLookups& lookups);
void waitForMeaningLookup(MeaningLookups& lookups);

// The lines for `word` (game spelling) and its meaning; the tests' way in.
std::vector<std::string> meaningLines(const std::string& word, const WordMeaning& meaning);

// UTF-8 as the panel's Latin-1: the dashes and quotes outside it as their
// plain forms, anything else without a Latin-1 form as "?".
std::string latin1From(const std::string& utf8);
