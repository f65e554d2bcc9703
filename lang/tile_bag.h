// The letter set of the current language, the tile bag and the rack operations.
#pragma once

#include "core/language_data.h"
#include "core/state.h"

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
