/*
 * Decides which seats the computer plays, routes the seat to move to either the computer's turn or
 * the real buttons, and prepares for a new game.
 */
#include "opponent/computer_seat.h"

void computerSeatsNewGame(ComputerTurn& turn, OpponentLanguage& words, const Game& game, Screens& screens) {
    dropComputerTurn(turn, game, screens);
    for (std::int16_t seat = 0; seat < game.playerCount && seat < SeatCount; ++seat)
        if (isComputerSeat(game, seat)) {
            // One computer seat is enough, since the seats share the same words.
            lexiconReady(words);
            break;
        }
}

bool isComputerSeat(const Game& game, std::int16_t seat) {
    return seat >= 0 && seat < SeatCount && game.seatKinds[seat] == SeatComputer;  // behaviour choice 14
}

SeatButtons computerOrRealButtons(ComputerTurn& turn, OpponentLanguage& words, const Rules& rules, Game& game,
                                  Screens& screens, std::int16_t seat, SeatButtons real, TurnReports& taken) {
    // For other seats the computer's turn is not stepped at all.
    return isComputerSeat(game, seat) ? stepComputerTurn(turn, words, rules, game, screens, seat, real, taken) : real;
}
