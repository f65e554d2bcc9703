// The move the seat to move has set up, tried as CROSS would lay it: on a
// copy of the game, through the same playMove, with its trace dropped. The
// game itself is never touched. Tried again only when the move, the game's
// turn or the game changes.
#pragma once

#include "game/move.h"

struct MovePreview {
    MoveAt move;          // what CROSS would lay now
    MoveOutcome outcome;  // what playMove would say of it
};

const MovePreview& previewSetUpMove();
void resetMovePreview();
