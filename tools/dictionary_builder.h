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
// case. Nothing when the word can't be played: any upper-case letter (a
// proper noun, or a unit such as kHz or dB), any character that is not a
// Latin letter (apostrophe, hyphen, digit, a letter of another alphabet),
// broken UTF-8, or a length outside 2..13 letters.
std::optional<std::string> foldWord(std::string_view listedWord);

// Every playable word of a whole word list, without duplicates, in the
// dictionary's order. Lines may end with LF or CR LF.
std::vector<std::string> buildDictionary(std::string_view wordList);

// Whether a folded word holds one of the vowels A, E, I, O, U. The Italian
// list spells a few abbreviations in lower case (kg); every Italian word
// has a vowel, so a word without one is an abbreviation.
bool hasVowel(std::string_view foldedWord);

// Removes the words without a vowel; returns how many it removed.
std::size_t removeWordsWithoutVowel(std::vector<std::string>& words);

// Whether a file of Debian's scowl folder is one the English dictionary is
// built from: the English and American word lists of sizes up to 70
// ("english-words.35", "american-words.70"). The abbreviation, contraction,
// proper-name and upper-case lists, the other spellings and the larger
// sizes are left out.
bool isEnglishSourceList(std::string_view fileName);

// The dictionary file's text: one word a line, each line ending with LF.
std::string dictionaryText(const std::vector<std::string>& words);

}  // namespace tools
