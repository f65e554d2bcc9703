// What each turn of the game screen came to, told to whoever follows the
// game beside it (the companion panel's history): a new game, every move
// committed with its outcome, accepted or refused, and every exchange. The
// game itself never looks at it.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "game/move.h"

struct TurnReport {
    enum class Kind : std::uint8_t { NewGame, Move, Exchange };
    Kind kind = Kind::NewGame;
    std::int16_t seat = 0;     // who moved (the seat before the turn passed)
    MoveOutcome move;          // Kind::Move
    ExchangeOutcome exchange;  // Kind::Exchange
};

// Called with the game as the turn left it. Null: nobody listens.
using TurnListener = void (*)(const Game& game, const TurnReport& report);
void setTurnListener(TurnListener listener);
// Another follower told after the one set above (the kept game's record);
// one already added is not added twice.
void addTurnFollower(TurnListener follower);

void reportNewGame(const Game& game);
void reportMove(const Game& game, std::int16_t seat, const MoveOutcome& outcome);
void reportExchange(const Game& game, std::int16_t seat, const ExchangeOutcome& outcome);
