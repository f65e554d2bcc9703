/*
 * Turns the running turn count into a seat index.
 */
#include "core/game.h"

std::int16_t seatToMove(const Game& game) {
    int seat = game.turnCount % game.playerCount;
    // With three players, -32768 % 3 is -2, giving seat 1.
    if (seat < 0) seat += game.playerCount;  // behaviour choice 42
    return static_cast<std::int16_t>(seat);
}
