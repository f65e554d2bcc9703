// New game setup: premiums, fresh players, a full shuffled bag, the deal.
#include "game/new_game.h"

#include <algorithm>
#include <cstring>

#include "core/state.h"
#include "core/trace.h"
#include "game/seat_input.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"

namespace {

void writeBag() {
    std::size_t count = std::min<std::size_t>(std::max<int>(tileBag.bagCount, 0), tileBag.bagTiles.size());
    traceLine(reinterpret_cast<const char*>(tileBag.bagTiles.data()), count);
}

}  // namespace

void startNewGame() {
    loadPremiumGrid();

    // The previous game's records are done with: every game gets its own.
    delete[] players;
    players = new Player[SeatCount]{freshPlayer(), freshPlayer(), freshPlayer(), freshPlayer()};

    fillTileBag();
    traceLine("", 0);
    traceLine(LetterSet.data(), LetterSet.size());
    writeBag();

    // Seats past the player count keep their empty racks.
    const int seatsInPlay = std::min<int>(settings.playerCount, SeatCount);
    for (int seat = 0; seat < seatsInPlay; ++seat) dealRack(players[seat]);
    for (int seat = 0; seat < seatsInPlay; ++seat) {
        // Position 8 stays 0, so the rack reads as a string.
        const char* rack = reinterpret_cast<const char*>(players[seat].rack);
        traceLine(rack, std::strlen(rack));
    }
    writeBag();

    board = Board{};
    firstMovePending = 1;

    // The opening seat is to move from here on: a seat of an earlier game
    // with more players must not stay current until the first game frame.
    currentPlayer = seatToMove();  // behaviour choice 47

    // A computer turn of the last game, left half-done, ends here.
    seatInputNewGame();
}
