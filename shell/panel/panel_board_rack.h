// The rack and the whole board as the companion panel shows them to the
// person to move: the rack's tiles in their order with their values, the
// tiles the move being set up lays marked and a joker with its letter; the
// board large enough to read, its premiums, the move being set up in place,
// the last move, the cursor and the part the game screen shows. Each is a
// place a pointer can take (shell/panel/pointing.h).
#pragma once

#include "core/game.h"
#include "core/screens.h"
#include "game/move.h"
#include "shell/panel/panel_view.h"

// The premium kinds as the board picture tells them apart.
std::uint32_t panelPremiumColour(int kind);
// A frame one pixel wide inside the box.
void addPanelFrame(PanelView& view, int x0, int y0, int x1, int y1, std::uint32_t colour);

inline constexpr int RackTileSize = 22;
inline constexpr int RackTileStep = 24;

// The rack of game.currentSeat from (x, y), RackSize steps wide.
void addRackTiles(PanelView& view, int x, int y, const Game& game, const MoveAt& setUp);

// The board with its squares `step` pixels wide from (left, top); the move
// set up shown in place when `showMove` (green where the rules take it, red
// where not), the last move's squares `lastMove` (squareIndex each).
struct BoardLook {
    int left = 0, top = 0, step = 0;
    bool showMove = false;
    bool moveAccepted = false;
};
void addLargeBoard(PanelView& view, const BoardLook& look, const Game& game, const Screens& screens,
                   const std::vector<int>& lastMove, const MoveAt& setUp);
