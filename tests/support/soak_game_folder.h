// A game folder for the long runs: the built game's letter sets, menu texts,
// premium table and pictures, with word lists thinned out of the built
// dictionaries so that loading and looking up stay quick.
#pragma once

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace soak_testing {

// How many words of each length (index = letters, 2..13) to keep; 0 keeps none.
using LengthQuota = std::array<int, 14>;

// A few hundred words: every short word the list has, fewer long ones, so
// that a rack of eight finds a move on a crowded board.
inline constexpr LengthQuota SmallQuota = {0, 0, 400, 140, 150, 80, 40, 20, 0, 0, 0, 0, 0, 0};
// A few thousand words, for the loops that reload the language many times.
inline constexpr LengthQuota ModestQuota = {0, 0, 400, 500, 800, 800, 600, 400, 200, 100, 0, 0, 0, 0};

inline std::string builtGameFile(const std::string& relative) {
    return testing_support::readFile(std::string(LEXITURA_GAME_DIR) + "/" + relative);
}

// Words spread evenly over each length of the built list, in its order
// (by length, then first letter), so the result is sorted the same way.
inline std::vector<std::string> thinnedWords(const std::string& dictionaryText, const LengthQuota& quota) {
    std::vector<std::vector<std::string>> byLength(quota.size());
    std::istringstream lines(dictionaryText);
    for (std::string word; std::getline(lines, word);)
        if (word.size() < quota.size()) byLength[word.size()].push_back(word);
    std::vector<std::string> kept;
    for (std::size_t length = 0; length < quota.size(); ++length) {
        const std::vector<std::string>& words = byLength[length];
        const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(quota[length]), words.size());
        for (std::size_t k = 0; k < wanted; ++k) kept.push_back(words[k * words.size() / wanted]);
    }
    return kept;
}

inline std::string wordFile(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += word + "\n";
    return text;
}

// Writes the folder into the current directory; sys/lang.cfg is left out,
// so the game starts in Italian.
inline void writeSoakGameFolder(const LengthQuota& quota) {
    using testing_support::writeFile;
    for (const char* code : {"ita", "eng"}) {
        const std::string lang = std::string("sys/lang/");
        writeFile(lang + "let." + code, builtGameFile(lang + "let." + code));
        writeFile(lang + "mnu." + code, builtGameFile(lang + "mnu." + code));
        writeFile(lang + "txt." + code, builtGameFile(lang + "txt." + code));
        writeFile(lang + "dic." + code, wordFile(thinnedWords(builtGameFile(lang + "dic." + code), quota)));
    }
    writeFile("sys/table.txt", builtGameFile("sys/table.txt"));
    for (const char* picture : {"img/0.png", "img/table.png", "img/sel.png", "img/sel1.png"})
        writeFile(picture, builtGameFile(picture));
}

}  // namespace soak_testing
