// What a person in one seat can see of the game: the board, the first-move
// state, the seat's own rack, the premium table, the letter values, the
// letter set's tiles and how many of them the bag holds. The opponent decides from this alone; it never
// sees the bag's tiles or another rack.
#pragma once

#include <cstdint>

#include "core/game.h"

struct OpponentPosition {
    Board board{};
    bool firstMove = true;             // the move must cover the centre (else touch the board)
    std::uint8_t rack[RackSize] = {};  // the seat's 8 rack bytes; 0 is an empty position
    PremiumGrid premiums{};
    std::int16_t letterValues[26] = {};
    // Tiles left in the bag, which a person can count from what is on view;
    // a position made by hand has a full bag unless told otherwise.
    std::int16_t bagCount = 32767;
    // The tiles of the letter set, per leave slot ("A".."Z", then the
    // jokers), as the rules page shows them.
    std::uint8_t setCounts[27] = {};
};

// The position of the given seat in the game.
OpponentPosition seatPosition(const Game& game, int seat);
