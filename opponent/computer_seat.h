// Which seats the computer plays, and the seat input the shell installs.
#pragma once

#include <cstdint>

#include "game/seat_input.h"

// A seat of kind 0 ("CPU") is played by the computer, a seat of kind 1
// ("Human") with the buttons (behaviour choice 14).
bool isComputerSeat(std::int16_t seat);

// The seat input of the game screen: the computer's buttons for its seats,
// the real ones for everybody else.
SeatButtons computerOrRealButtons(std::int16_t seat, SeatButtons real);

// Installs it, so that the game screen asks the computer for its seats.
void installComputerOpponent();
