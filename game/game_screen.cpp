// Stub: replaced by the game screen.
#include "game/game_screen.h"
void runGameScreen() {}
