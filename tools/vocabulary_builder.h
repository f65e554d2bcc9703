// The common vocabulary a beginner plays from, built from Debian's word
// lists and learners' dictionaries at build time: the words of the game's
// dictionary that a learner knows. English: scowl's English and American
// lists of sizes up to 35. Italian: the headwords of the Italian-English
// dictionary and the Italian side of the English-Italian one, with their
// regular forms. Then a list read by a person takes away what a casual adult
// would not lay as a word (tools/vocabulary/excluded.<code>), and in English
// the letters' plurals go (CS, MS).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Whether a file of the scowl folder is one of the common lists: the English
// and American word lists of sizes up to 35.
bool isCommonEnglishList(std::string_view fileName);

// The headwords of a dictd index ("word<TAB>offset<TAB>length" a line),
// each word of a headword of several, without the database's own entries.
std::vector<std::string> indexHeadwords(std::string_view index);

// The words of the translations of a dictd dictionary (its text, with its
// index): every line of an entry after the first (the headword and its
// pronunciation), cut at spaces and punctuation.
std::vector<std::string> translationWords(std::string_view index, std::string_view text);

// An Italian word and its regular forms, folded to the game's spelling:
// plurals (-o -i, -a -e, -e -i, -ca -che, -ga -ghe, -co -chi and -ci, -go
// -ghi, -io -i), an adjective's feminine (-o -a -e), and a regular verb's
// present, past participle and gerund (-are -o -i -a -iamo -ate -ano
// -ato..., -ere and -ire the same, -ire also -isco...). Candidates only:
// the dictionary decides which are words. Nothing of a word that does not
// fold.
std::vector<std::string> italianForms(std::string_view word);

// The candidates (in the game's spelling) that the dictionary holds, in
// the dictionary's order, without duplicates.
std::vector<std::string> withinDictionary(const std::vector<std::string>& candidates,
                                          const std::vector<std::string>& dictionary);

// A letter's plural: one letter and an S (CS, MS), but the words AS, IS
// and US.
bool isLetterPlural(std::string_view word);

// The words of an exclusion list: one a line, in the game's spelling;
// blank lines and "#" comments are passed over.
std::vector<std::string> excludedWords(std::string_view text);

// The words less the excluded ones, and with dropLetterPlurals less the
// letters' plurals too, in their order.
std::vector<std::string> withoutExcluded(const std::vector<std::string>& words,
                                         const std::vector<std::string>& excluded, bool dropLetterPlurals);

}  // namespace tools
