// The move generator: every legal move of a position with its exact score,
// as a pure function of the position, the word index and the leave table.
#pragma once

#include <vector>

#include "opponent/lexicon.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

// Every legal move of the position, exactly once each, with its score and
// equity. A move is given in one fixed form: laid rightwards or downwards
// from its first square in reading order; a one-tile move rightwards unless
// only the downward form is legal or only its main word reads forwards.
// With forwardsOnly, only the moves whose every word it forms reads forwards.
std::vector<PlannedMove> listLegalMoves(const OpponentPosition& position, const Lexicon& graph, const RackLeave& leave,
                                        bool forwardsOnly = false);
