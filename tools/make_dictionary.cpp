// make_dictionary [--require-vowel] <source>... <dictionary file>: builds one
// language's dictionary from Debian word lists. A source is a word list, or
// the scowl folder, of which only the English source lists are read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dictionary_builder.h"

namespace {

bool appendFile(const std::string& path, std::string& wordLists) {
    std::ifstream input(path, std::ios::binary);
    if (!input) return false;
    std::ostringstream text;
    text << input.rdbuf();
    wordLists += text.str();
    wordLists += '\n';  // a list whose last line has no LF must not join the next list's first
    return true;
}

// Every English source list of a scowl folder, in name order so the run
// reads the same files the same way every time; false when none is there.
bool appendScowlFolder(const std::string& folder, std::string& wordLists) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (tools::isEnglishSourceList(name)) names.push_back(name);
    }
    if (error || names.empty()) return false;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (!appendFile(folder + "/" + name, wordLists)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool vowelRequired = !arguments.empty() && arguments.front() == "--require-vowel";
    if (vowelRequired) arguments.erase(arguments.begin());
    if (arguments.size() < 2) {
        std::cerr << "usage: make_dictionary [--require-vowel] <word list or scowl folder>... <dictionary file>\n";
        return 2;
    }
    const std::string output = arguments.back();
    arguments.pop_back();

    std::string wordLists;
    for (const std::string& source : arguments) {
        const bool read = std::filesystem::is_directory(source) ? appendScowlFolder(source, wordLists)
                                                                : appendFile(source, wordLists);
        if (!read) {
            std::cerr << "make_dictionary: cannot read " << source << "\n";
            return 1;
        }
    }

    auto words = tools::buildDictionary(wordLists);
    const std::size_t withoutVowel = vowelRequired ? tools::removeWordsWithoutVowel(words) : 0;
    const std::string text = tools::dictionaryText(words);

    // Written under a temporary name first, so a failed run never leaves a
    // half dictionary that the build would take as up to date.
    const std::string temporary = output + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file.flush()) {
            std::cerr << "make_dictionary: cannot write " << temporary << "\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << "make_dictionary: cannot write " << output << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    std::cout << "make_dictionary: " << words.size() << " words in " << output;
    if (vowelRequired) std::cout << " (" << withoutVowel << " without a vowel left out)";
    std::cout << "\n";
    return 0;
}
