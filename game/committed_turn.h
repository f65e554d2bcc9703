// A record's turn line made from the turn the game committed: the move that
// was played (its outcome) or the exchange, and the game as it left it.
// Nothing is read from a picture of the screen taken before the frame: at
// the quicker paces a computer arranges its rack, moves and commits within
// one frame.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "game/game_record.h"
#include "game/move.h"

// The accepted move `outcome` of `seat`, with `after` the game it left and
// `scoreBefore` the seat's score before it (a score held at its maximum
// gains less than the move's points).
RecordTurn turnOfMove(const Game& after, std::int16_t seat, const MoveOutcome& outcome, std::int32_t scoreBefore);

// The exchange `outcome` of `seat`, with `after` the game it left.
RecordTurn turnOfExchange(const Game& after, std::int16_t seat, const ExchangeOutcome& outcome);
