// What a turn of the game came to, for whoever follows the game beside it
// (the companion panel's history, the kept game, the timed game's clocks, a
// game played from afar): a new game, every move committed with its
// outcome, accepted or refused, and every exchange. The game screen and
// the computer's turn record the turns a frame takes in a TurnReports they
// are given; the frame loop hands them on (shell/turn_followers.h). The
// game itself never looks at them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/game.h"
#include "game/move.h"

struct TurnReport {
    enum class Kind : std::uint8_t { NewGame, Move, Exchange };
    Kind kind = Kind::NewGame;
    std::int16_t seat = 0;     // who moved (the seat before the turn passed)
    MoveOutcome move;          // Kind::Move
    ExchangeOutcome exchange;  // Kind::Exchange
};

// The turns taken in one frame, in the order they were taken.
using TurnReports = std::vector<TurnReport>;

TurnReport moveReport(std::int16_t seat, const MoveOutcome& outcome);
TurnReport exchangeReport(std::int16_t seat, const ExchangeOutcome& outcome);
