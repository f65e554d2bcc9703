// The headwords an English word may be a form of, as the word database
// files them: the listed irregular forms first (mice: mouse), then the word
// itself, then what the regular endings give (cats: cat, played: play and
// playe). Candidates only: the database's index says which are words.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

// The database's four parts of speech, in the order their senses are shown.
enum class WordPart : int { Noun, Verb, Adjective, Adverb };
constexpr int WordPartCount = 4;

// The irregular forms of one part of speech: form -> its headwords, lower
// case, as the exception lists write them.
using IrregularForms = std::unordered_map<std::string, std::vector<std::string>>;
using IrregularFormsByPart = std::array<IrregularForms, WordPartCount>;

// Adds the lines of an exception list ("form headword headword...") to
// `forms`; lines that do not have that shape are passed over.
void addIrregularForms(const std::string& text, IrregularForms& forms);

// `word` in lower case; the candidates in the order to try, without
// duplicates or empty ones.
std::vector<std::string> englishLemmaCandidates(const std::string& word, WordPart part, const IrregularForms& forms);
