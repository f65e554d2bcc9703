// A planned move laid in one go, set up as the presses of the computer's
// turn set it up, for the places that play without frames (self-play, the
// tests that compare a turn with the rules alone).
#pragma once

#include "core/state.h"
#include "opponent/planned_move.h"

// The record and the board cursor as the turn's presses leave them when
// CROSS comes: the rack arranged by the same swaps, the last tile, the
// direction, the letters of the jokers the move lays, the cursor square.
// The rack panel's own cursors and mode are left as they are.
void setUpPlannedMove(Player& player, const PlannedMove& move);

// The record holds the move: its tiles at rack positions 0..tileCount - 1
// (with their joker letters), the last tile, the direction and the cursor.
// The computer's turn checks this too before its CROSS.
bool holdsPlannedMove(const Player& player, const PlannedMove& move);

// Sets the move up and, when the record then holds it, commits it with
// playMove. True when the rules accepted it (the turn moved on).
bool layPlannedMove(Player& player, const PlannedMove& move);
