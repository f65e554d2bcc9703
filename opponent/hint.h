// The hint a person can ask for on their turn: the best move for their rack,
// as the strong level finds it, set up on their record ready to commit, as
// the computer's presses would leave it (rack order, last tile, direction,
// joker letters), with the board cursor on its first square and the view
// following it. CROSS then lays it as any move.
#pragma once

#include "core/game.h"
#include "core/screens.h"
#include "opponent/opponent_language.h"
#include "opponent/planned_move.h"

// The strong level's choice for the rack of the given seat (an exchange
// when there is no move).
OpponentChoice findHint(const Game& game, int seat, OpponentLanguage& words);

// The move that scores most for the rack of the given seat, whatever it
// leaves (an exchange when there is no move).
OpponentChoice findTopScoringMove(const Game& game, int seat, OpponentLanguage& words);

// Sets the move up for game.currentSeat, the rack panel browsing, and
// counts the hint for the seat; false (and nothing set up or counted) when
// the rack does not hold the move's tiles.
bool setUpHint(Game& game, Screens& screens, const PlannedMove& move);
