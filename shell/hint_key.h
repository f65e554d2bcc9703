// The hint key (H in a window, HINT in a script): during a person's turn
// on the game screen, not paused, it sets up the best move for their rack
// ready to commit (opponent/hint.h) and the companion panel names it. It is
// counted for the seat; the computer's turns and the title screens ignore
// it (behaviour choice 85).
#pragma once

#include <cstdint>
#include <string>

// Once a frame, before the screen's dispatch, with the frame's desk keys.
void runHintKey(std::uint32_t desk);

// The panel's line for the hint of the turn being played ("" when none was
// asked for this turn).
std::string hintPanelLine();

// Forgets the last hint (a new game does too, as its turn count restarts).
void resetHintKey();
