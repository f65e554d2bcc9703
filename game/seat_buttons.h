// The buttons the game screen acts on for the seat to move: the real ones
// for a person, the computer's own for its seats (opponent/computer_turn.h).
#pragma once

#include <cstdint>

struct SeatButtons {
    std::uint32_t held = 0;
    std::uint32_t pressed = 0;
};
