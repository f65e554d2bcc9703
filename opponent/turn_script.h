// The buttons the computer works on its turn, frame by frame: the same
// presses a person makes, worked out from the state the turn starts from,
// so that the game screen's own handlers arrange the rack, set the last
// tile, the direction and the joker letters, move the cursor and commit.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "core/screens.h"
#include "game/seat_buttons.h"
#include "opponent/planned_move.h"

// What the presses start from: the seat's record and the shared cursors
// and modes of the game screen.
struct TurnStart {
    std::uint8_t rack[RackSize] = {};
    std::int16_t rackCount = 0;
    std::int16_t lastTile = 0;
    std::int16_t direction = DirUp;
    std::uint8_t jokerLetters[2] = {'A', 'A'};
    std::int16_t rackMode = RackBrowse;
    std::int16_t rackCursor = 0;
    std::int16_t swapFrom = 0;
    std::int16_t jokerCursor = 0;
    std::int16_t cursorRow = 0;
    std::int16_t cursorCol = 0;
};

// The live state for the given record and the game screen's screens.
TurnStart turnStartFrom(const Player& player, const Screens& screens);

// The frames of a move, one entry a frame: the rack panel (the rack
// arranged with swaps, the last tile, the direction), the joker panel when
// the move lays a joker, the cursor walked to the first square, the
// preview, and CROSS on the last frame. The move's tiles must be on the
// rack; where they are not, the frames arrange what they can.
std::vector<SeatButtons> scriptMove(const TurnStart& start, const PlannedMove& move);
// The state the frames of that move leave when CROSS comes: the rack as the
// swaps arranged it, the last tile, the direction, the joker letters, the
// cursors and the rack panel's mode.
TurnStart stateBeforeCommit(const TurnStart& start, const PlannedMove& move);
// The frames of an exchange: the rack panel in browse mode, then TRIANGLE
// on the last frame. `brief` leaves out the pause that lets a person see it.
std::vector<SeatButtons> scriptExchange(const TurnStart& start, bool brief);
