// Stub: replaced by the tile bag.
#include "lang/tile_bag.h"
void loadLanguageResources() {}
void loadLetterSet() {}
void fillTileBag() {}
void shuffleTileBag() {}
void drawRack(Player&) {}
void returnRack(Player&) {}
bool rackHasLetter(const Player&) { return false; }
void dealRack(Player&) {}
void exchangeRack(Player&) {}
