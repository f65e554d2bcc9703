// The meanings of one word list's words, written out from the installed
// dictionaries (tools/make_meanings) for a player who has none of them: the
// page in a browser. One line a word with a meaning, in byte order of the
// word, so that a lookup reads a few hundred bytes of it:
//   WORD lemma<TAB>part<TAB>text[<TAB>lemma<TAB>part<TAB>text]
//   WORD =OTHER        (WORD means just what OTHER, a word with a line of its own, means)
// The texts are kept up to the longest part of them a panel line can show.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "lang/language.h"
#include "lang/word_meaning.h"

// "meanings.ita", "meanings.eng": the table's file name for `language`.
std::string meaningTableName(LanguageIndex language);

// The line's part after "WORD ": the senses, each field cleaned of tabs and
// line breaks and the text cut to what a panel line can show.
std::string meaningTableFields(const WordMeaning& meaning);

// The table of `words` (any order, repeats allowed), each looked up with
// `meaningOf`; a word without senses has no line.
struct MeaningTable {
    std::string text;
    std::size_t wordsWithMeaning = 0;
    std::size_t meanings = 0;  // lines of senses; the other words name one of them
};
MeaningTable makeMeaningTable(std::vector<std::string> words,
                              const std::function<WordMeaning(const std::string&)>& meaningOf);

// The meaning of `word` (capitals A-Z) in the table file `path`; empty when
// the table does not have it or cannot be read.
WordMeaning meaningFromTable(const std::string& path, const std::string& word);
