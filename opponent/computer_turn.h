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

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/game.h"
#include "core/screens.h"
#include "game/rules.h"
#include "game/seat_buttons.h"
#include "game/turn_report.h"
#include "opponent/opponent_language.h"
#include "opponent/planned_move.h"
#include "opponent/play_level.h"
#include "opponent/position.h"
#include "opponent/turn_pacing.h"

enum class ComputerTurnPhase { Idle, Searching, Playing, Exchanging, Stuck };

// Tests: a chooser that stands in for the search (nullptr: the search).
using ComputerChooser = OpponentChoice (*)(const OpponentPosition& position);

// The computer's turn under way and how it is paced: a field of the
// Session, so two programs side by side each play their own.
struct ComputerTurn {
    ComputerTurnPhase phase = ComputerTurnPhase::Idle;
    std::int16_t seat = 0;
    std::int16_t turnCount = 0;  // the turn this is; it is over when turnCount moves on
    long frames = 0;             // frames stepped in this turn
    LevelSearch search;
    OpponentChoice choice;  // what the current (or last) turn chose
    std::vector<SeatButtons> script;
    std::size_t next = 0;
    // The pace of the turns from the next stage on (opponent/turn_pacing.h).
    TurnPace pace = TurnPace::Normal;
    ComputerChooser chooser = nullptr;
};

// One frame of the computer's turn for the seat to move: the buttons the
// game screen is to act on. The search plays with `words`; the presses a
// quicker pace makes at once are judged by `rules`, as the game screen's. A
// turn it commits itself goes into `taken`.
SeatButtons stepComputerTurn(ComputerTurn& turn, OpponentLanguage& words, const Rules& rules, Game& game,
                             Screens& screens, std::int16_t seat, SeatButtons real, TurnReports& taken);
// Drops a turn under way (a new game, or a test starting over). A rack
// panel mode the turn had entered is left again, so nothing stays half-done.
void dropComputerTurn(ComputerTurn& turn, const Game& game, Screens& screens);
