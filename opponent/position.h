// What a person in one seat can see of the game: the board, the first-move
// state, the seat's own rack, the premium table and the letter values. The
// opponent decides from this alone; it never sees the bag or another rack.
#pragma once

#include <cstdint>

#include "core/language_data.h"
#include "core/state.h"

struct OpponentPosition {
    Board board{};
    bool firstMove = true;             // the move must cover the centre (else touch the board)
    std::uint8_t rack[RackSize] = {};  // the seat's 8 rack bytes; 0 is an empty position
    PremiumGrid premiums{};
    std::int16_t letterValues[26] = {};
};

// The position of the given seat's record in the game in progress.
OpponentPosition seatPosition(const Player& player);
