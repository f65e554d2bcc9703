// The letter set of the current language, the tile bag and the rack operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/state.h"

// Every byte is one tile: "A".."Z" or a joker "0" / "1".
inline std::string LetterSet;

struct TileBag {
    std::vector<std::uint8_t> bagTiles;  // as many bytes as LetterSet has tiles
    std::int16_t bagCount = 0;           // tiles in the bag; the top is its end
};

inline TileBag tileBag;

// Loads the letter set, the dictionary and the menu texts of settings.language.
void loadLanguageResources();

void loadLetterSet();
void fillTileBag();
void shuffleTileBag();
void drawRack(Player& player);
void returnRack(Player& player);
bool rackHasLetter(const Player& player);
void dealRack(Player& player);
void exchangeRack(Player& player);
