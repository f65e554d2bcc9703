// The English word database as Debian installs it (/usr/share/wordnet):
// index.<part> lists a headword's senses as byte offsets into data.<part>,
// whose line at that offset ends with the sense's definition; <part>.exc
// lists the irregular forms. The large files are looked up a line at a
// time (lang/sorted_lines.h); only the exception lists are read whole.
#pragma once

#include <optional>
#include <string>

#include "lang/english_lemmas.h"
#include "lang/word_meaning.h"

struct WordNetSource {
    std::string folder;  // holds index.noun, data.noun, noun.exc...
    bool formsRead = false;
    IrregularFormsByPart irregular;
};

// The exception lists may run to 1 MiB each (they are some 40 KiB).
constexpr std::size_t MaxExceptionListBytes = 1024 * 1024;

// Whether the folder holds the database (its noun index).
bool wordNetInstalled(const std::string& folder);

// Reads the exception lists, once; a missing or unusable list counts as empty.
void readIrregularForms(WordNetSource& source);

// The definition in the data file's line at `offset`, without the examples
// that follow it; nothing when the line is not that sense's.
std::optional<std::string> wordNetDefinition(const std::string& dataLine, unsigned long offset);

// The senses of `word` (lower case letters): the first sense of each part
// of speech that has the word or a headword it is a form of, then the
// second of the first part, up to MaxWordSenses.
WordMeaning lookUpWordNet(WordNetSource& source, const std::string& word);
