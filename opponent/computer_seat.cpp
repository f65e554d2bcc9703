#include "opponent/computer_seat.h"

#include "core/state.h"
#include "opponent/computer_turn.h"
#include "opponent/opponent_language.h"

namespace {

// A new game: a turn of the last one is dropped, and the word index of the
// language is built now if a computer plays (in a window: begun, beside the
// game), so that no frame of its turns waits for it (behaviour choices 48
// and 69).
void computerNewGame() {
    dropComputerTurn();
    for (std::int16_t seat = 0; seat < currentGame.playerCount && seat < SeatCount; ++seat)
        if (isComputerSeat(seat)) {
            lexiconReady();
            break;
        }
}

}  // namespace

bool isComputerSeat(std::int16_t seat) {
    return seat >= 0 && seat < SeatCount && currentGame.seatKinds[seat] == SeatComputer;  // behaviour choice 14
}

SeatButtons computerOrRealButtons(std::int16_t seat, SeatButtons real) {
    return isComputerSeat(seat) ? stepComputerTurn(seat, real) : real;
}

void installComputerOpponent() {
    followLanguageSwitches();
    SeatInput input;
    input.buttonsFor = computerOrRealButtons;
    input.newGame = computerNewGame;
    installSeatInput(input);
}
