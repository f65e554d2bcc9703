// The data of the current language, as its loaders in lang/ leave it: the
// word lists, the letter set and the tile bag drawn from it, the menu texts,
// and the premium kind of every board square. All of it is process-wide and
// lives until exit; resetProgramState() empties it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state.h"

// ---- Dictionary (lang/dictionary.h loads and searches it) --------------------

constexpr int DictionaryLengths = 12;  // words of 2..13 letters
constexpr int DictionaryLetters = 26;
constexpr int DictionaryMinLength = 2;
constexpr int DictionaryMaxLength = 13;

struct Dictionary {
    // lists[r][j]: meant for the words of length r + 2 starting with 'A' + j,
    // in file order. The end marker of a list is its end.
    std::vector<std::string> lists[DictionaryLengths][DictionaryLetters];
};

inline Dictionary dictionary;

// ---- Letter set and tile bag (lang/tile_bag.h fills and deals them) ----------

// Every byte is one tile: "A".."Z" or a joker "0" / "1".
inline std::string LetterSet;

struct TileBag {
    std::vector<std::uint8_t> bagTiles;  // as many bytes as LetterSet has tiles
    std::int16_t bagCount = 0;           // tiles in the bag; the top is its end
};

inline TileBag tileBag;

// ---- Menu texts (lang/menu_strings.h loads them) -----------------------------

// One entry per line of sys/lang/mnu.*; entries 0..15 are in use (titles,
// options labels, game screen labels).
constexpr int MenuStringsInUse = 16;
inline std::vector<std::string> MenuStrings;

// ---- Premium grid (lang/premium_grid.h reads it) -----------------------------

struct PremiumGrid {
    std::int8_t kind[BoardSquares];
};

inline PremiumGrid premiumGrid{};
