// The game screen's frame as the frame loop runs it, and a new game dealt:
// for the classic game and the timed one alike.
#pragma once

#include "platform/kit.h"

struct Session;

// The game screen's four steps (game/game_screen.h): the board window, the
// seat's buttons (the computer's for its seats), the layer, its buttons.
void runGameScreen(Session& session, const kit::KeyState& keys);

// A new game dealt: the computer's turn of the last one is dropped before
// the game's followers hear of it.
void beginNewGame(Session& session);
