#include "opponent/computer_seat.h"

#include "core/state.h"
#include "opponent/computer_turn.h"

bool isComputerSeat(std::int16_t seat) {  // behaviour choice 14
    return seat >= 0 && seat < SeatCount && settings.playerKind[seat] == 0;  // behaviour choice 14
}

SeatButtons computerOrRealButtons(std::int16_t seat, SeatButtons real) {
    return isComputerSeat(seat) ? stepComputerTurn(seat, real) : real;
}

void installComputerOpponent() {
    SeatInput input;
    input.buttonsFor = computerOrRealButtons;
    input.newGame = dropComputerTurn;
    installSeatInput(input);
}
