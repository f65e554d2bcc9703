// The installed source of a seat's buttons.
#include "game/seat_input.h"

namespace {

SeatInput installed;

}  // namespace

void installSeatInput(const SeatInput& input) { installed = input; }

SeatButtons buttonsForSeat(std::int16_t seat, SeatButtons real) {
    return installed.buttonsFor != nullptr ? installed.buttonsFor(seat, real) : real;
}

void seatInputNewGame() {
    if (installed.newGame != nullptr) installed.newGame();
}
