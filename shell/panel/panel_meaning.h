// The companion panel's lines on what the word last played means, where
// the game's language has a dictionary installed (lang/word_meanings.h):
// the move's own word, its headword when it is a form of another ("CATS:
// cat (n.) feline mammal..."), and its first sense or two. No dictionary,
// or a word it lacks: no lines (behaviour choice 112).
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "lang/word_meaning.h"

// The lines for the latest move of the game's history, Latin-1, uncut.
std::vector<std::string> meaningPanelLines(std::int16_t language);

// The tests' seams: lookups beside the frames even headless (until the
// program state's reset), and the wait for the one under way.
void lookUpMeaningsInBackground();
void waitForMeaningLookup();

// The lines for `word` (game spelling) and its meaning; the tests' way in.
std::vector<std::string> meaningLines(const std::string& word, const WordMeaning& meaning);

// UTF-8 as the panel's Latin-1: the dashes and quotes outside it as their
// plain forms, anything else without a Latin-1 form as "?".
std::string latin1From(const std::string& utf8);
