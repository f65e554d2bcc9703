// make_dictionary <word list> <dictionary file>: builds one language's
// dictionary from a Debian word list.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/dictionary_builder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_dictionary <word list> <dictionary file>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "make_dictionary: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream wordList;
    wordList << input.rdbuf();

    const auto words = tools::buildDictionary(wordList.str());
    const std::string text = tools::dictionaryText(words);

    // Written under a temporary name first, so a failed run never leaves a
    // half dictionary that the build would take as up to date.
    const std::string temporary = std::string(argv[2]) + ".part";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!output.flush()) {
            std::cerr << "make_dictionary: cannot write " << temporary << "\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::cerr << "make_dictionary: cannot write " << argv[2] << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    std::cout << "make_dictionary: " << words.size() << " words in " << argv[2] << "\n";
    return 0;
}
