#include "opponent/computer_seat.h"

#include "opponent/computer_turn.h"
#include "opponent/opponent_language.h"

void computerSeatsNewGame(const Game& game, Screens& screens) {
    dropComputerTurn(game, screens);
    for (std::int16_t seat = 0; seat < game.playerCount && seat < SeatCount; ++seat)
        if (isComputerSeat(game, seat)) {
            lexiconReady();
            break;
        }
}

bool isComputerSeat(const Game& game, std::int16_t seat) {
    return seat >= 0 && seat < SeatCount && game.seatKinds[seat] == SeatComputer;  // behaviour choice 14
}

SeatButtons computerOrRealButtons(Game& game, Screens& screens, std::int16_t seat, SeatButtons real) {
    return isComputerSeat(game, seat) ? stepComputerTurn(game, screens, seat, real) : real;
}

void installComputerOpponent() { followLanguageSwitches(); }
