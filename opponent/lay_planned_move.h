// A planned move laid in one go, set up as the presses of the computer's
// turn set it up, for the places that play without frames (self-play, the
// tests that compare a turn with the rules alone).
#pragma once

#include <optional>

#include "core/game.h"
#include "core/trace_sink.h"
#include "game/move.h"
#include "opponent/planned_move.h"

// The record as the turn's presses leave it when CROSS comes: the rack
// arranged by the same swaps, the last tile, the direction, the letters of
// the jokers the move lays. Returns the move CROSS would then lay, with the
// square the presses walk the cursor to. The screens are read (the presses
// start from the rack panel's cursors), not changed.
MoveAt setUpPlannedMove(Player& player, const PlannedMove& move);

// The move set up is the planned one: its tiles at rack positions
// 0..tileCount - 1 (with their joker letters), the last tile, the direction
// and the square. The computer's turn checks this before its CROSS.
bool holdsPlannedMove(const MoveAt& setUp, const PlannedMove& move);

// Sets the move up in the record of game.currentSeat and, when the record
// then holds it, lays it with playMove. No outcome when the presses could
// not set it up (the rack lacks a tile).
std::optional<MoveOutcome> layPlannedMove(Game& game, const PlannedMove& move, TraceSink& trace);
