// New game setup: premiums, fresh players, a full shuffled bag, the deal.
#include "game/new_game.h"

#include <algorithm>
#include <cstring>

#include "core/language_data.h"
#include "core/trace.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"

namespace {

void writeBag(const TileBag& bag) {
    const std::size_t count = std::min<std::size_t>(std::max<int>(bag.count, 0), letterSet.size());
    traceLine(reinterpret_cast<const char*>(bag.tiles), count);
}

}  // namespace

void startNewGame(Game& game) {
    loadPremiumGrid(game.premiums);

    // The previous game's records are done with: every game gets its own.
    for (Player& seat : game.seats) seat = freshPlayer();
    for (std::int16_t& hints : game.hintsUsed) hints = 0;

    fillTileBag(game.bag);
    traceLine("", 0);
    traceLine(letterSet.data(), letterSet.size());
    writeBag(game.bag);

    // Seats past the player count keep their empty racks.
    const int seatsInPlay = std::min<int>(game.playerCount, SeatCount);
    for (int seat = 0; seat < seatsInPlay; ++seat) dealRack(game.bag, game.seats[seat]);
    for (int seat = 0; seat < seatsInPlay; ++seat) {
        // Position 8 stays 0, so the rack reads as a string.
        const char* rack = reinterpret_cast<const char*>(game.seats[seat].rack);
        traceLine(rack, std::strlen(rack));
    }
    writeBag(game.bag);

    game.board = Board{};
    game.firstMovePending = 1;

    // The opening seat is to move from here on: a seat of an earlier game
    // with more players must not stay current until the first game frame.
    game.currentSeat = seatToMove(game);  // behaviour choice 47
}
