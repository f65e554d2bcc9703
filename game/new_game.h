#pragma once

#include "core/game.h"

// Reads the premium table, gives every seat a fresh record, fills the bag,
// deals the racks of the seats in play, empties the board and arms the
// first-move rule, with the trace of the deal on standard output. The
// game's options (language, seat kinds, player count) and its turn count
// and play clock stay as they are. Telling the game's followers is the
// caller's (the shell's beginNewGame).
void startNewGame(Game& game);
