/*
 * Holds the start values of a player and a game, and derives the seat to move from the turn count.
 */
#include "core/state.h"

#include <cstring>

Player freshPlayer() {
    Player p{};
    p.lastTile = 1;
    p.direction = DirUp;
    p.jokerLetters[0] = 'A';
    p.jokerLetters[1] = 'A';
    return p;
}

std::int16_t seatToMove() {
    // The remainder takes the sign of the turn count: with 4 players, turn -1 gives -1, then seat
    // 3. playerCount must not be zero.
    int seat = settings.turnCount % settings.playerCount;
    if (seat < 0) seat += settings.playerCount;  // behaviour choice 42
    return static_cast<std::int16_t>(seat);
}

void resetGameState() {
    board = Board{};
    settings = GameSettings{0, {1, 0, 1, 1}, 2, 0};
    delete[] players;
    // Null keeps a second reset from freeing the array twice.
    players = nullptr;
    currentPlayer = 0;
    firstMovePending = 1;
    cursorCol = cursorRow = 0;
    viewCol = viewRow = 0;
    paused = 0;
    playClock = PlayClock{};
    std::memset(uiCursor, 0, sizeof uiCursor);
    std::memset(uiState, 0, sizeof uiState);
    std::memset(uiPage, 0, sizeof uiPage);
}
