// The data of the current language, as its loaders in lang/ leave it: the
// word lists, the letter set, the menu texts and the rules pages. All of it
// is process-wide and lives until exit; resetProcessWideState()
// (core/process_wide.h) empties it. The tile bag and the premium grid
// belong to a game (core/game.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"

// ---- Dictionary (lang/dictionary.h loads and searches it) --------------------

constexpr int DictionaryLengths = 12;  // words of 2..13 letters
constexpr int DictionaryLetters = 26;
constexpr int DictionaryMinLength = 2;
constexpr int DictionaryMaxLength = 13;

// Where one list's words lie in the dictionary's block of words.
struct DictionaryList {
    std::size_t begin = 0;  // the first word's first byte
    std::size_t end = 0;    // just past the last word's zero: the end marker
    std::size_t count = 0;  // the number of words
};

struct Dictionary {
    // Every stored word with a zero byte after it, in file order: the lists
    // one after the other, (0, 0) first, then by letter within each length.
    // One block instead of a string per word keeps a list of millions of
    // short words within the size of its file.
    std::vector<char> words;
    // lists[r][j]: meant for the words of length r + 2 starting with 'A' + j.
    DictionaryList lists[DictionaryLengths][DictionaryLetters];
};

inline Dictionary dictionary;

// ---- Letter set (lang/tile_bag.h loads it) -----------------------------------

// Every byte is one tile: "A".."Z" or a joker "0" / "1". A new game fills
// its bag with these, in this order, then shuffles.
inline std::string letterSet;

// ---- Menu texts (lang/menu_strings.h loads them) -----------------------------

// One entry per line of sys/lang/mnu.*; entries 0..15 are in use (titles,
// options labels, game screen labels).
constexpr int MenuStringsInUse = 16;
inline std::vector<std::string> menuStrings;

// ---- Rules pages (lang/rules_text.h loads them) -----------------------------

// One page of the rules page: its title and its lines (Latin-1, drawn as
// they are).
struct RulesPage {
    std::string title;
    std::vector<std::string> lines;
};

// The pages of sys/lang/rul.*, loaded when the rules page is opened.
inline std::vector<RulesPage> rulesPages;
