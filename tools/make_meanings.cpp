// make_meanings <ita|eng> <dictionary file> <table file>: writes the meanings
// of the dictionary's words, as the installed dictionaries give them (the
// same folders the game reads, LEXITURA_WORDNET_DIR and LEXITURA_DICTD_DIR
// included), into a table the page fetches when a player first needs one
// (lang/meaning_table.h). Fails when the language's dictionary of meanings
// is not installed: a page without meanings is built on purpose, not by a
// missing package.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "lang/meaning_table.h"
#include "lang/word_meanings.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_meanings <ita|eng> <dictionary file> <table file>\n";
        return 2;
    }
    const std::string code = argv[1];
    LanguageIndex language = -1;
    for (LanguageIndex l = 0; l < LanguageCount; ++l)
        if (code == languageCode(l)) language = l;
    if (language < 0) {
        std::cerr << "make_meanings: no language " << code << "\n";
        return 2;
    }
    // Only the installed dictionaries: never a table made before.
    MeaningFolders folders = defaultMeaningFolders();
    folders.tables.clear();
    setMeaningFolders(folders);
    if (!meaningsInstalled(language)) {
        std::cerr << "make_meanings: the " << code << " dictionary of meanings is not installed"
                  << " (wordnet-base, dict-freedict-ita-eng)\n";
        return 1;
    }

    std::ifstream input(argv[2]);
    if (!input) {
        std::cerr << "make_meanings: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::vector<std::string> words;
    for (std::string line; std::getline(input, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        words.push_back(line);
    }
    const MeaningTable table =
        makeMeaningTable(words, [language](const std::string& word) { return lookUpMeaning(language, word); });
    std::ofstream output(argv[3], std::ios::binary | std::ios::trunc);
    output << table.text;
    output.close();
    if (!output) {
        std::cerr << "make_meanings: cannot write " << argv[3] << "\n";
        return 1;
    }
    std::cerr << "make_meanings: " << table.wordsWithMeaning << " of " << words.size() << " words have a meaning, "
              << table.meanings << " meanings\n";
    return 0;
}
