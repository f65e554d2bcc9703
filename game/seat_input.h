// Who works the buttons for the seat to move. The game screen asks here,
// once on every frame that is not paused, which buttons it should act on;
// without a source installed every seat plays with the real buttons. The
// shell installs the computer opponent's source at start-up; the game layer
// itself knows nothing of the opponent.
#pragma once

#include <cstdint>

struct SeatButtons {
    std::uint32_t held = 0;
    std::uint32_t pressed = 0;
};

struct SeatInput {
    // The buttons the game screen acts on this frame for the seat to move,
    // given the real ones. Called once per frame, only while not paused.
    SeatButtons (*buttonsFor)(std::int16_t seat, SeatButtons real) = nullptr;
    // A new game has been set up: whatever a source had under way is dropped.
    void (*newGame)() = nullptr;
};

// Installs a source; a default SeatInput removes it.
void installSeatInput(const SeatInput& input);

// What the game screen and the new game call.
SeatButtons buttonsForSeat(std::int16_t seat, SeatButtons real);
void seatInputNewGame();
