// The search for the best move by equity (score and rack leave), spread over
// as many calls as the caller likes: each call does a bounded amount of
// work, counted in deterministic units (steps through the word index), so a
// headless run makes the same choice in the same frames on every machine.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "opponent/generator_setup.h"
#include "opponent/lexicon.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

// Work a frame can afford: well inside one frame on a slow machine. A unit
// is one edge of the word graph tried (or one start, or one letter on a
// square for one-tile moves).
constexpr long MoveSearchWorkPerFrame = 200000;

struct MoveSearch {
    OpponentPosition position;
    const Lexicon* graph = nullptr;  // must outlive the search
    const RackLeave* leave = nullptr;
    std::unique_ptr<GeneratorSetup> setup;  // the position's tables
    std::vector<MoveStart> starts;          // highest bound first
    std::size_t nextStart = 0;
    MoveCollector collector;  // the best move so far and the work spent
    bool done = true;
};

// Prepares the search of the position with the given index and leave table
// (both must stay alive and unchanged until the search is done).
// With keep above 1 the search also keeps that many of the best moves
// (collector.top, in the order of the choice); with forwardsOnly it sees
// only the moves whose every word it forms reads forwards.
void startMoveSearch(MoveSearch& search, const OpponentPosition& position, const Lexicon& graph, const RackLeave& leave,
                     int keep = 1, bool forwardsOnly = false);
// Goes on with the search for about workBudget units (at least one step);
// true when it is done.
bool continueMoveSearch(MoveSearch& search, long workBudget);
// The same search started with startMoveSearch, but listing every legal
// move into `into` instead of keeping the best (so nothing is cut short by
// a bound), spread over calls as the search is; true when it is done.
bool continueMoveListing(MoveSearch& search, long workBudget, std::vector<PlannedMove>& into);
// The choice of a finished search: the best move, or an exchange when there
// is no legal move, or when the bag holds at least a rack of tiles and no
// move is worth more than exchanging.
OpponentChoice moveSearchResult(const MoveSearch& search);
// The whole search in one call, with the given index and leave table (as
// for startMoveSearch).
OpponentChoice chooseMove(const OpponentPosition& position, const Lexicon& graph, const RackLeave& leave);
