// The hint key (H in a window, a controller's left stick pressed, HINT in a
// script; never a button of the game's own): during a person's turn on the game
// screen, not paused, it sets up the best move for their rack ready to
// commit (opponent/hint.h) and the companion panel names it. It is counted
// for the seat; the computer's turns and the title screens ignore it
// (behaviour choices 85 and 135).
#pragma once

#include <cstdint>
#include <string>

#include "opponent/planned_move.h"
#include "platform/kit.h"

struct Session;

// The hint last asked for, which the panel names while its turn lasts.
struct ShownHint {
    bool asked = false;
    std::int16_t turnCount = 0;
    std::int16_t seat = 0;
    bool found = false;
    PlannedMove move;
};

// Once a frame, before the screen's dispatch, with the frame's keys.
void runHintKey(Session& session, const kit::KeyState& keys);

// The panel's line for the hint of the turn being played ("" when none was
// asked for this turn).
std::string hintPanelLine(const Session& session);
