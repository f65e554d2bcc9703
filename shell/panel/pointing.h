// Pointing at the game with a mouse or a finger: a square of the game's
// screen or of the panel's board takes the board cursor, as the board
// buttons would walk it; a tile of the panel's rack is the word's next
// letter (one the move already lays takes the last letter back); a drag from
// one rack tile to another swaps them as the rack panel does; the wheel
// moves the cursor a row. A press on the cursor square while the word line
// holds a word that can be laid lays it with CROSS. Only during a person's
// turn on the game screen, not paused (behaviour choice 158).
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/screens.h"
#include "game/move.h"
#include "platform/kit.h"
#include "shell/panel/panel_view.h"
#include "shell/panel/word_line.h"

// What a pointer went down on.
struct PointedAt {
    enum class Kind : std::uint8_t { Nothing, Square, RackTile };
    Kind kind = Kind::Nothing;
    int row = 0, col = 0;  // Square
    int rackPosition = 0;  // RackTile
};

// What the person types and points with: the word line, the panel's board
// large or small, and where a pointer went down.
struct MoveEntry {
    WordLine line;
    bool wholeBoard = false;
    bool wholeHistory = false;
    PointedAt pressed;
    // The refused move the panel names, and whether it is still the one set up.
    long refusalsSeen = 0;
    MoveAt refusedMove;
    bool refusalStands = false;
};

// After the screen's dispatch: whether the move set up now is the one the
// latest refusal was of, so that the refusal's line goes once it changes.
void followRefusal(MoveEntry& entry, bool refused, long refusals, const MoveAt& setUp);

// What a pointer event at (x, y) is over: the screen's squares in its view,
// or the places the panel's view last drawn offers.
PointedAt pointedAt(const kit::PointerEvent& event, const Screens& screens, const PanelView& panel);

// Once a frame, before the screen's dispatch, after the word line. Returns
// the buttons the game screen is to see pressed: CROSS when a press lays
// the move.
std::uint32_t runPointer(MoveEntry& entry, Game& game, Screens& screens, const kit::DeskInput& desk,
                         const PanelView& panel);
