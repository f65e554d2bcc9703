// The move the seat to move has set up, tried as CROSS would lay it: asked
// of judgeMove, which gives playMove's outcome without committing or
// copying the game, with its trace dropped. Tried again only when the move,
// the game's turn or the game changes.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/screens.h"
#include "game/move.h"

struct MovePreview {
    MoveAt move;          // what CROSS would lay now
    MoveOutcome outcome;  // what playMove would say of it
};

// What was last tried, so a frame that changed nothing tries nothing.
struct PreviewKey {
    MoveAt move;
    std::int16_t turnCount = 0;
    std::int16_t currentSeat = 0;
    std::int16_t language = 0;
    long gameNumber = -1;
};
struct MovePreviewCache {
    PreviewKey lastKey;
    MovePreview preview;
};

// The move the seat to move of `game` has set up at the screens' cursor;
// `gameNumber` tells one game from the next (the history counts them).
const MovePreview& previewSetUpMove(MovePreviewCache& cache, const Game& game, const Screens& screens, long gameNumber);
