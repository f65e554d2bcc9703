// Stub: replaced by the new game setup.
#include "game/new_game.h"
void startNewGame() {}
