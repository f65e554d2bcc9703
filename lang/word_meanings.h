// What a word played means, from the dictionaries installed beside the
// game: English from the word database (Debian's wordnet-base), Italian
// from the Italian-English dictionary (dict-freedict-ita-eng). Either may be
// missing: then nothing is known of meanings in that language. The files are
// looked up lazily, on the first word asked for; nothing is read from them
// before (behaviour choice 112).
#pragma once

#include <string>

#include "lang/language.h"
#include "lang/word_meaning.h"

// Where the dictionaries are looked for: LEXITURA_WORDNET_DIR and
// LEXITURA_DICTD_DIR when set (set and empty: none), else Debian's
// /usr/share/wordnet and /usr/share/dictd. Only the dictionaries' own file
// names are read from these folders. A browser has neither: it has the
// tables made from them (lang/meaning_table.h) in `tables`, fetched by the
// page on the first ask; elsewhere LEXITURA_MEANING_TABLES names a folder
// of them (none when unset), read for a language whose dictionary is
// missing.
struct MeaningFolders {
    std::string wordnet;
    std::string dictd;
    std::string tables{};
};
MeaningFolders defaultMeaningFolders();
// Points the lookups elsewhere (tests), forgetting what was read.
void setMeaningFolders(const MeaningFolders& folders);
MeaningFolders meaningFolders();

// Whether the language's dictionary is installed, or its table is there.
bool meaningsInstalled(LanguageIndex language);

// Whether the language's table is on its way (asked of the page, not there
// yet): a lookup finds nothing now and may find the word on a later frame.
bool meaningsComing(LanguageIndex language);

// The meaning of `word` as the game spells it (capitals A-Z) in
// `language`: its first senses, with the headword it is a form of. Empty
// when the dictionary is missing or does not have the word.
WordMeaning lookUpMeaning(LanguageIndex language, const std::string& word);

// Back to the default folders, nothing read: for the tests, between runs
// that must not depend on one another (the readers are a cache of the
// installed files, kept for the process: core/process_wide.h). Every
// function here may be called from another thread than the frames'; a
// lookup runs alone, the others wait for it.
void resetWordMeanings();
