// Turns a word list as Debian ships it (UTF-8, one word a line) into the
// game's dictionary: upper-case letters A to Z only, 2 to 13 letters, one
// word a line, sorted by length, then first letter, then alphabetically.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

constexpr std::size_t ShortestWord = 2;
constexpr std::size_t LongestWord = 13;

// The game's spelling of one listed word: accents folded (è -> E), upper
// case. Nothing when the word can't be played: a proper noun (first letter
// upper case), any character that is not a Latin letter (apostrophe, hyphen,
// digit, a letter of another alphabet), broken UTF-8, or a length outside
// 2..13 letters.
std::optional<std::string> foldWord(std::string_view listedWord);

// Every playable word of a whole word list, without duplicates, in the
// dictionary's order. Lines may end with LF or CR LF.
std::vector<std::string> buildDictionary(std::string_view wordList);

// The dictionary file's text: one word a line, each line ending with LF.
std::string dictionaryText(const std::vector<std::string>& words);

}  // namespace tools
