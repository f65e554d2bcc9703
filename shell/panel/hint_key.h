// The hint key (H in a window, a controller's left stick pressed, HINT in a
// script; never a button of the game's own): during a person's turn on the game
// screen, not paused, its first press only names the best move for their
// rack in the companion panel (and the top-scoring move when that differs);
// a second press, with nothing changed meanwhile, sets it up ready to commit
// (opponent/hint.h), and only that is counted for the seat. The computer's
// turns and the title screens ignore it (behaviour choices 85, 135 and 204).
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "opponent/planned_move.h"
#include "platform/kit.h"

struct Session;

// The hint last asked for, which the panel names while its turn lasts.
struct ShownHint {
    bool asked = false;
    std::int16_t turnCount = 0;
    std::int16_t seat = 0;
    bool found = false;
    bool setUp = false;  // false: only shown, the next press sets it up
    PlannedMove move;
    std::string wordRead;                                     // the move's main word as it reads
    Player seatBefore{};                                      // the seat's record when it was shown
    std::int16_t cursorRow = 0, cursorCol = 0, rackMode = 0;  // and the screens' cursors
    // The top-scoring move, when it scores more than the hint.
    bool topDiffers = false;
    PlannedMove top;
    std::string topWordRead;
};

// Once a frame, before the screen's dispatch, with the frame's keys.
void runHintKey(Session& session, const kit::KeyState& keys);

// The panel's line for the hint of the turn being played ("" when none was
// asked for this turn).
std::string hintPanelLine(const Session& session);
