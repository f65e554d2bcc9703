// The letter set of the current language, the tile bag and the rack
// operations. A bag and a rack are parts of a game (core/game.h); these work
// on the ones they are given. The shuffles draw on the kit's generator,
// seeded from the clocks.
#pragma once

#include "core/game.h"
#include "core/language_data.h"
#include "lang/language.h"

// Reads sys/lang/let.<code> into letterSet, refusing a set that cannot be played.
void loadLetterSet(LanguageIndex language);
// The bag holds the whole letter set, shuffled three times.
void fillTileBag(TileBag& bag);
void shuffleTileBag(TileBag& bag);
// Fills all 8 rack positions from the bag's top; a short bag leaves the rest empty.
void drawRack(TileBag& bag, Player& player);
// Puts all 8 rack positions on the bag's top, empty ones too.
void returnRack(TileBag& bag, Player& player);
bool rackHasLetter(const Player& player);
// Draws a rack and redraws it until it holds a letter, while one is left anywhere.
void dealRack(TileBag& bag, Player& player);
// The exchange's redraws: the rack goes back, the bag is shuffled and a
// rack drawn, until the rack holds a letter (once when no letter is left
// anywhere). Returns how many redraws it took. The turn is the caller's.
int redrawRack(TileBag& bag, Player& player);
