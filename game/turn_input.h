// The buttons of the game screen, one handler per mode. Each takes the
// pressed mask of this frame's read and acts on the first listed button in
// it; a turn it commits (a move tried, an exchange) goes into `taken`.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/screens.h"
#include "game/rules.h"
#include "game/turn_report.h"

// The pause overlay: START resumes, CIRCLE leaves for the title menus.
void handlePauseButtons(Screens& screens, std::uint32_t pressed);
// The board: the direction pad moves the cursor (the view follows), START
// pauses, CROSS commits the current player's move, judged by `rules`.
void handleBoardButtons(Game& game, const Rules& rules, Screens& screens, std::uint32_t pressed, TurnReports& taken);
// The rack panel (R held), by rackMode: browse, swap, direction.
void handleRackButtons(Game& game, Screens& screens, std::uint32_t pressed, TurnReports& taken);
// The joker panel (L held): which joker, and its letter.
void handleJokerButtons(Game& game, Screens& screens, std::uint32_t pressed);
