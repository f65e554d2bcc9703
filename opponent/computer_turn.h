// The computer's turn as a small state machine, stepped once per frame by
// the game screen (through the seat input the shell installs) while the
// seat to move is the computer's and the game is not paused:
//
//   searching  the search runs a slice of work a frame over the first
//              frames (at least ThinkFrames); the board is shown
//   playing    the planned presses, one frame at a time: rack panel,
//              joker panel, cursor, preview, CROSS (or TRIANGLE)
//   exchanging the rules refused the move after all: one line on standard
//              error, then the exchange through the rack panel
//
// At the quick and instant paces (opponent/turn_pacing.h) the think is
// shorter and the presses before the commit act at once, through the same
// handlers, leaving everything as the normal pace's frames leave it.
//
// The turn is over when turnCount moves on; the next computer turn starts
// afresh. The real buttons do nothing for the computer, except START,
// which pauses as usual; the turn goes on where it was after the pause
// (behaviour choice 35).
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/screens.h"
#include "game/seat_buttons.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"

enum class ComputerTurnPhase { Idle, Searching, Playing, Exchanging, Stuck };

// One frame of the computer's turn for the seat to move: the buttons the
// game screen is to act on.
SeatButtons stepComputerTurn(Game& game, Screens& screens, std::int16_t seat, SeatButtons real);
// Drops a turn under way (a new game, or a test starting over). A rack
// panel mode the turn had entered is left again, so nothing stays half-done.
void dropComputerTurn(const Game& game, Screens& screens);

// What the machine is doing, frames stepped in the current turn, and what
// the current (or last) turn chose.
ComputerTurnPhase computerTurnPhase();
long computerTurnFrames();
const OpponentChoice& computerTurnChoice();

// Tests: a chooser that stands in for the search (nullptr: the search).
using ComputerChooser = OpponentChoice (*)(const OpponentPosition& position);
void overrideComputerChooser(ComputerChooser chooser);
