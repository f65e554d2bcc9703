// The best move by equity: the starts are taken from the highest bound
// down, and the search ends as soon as no start left can reach the best
// move found (a start whose bound equals it is still searched, so that the
// tie-break decides, never the order of the search).
#include "opponent/move_search.h"

#include <algorithm>

void startMoveSearch(MoveSearch& search, const OpponentPosition& position, const Lexicon& graph, const RackLeave& leave,
                     int keep, bool forwardsOnly) {
    search.position = position;
    search.graph = &graph;
    search.leave = &leave;
    if (!search.setup) search.setup = std::make_unique<GeneratorSetup>();
    prepareGenerator(*search.setup, position, graph, leave, forwardsOnly);
    search.starts = moveStarts(*search.setup);
    // Highest bound first; equal bounds in the order the starts were listed.
    std::stable_sort(search.starts.begin(), search.starts.end(),
                     [](const MoveStart& a, const MoveStart& b) { return a.bound > b.bound; });
    search.nextStart = 0;
    search.collector = MoveCollector{};
    search.collector.keep = std::max(keep, 1);
    search.done = search.starts.empty();
}

bool continueMoveSearch(MoveSearch& search, long workBudget) {
    const long stopAt = search.collector.work + std::max(workBudget, 1L);
    while (!search.done && search.collector.work < stopAt) {
        const MoveStart& start = search.starts[search.nextStart];
        if (search.collector.haveFloor && start.bound < search.collector.floor) {
            search.done = true;
            break;
        }
        collectMovesFrom(*search.setup, start, search.collector);
        ++search.collector.work;  // a start costs a step even when it leads nowhere
        if (++search.nextStart == search.starts.size()) search.done = true;
    }
    return search.done;
}

bool continueMoveListing(MoveSearch& search, long workBudget, std::vector<PlannedMove>& into) {
    search.collector.all = &into;
    const bool done = continueMoveSearch(search, workBudget);
    search.collector.all = nullptr;
    return done;
}

OpponentChoice moveSearchResult(const MoveSearch& search) {
    OpponentChoice choice;
    const bool moveFound = search.collector.haveBest;
    const std::int32_t exchangeValue = search.leave != nullptr ? search.leave->exchange : 0;
    // behaviour choice 81: an exchange from a bag of less than a rack gives
    // back mostly the same tiles (from an empty one, the very same), so with
    // a move on the board it is never worth the turn.
    const bool exchangeRenews = search.position.bagCount >= RackSize;
    choice.exchange = !moveFound || (exchangeRenews && search.collector.best.equity < exchangeValue);
    if (moveFound) choice.move = search.collector.best;
    return choice;
}

OpponentChoice chooseMove(const OpponentPosition& position, const Lexicon& graph, const RackLeave& leave) {
    MoveSearch search;
    startMoveSearch(search, position, graph, leave);
    while (!continueMoveSearch(search, MoveSearchWorkPerFrame)) {
    }
    return moveSearchResult(search);
}
