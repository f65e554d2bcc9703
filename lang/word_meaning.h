// What a dictionary says a word means, as the readers of the installed
// dictionaries give it (lang/wordnet_reader.h, lang/freedict_reader.h).
#pragma once

#include <string>
#include <vector>

struct WordSense {
    std::string lemma;  // the headword, in the dictionary's own spelling (UTF-8): "cat", "città"
    std::string part;   // "n.", "v.", "adj.", "adv."; empty where the dictionary does not say
    std::string text;   // the definition or the translations, one line
};

struct WordMeaning {
    std::vector<WordSense> senses;  // the first ones only, most usual first; empty: not found
};

// The most senses a reader gives.
constexpr int MaxWordSenses = 2;
