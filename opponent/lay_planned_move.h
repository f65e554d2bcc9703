// A planned move laid in one go, set up as the presses of the computer's
// turn set it up, for the places that play without frames (self-play, the
// tests that compare a turn with the rules alone).
#pragma once

#include <optional>

#include "core/game.h"
#include "core/screens.h"
#include "core/trace_sink.h"
#include "game/move.h"
#include "opponent/planned_move.h"

// The record as the turn's presses leave it when CROSS comes: the rack
// arranged by the same swaps, the last tile, the direction, the letters of
// the jokers the move lays. Returns the move CROSS would then lay, with the
// square the presses walk the cursor to. The screens are read (the presses
// start from the rack panel's cursors), not changed.
MoveAt setUpPlannedMove(Player& player, const Screens& screens, const PlannedMove& move);

// The move set up is the planned one: its tiles at rack positions
// 0..tileCount - 1 (with their joker letters), the last tile, the direction
// and the square. The computer's turn checks this before its CROSS.
bool holdsPlannedMove(const MoveAt& setUp, const PlannedMove& move);

// Sets the move up in the record of game.currentSeat, its presses starting
// from `screens` (fresh ones: a game played without a screen) and, when the
// record then holds it, lays it with playMove by `rules`. No outcome when
// the presses could not set it up (the rack lacks a tile).
std::optional<MoveOutcome> layPlannedMove(Game& game, const Rules& rules, const PlannedMove& move, TraceSink& trace,
                                          const Screens& screens = Screens{});

// Sets the move up as the turn's presses leave it when CROSS comes, on the
// record of game.currentSeat and on the screens: the rack arranged, the last
// tile, the direction, the joker letters, the rack panel's mode and cursors,
// the board cursor on the move's first square and the view following it as
// the board buttons move it. False, and nothing changed, when the rack does
// not hold the move's tiles.
bool setUpAsPressed(Game& game, Screens& screens, const PlannedMove& move);

// The view after the board buttons have walked the cursor to where it is:
// rows scroll only as far as the cursor needs, the columns show 1..16 from
// the moment the cursor is on 16 until it is on 0 again.
void viewFollowsCursor(Screens& screens);

// Swaps rack positions `from` and `to` of game.currentSeat's record as the
// rack panel's presses do (a tile picked up still put back first, the
// direction panel left): the tile at `from` picked up, the cursor on `to`,
// CROSS. The rack panel is left browsing with its cursor on `to`.
void swapAsPressed(Game& game, Screens& screens, int from, int to);
