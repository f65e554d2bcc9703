// Which seats the computer plays, and the seat input the shell installs.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/screens.h"
#include "game/seat_buttons.h"
#include "game/turn_report.h"
#include "opponent/computer_turn.h"
#include "opponent/opponent_language.h"

// A seat of kind 0 ("CPU") is played by the computer, a seat of kind 1
// ("Human") with the buttons (behaviour choice 14).
bool isComputerSeat(const Game& game, std::int16_t seat);

// The buttons of the seat to move: the computer's for its seats, the real
// ones for everybody else. A turn the computer commits without a button
// goes into `taken`.
SeatButtons computerOrRealButtons(ComputerTurn& turn, OpponentLanguage& words, const Rules& rules, Game& game,
                                  Screens& screens, std::int16_t seat, SeatButtons real, TurnReports& taken);

// A new game: a turn of the last one is dropped, and the word index of the
// language is built now if a computer plays (in a window: begun, beside the
// game), so that no frame of its turns waits for it (behaviour choices 48
// and 69).
void computerSeatsNewGame(ComputerTurn& turn, OpponentLanguage& words, const Game& game, Screens& screens);
