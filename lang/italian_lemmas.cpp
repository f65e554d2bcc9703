/*
 * Guesses dictionary forms by swapping endings: the word is tested against each row of one table,
 * and every match adds its stem plus the row's replacement, so table order decides the order of
 * the candidates.
 */
#include "lang/italian_lemmas.h"

#include <algorithm>

namespace {

struct Ending {
    const char* form;
    const char* lemma;
};

// Longer endings before the shorter ones they end with.
constexpr Ending Endings[] = {
    // Plurals and feminines.
    {"CHI", "CO"},
    {"GHI", "GO"},
    {"CHE", "CA"},
    {"GHE", "GA"},
    {"I", "O"},
    {"I", "E"},
    {"I", "IO"},
    {"E", "A"},
    {"A", "O"},
    // Participles, gerunds and the present of regular verbs.
    {"ATO", "ARE"},
    {"ATA", "ARE"},
    {"ATI", "ARE"},
    {"ATE", "ARE"},
    {"UTO", "ERE"},
    {"UTA", "ERE"},
    {"UTI", "ERE"},
    {"UTE", "ERE"},
    {"ITO", "IRE"},
    {"ITA", "IRE"},
    {"ITI", "IRE"},
    {"ITE", "IRE"},
    {"ANDO", "ARE"},
    {"ENDO", "ERE"},
    {"ENDO", "IRE"},
    {"ISCO", "IRE"},
    {"ISCE", "IRE"},
    {"ISCI", "IRE"},
    {"IAMO", "ARE"},
    {"IAMO", "ERE"},
    {"IAMO", "IRE"},
    {"ANO", "ARE"},
    {"ONO", "ERE"},
    {"ONO", "IRE"},
    {"O", "ARE"},
    {"O", "ERE"},
    {"O", "IRE"},
    {"I", "ARE"},
    {"I", "ERE"},
    {"I", "IRE"},
    {"A", "ARE"},
    {"E", "ERE"},
    {"E", "IRE"},
};

}  // namespace

std::vector<std::string> italianLemmaCandidates(const std::string& word) {
    std::vector<std::string> candidates;
    if (word.empty()) return candidates;
    candidates.push_back(word);
    // The loop doesn't stop at the first match, as one ending can have several sources: CASE gives
    // CASE, CASA, CASERE, CASIRE.
    for (const Ending& ending : Endings) {
        const std::string form = ending.form;
        // The ending must leave at least one letter of stem, which also keeps the subtraction from
        // wrapping below zero: ATO skips the ATO row but still matches O.
        if (word.size() <= form.size() || word.compare(word.size() - form.size(), form.size(), form) != 0) continue;
        std::string lemma = word.substr(0, word.size() - form.size()) + ending.lemma;
        // A repeated lemma keeps its earliest place.
        if (std::find(candidates.begin(), candidates.end(), lemma) == candidates.end())
            candidates.push_back(std::move(lemma));
    }
    return candidates;
}
