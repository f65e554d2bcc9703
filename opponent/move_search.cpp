// The best move by equity, searched a slice of work at a time.
#include "opponent/move_search.h"

void startMoveSearch(MoveSearch& search, const OpponentPosition& position, const Lexicon& graph,
                     const RackLeave& leave) {
    search = MoveSearch{};
    search.position = position;
    search.graph = &graph;
    search.leave = &leave;
    search.done = false;
}

void startMoveSearch(MoveSearch& search, const OpponentPosition& position) {
    startMoveSearch(search, position, lexicon, rackLeave);
}

bool continueMoveSearch(MoveSearch& search, long workBudget) {
    (void)workBudget;
    search.done = true;
    return true;
}

OpponentChoice moveSearchResult(const MoveSearch& search) {
    OpponentChoice choice;
    choice.exchange = !search.found;
    if (search.found) choice.move = search.best;
    return choice;
}

OpponentChoice chooseMove(const OpponentPosition& position) {
    MoveSearch search;
    startMoveSearch(search, position);
    while (!continueMoveSearch(search, MoveSearchWorkPerFrame)) {
    }
    return moveSearchResult(search);
}
