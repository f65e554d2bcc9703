/*
 * Guesses the base forms of an English word without deciding which are real. Irregular forms are
 * first read from text into a map; a lookup then gathers the listed headwords, the word itself and
 * whatever the ending tables for its part of speech produce. Duplicates are dropped at the end, so
 * the order of gathering is the order to try.
 */
#include "lang/english_lemmas.h"

#include <algorithm>

namespace {

// A word ending in form becomes a candidate with that ending replaced by lemma.
struct Ending {
    const char* form;
    const char* lemma;
};

// The regular endings of each part of speech: a noun's plural, a verb's
// -s, -ed and -ing, an adjective's -er and -est. Adverbs have none.
constexpr Ending NounEndings[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                  {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// One ending may appear twice because spelling alone cannot settle it: "goes" gives "goe" and
// "go", and "making" gives "make" and "mak".
constexpr Ending VerbEndings[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                  {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Ending AdjectiveEndings[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

template <std::size_t N>
void addRegular(const std::string& word, const Ending (&endings)[N], std::vector<std::string>& out) {
    for (const Ending& ending : endings) {
        const std::string form = ending.form;
        // The word must be longer than the ending, so "s" alone never yields an empty stem. Every
        // matching ending adds a candidate: the noun "glasses" gives "glasse" and "glass".
        if (word.size() <= form.size() || word.compare(word.size() - form.size(), form.size(), form) != 0) continue;
        out.push_back(word.substr(0, word.size() - form.size()) + ending.lemma);
    }
}

}  // namespace

void addIrregularForms(const std::string& text, IrregularForms& forms) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> fields;
        std::size_t at = start;
        while (at < end) {
            // The next space may lie on a later line or not exist, so the field is cut at the
            // line's end. Repeated spaces give no empty fields.
            const std::size_t space = std::min(text.find(' ', at), end);
            if (space > at) fields.push_back(text.substr(at, space - at));
            at = space + 1;
        }
        if (fields.size() >= 2) {
            std::vector<std::string>& lemmas = forms[fields[0]];
            // Appends, so a form listed again keeps its earlier headwords in front.
            lemmas.insert(lemmas.end(), fields.begin() + 1, fields.end());
        }
        start = end + 1;
    }
}

std::vector<std::string> englishLemmaCandidates(const std::string& word, WordPart part, const IrregularForms& forms) {
    std::vector<std::string> candidates;
    if (const auto listed = forms.find(word); listed != forms.end()) candidates = listed->second;
    candidates.push_back(word);
    switch (part) {
        case WordPart::Noun:
            addRegular(word, NounEndings, candidates);
            break;
        case WordPart::Verb:
            addRegular(word, VerbEndings, candidates);
            break;
        case WordPart::Adjective:
            addRegular(word, AdjectiveEndings, candidates);
            break;
        case WordPart::Adverb:
            break;
    }
    // The first occurrence wins, which keeps the listed irregular headwords ahead of the guesses.
    std::vector<std::string> unique;
    for (std::string& candidate : candidates)
        if (!candidate.empty() && std::find(unique.begin(), unique.end(), candidate) == unique.end())
            unique.push_back(std::move(candidate));
    return unique;
}
