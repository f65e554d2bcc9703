// make_vocabulary: the common vocabulary of a language, the words of its
// game dictionary that a learner knows (tools/vocabulary_builder.h).
//
//   make_vocabulary [--exclude LIST] eng SCOWL_FOLDER DICTIONARY OUTPUT
//   make_vocabulary [--exclude LIST] ita ITA_ENG_INDEX ENG_ITA_INDEX ENG_ITA_TEXT DICTIONARY OUTPUT
//
// LIST names the words to leave out (tools/vocabulary/excluded.<code>).
// The dictd texts are read uncompressed. The output has the dictionary's
// format: one upper-case word a line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/dictionary_builder.h"
#include "tools/vocabulary_builder.h"

namespace {

// Replaces the content of text rather than adding to it, and leaves it untouched when the file
// cannot be opened. Binary mode keeps each CR, which lines() takes off later.
bool readWhole(const std::string& path, std::string& text) {
    std::ifstream input(path, std::ios::binary);
    if (!input) return false;
    std::ostringstream whole;
    whole << input.rdbuf();
    text = whole.str();
    return true;
}

// Blank lines are dropped and a last line without LF still counts: "CASA\r\n\r\nRE" gives CASA and
// RE.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Returns the exit status, so that main can report and stop in one statement; wrong usage gives 2
// instead.
int fail(const std::string& what) {
    std::cerr << "make_vocabulary: " << what << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string exclusionPath;
    // The option is recognised only in front. Once it and its value are erased, the language code
    // is at index 0 and the sources start at 1, with or without it.
    if (arguments.size() >= 2 && arguments[0] == "--exclude") {
        exclusionPath = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    // The counts include the language code: eng and three paths make 4, ita and five paths make 6.
    const bool english = arguments.size() == 4 && arguments[0] == "eng";
    const bool italian = arguments.size() == 6 && arguments[0] == "ita";
    if (!english && !italian) {
        std::cerr << "usage: make_vocabulary [--exclude LIST] eng SCOWL_FOLDER DICTIONARY OUTPUT\n"
                     "       make_vocabulary [--exclude LIST] ita ITA_ENG_INDEX ENG_ITA_INDEX ENG_ITA_TEXT DICTIONARY "
                     "OUTPUT\n";
        return 2;
    }
    // Both forms end with the dictionary and the output, so these are counted from the back. They
    // are references into arguments, which must not change from here on.
    const std::string& dictionaryPath = arguments[arguments.size() - 2];
    const std::string& output = arguments.back();
    std::string dictionaryText;
    if (!readWhole(dictionaryPath, dictionaryText)) return fail("cannot read " + dictionaryPath);

    std::vector<std::string> candidates;
    if (english) {
        std::vector<std::string> names;
        std::error_code error;
        // With the error argument, a folder that cannot be opened gives an empty range and sets
        // error instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(arguments[1], error))
            if (tools::isCommonEnglishList(entry.path().filename().string()))
                names.push_back(entry.path().filename().string());
        if (error || names.empty()) return fail("no common word list in " + arguments[1]);
        // A directory is listed in no fixed order; sorting makes the candidates come in the same
        // order on each run.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            std::string text;
            if (!readWhole(arguments[1] + "/" + name, text)) return fail("cannot read " + name);
            for (const std::string& word : lines(text))
                if (const std::optional<std::string> folded = tools::foldWord(word)) candidates.push_back(*folded);
        }
    } else {
        std::string headIndex, index, text;
        if (!readWhole(arguments[1], headIndex)) return fail("cannot read " + arguments[1]);
        if (!readWhole(arguments[2], index)) return fail("cannot read " + arguments[2]);
        if (!readWhole(arguments[3], text)) return fail("cannot read " + arguments[3]);
        // The first index gives its headwords directly; the second is read together with its text
        // for the words of the translations. Both go through italianForms, and one word may add
        // several candidates.
        std::vector<std::string> words = tools::indexHeadwords(headIndex);
        const std::vector<std::string> translated = tools::translationWords(index, text);
        words.insert(words.end(), translated.begin(), translated.end());
        for (const std::string& word : words)
            for (std::string& form : tools::italianForms(word)) candidates.push_back(std::move(form));
    }
    // behaviour choice 168: what a casual adult would not lay as a word goes.
    std::vector<std::string> excluded;
    // Without the option the list stays empty, but a named list that cannot be read stops the run.
    if (!exclusionPath.empty()) {
        std::string text;
        if (!readWhole(exclusionPath, text)) return fail("cannot read " + exclusionPath);
        excluded = tools::excludedWords(text);
    }
    // The dictionary goes through lines() too, so a CR at a line's end cannot spoil a match.
    const std::vector<std::string> vocabulary =
        tools::withoutExcluded(tools::withinDictionary(candidates, lines(dictionaryText)), excluded, english);
    // Tested before writing, so an empty result leaves an earlier output file as it was.
    if (vocabulary.empty()) return fail("no word of the sources is in " + dictionaryPath);
    // An empty string means success, otherwise it holds the reason. The tools:: prefix is needed
    // because the local string dictionaryText hides the function's name.
    const std::string failure = kit::writeFileAtomically(output, tools::dictionaryText(vocabulary));
    if (!failure.empty()) return fail("cannot write " + output + ": " + failure);
    std::cout << "make_vocabulary: " << vocabulary.size() << " words in " << output << "\n";
    return 0;
}
