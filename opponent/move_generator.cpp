// The move generator.
#include "opponent/move_generator.h"

std::vector<PlannedMove> listLegalMoves(const OpponentPosition& position, const Lexicon& graph,
                                        const RackLeave& leave) {
    (void)position;
    (void)graph;
    (void)leave;
    return {};
}

std::vector<PlannedMove> listLegalMoves(const OpponentPosition& position) {
    return listLegalMoves(position, lexicon, rackLeave);
}
