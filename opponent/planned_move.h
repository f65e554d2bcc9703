// What the computer opponent decides on its turn: a move laid through the
// game's own move rules, or an exchange of the whole rack.
#pragma once

#include <cstdint>

#include "core/game.h"

// Equity is kept in hundredths of a point, so that equal values compare
// exactly and the choice never depends on rounding.
constexpr std::int32_t EquityPerPoint = 100;

// One move as a person would set it up: the cursor on the first square, the
// direction, the tiles arranged at rack positions 0..tileCount - 1 in laying
// order, the joker letters. Laying it with playMove writes exactly the tiles
// and scores exactly `score`.
struct PlannedMove {
    std::int16_t row = 0, col = 0;              // the first square (the cursor square)
    std::int16_t direction = DirRight;          // a Direction
    std::int16_t tileCount = 0;                 // 1..8; lastTile is tileCount - 1
    std::uint8_t tiles[RackSize] = {};          // tile codes in laying order: letters or jokers "0" / "1"
    std::uint8_t jokerLetters[2] = {'A', 'A'};  // letters of joker "0" and joker "1"; "A" when unused
    std::int32_t score = 0;                     // the points playMove gives the move
    std::int32_t equity = 0;                    // score and rack leave, in hundredths of a point
    bool mainWordForwards = false;              // the main word is in the list as it reads on the board
};

struct OpponentChoice {
    bool exchange = true;  // exchange the whole rack instead of moving
    PlannedMove move;      // the move, when exchange is false
};
