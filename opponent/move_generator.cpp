// Every legal move of a position: the moves from every start.
#include "opponent/move_generator.h"

#include <memory>

#include "opponent/generator_setup.h"

// The list comes back in the order the starts are walked, not sorted by equity; it is empty when
// no start yields a move.
std::vector<PlannedMove> listLegalMoves(const OpponentPosition& position, const Lexicon& graph, const RackLeave& leave,
                                        bool forwardsOnly) {
    auto setup = std::make_unique<GeneratorSetup>();
    prepareGenerator(*setup, position, graph, leave, forwardsOnly);
    std::vector<PlannedMove> moves;
    MoveCollector collector;
    // With `all` set, keep() appends every move and the floor tests are skipped, so no bound cuts
    // a walk short.
    collector.all = &moves;
    for (const MoveStart& start : moveStarts(*setup)) collectMovesFrom(*setup, start, collector);
    return moves;
}
