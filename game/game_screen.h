#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game.h"
#include "core/screens.h"
#include "game/rules.h"
#include "game/seat_buttons.h"
#include "game/turn_report.h"
#include "platform/kit.h"

// The game screen's frame is four steps, in this order: the board window is
// drawn; the seat to move gets its buttons (the computer's turn may act on
// the screens then, as its quicker paces do); the layer on top is drawn
// (the pause overlay, or by the seat's held buttons the rack panel, the
// joker panel or the cursor with the move's preview); the layer's buttons
// are handled. The frame loop makes these calls.
void drawBoardWindow(const Game& game, const Screens& screens);
void drawGameLayer(const Game& game, const Screens& screens, std::uint32_t held);
// While paused the pause overlay's buttons (the real ones), else the layer
// the held buttons choose; a move is judged by `rules`, and the turn they
// commit goes into `taken`.
void handleGameButtons(Game& game, const Rules& rules, Screens& screens, SeatButtons buttons, TurnReports& taken);

// The play time as the status block shows it, "%i:%i:%i": hours modulo 24,
// minutes, seconds, no leading zeros. Bounded by size; returns the buffer.
char* formatPlayTime(char* buffer, std::size_t size, std::int32_t playSeconds);
