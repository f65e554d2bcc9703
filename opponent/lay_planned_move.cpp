// A planned move laid in one go, set up as the computer's turn sets it up.
#include "opponent/lay_planned_move.h"

#include <algorithm>

#include "opponent/turn_script.h"

// Works out the end state from the record as it stands, then writes it back before moveSetUpBy is
// given the record. The record changes even when the move turns out not to fit, so setUpHint keeps
// a copy to restore.
MoveAt setUpPlannedMove(Player& player, const PlannedMove& move) {
    const TurnStart end = stateBeforeCommit(turnStartOf(player), move);
    std::copy(end.rack, end.rack + RackSize, player.rack);
    player.lastTile = end.lastTile;
    player.direction = end.direction;
    player.jokerLetters[0] = end.jokerLetters[0];
    player.jokerLetters[1] = end.jokerLetters[1];
    return moveSetUpBy(player, end.cursorRow, end.cursorCol);
}

bool holdsPlannedMove(const MoveAt& setUp, const PlannedMove& move) {
    // Bounds the loop below, and stops a count of 0 from matching a lastTile of -1.
    if (move.tileCount < 1 || move.tileCount > RackSize) return false;
    // lastTile is an index: a move of 3 tiles needs 2.
    if (setUp.lastTile != move.tileCount - 1 || setUp.direction != move.direction) return false;
    if (setUp.row != move.row || setUp.col != move.col) return false;
    for (int k = 0; k < move.tileCount; ++k) {
        const std::uint8_t code = move.tiles[k];
        if (setUp.tiles[k] != code) return false;
        // Only jokers the move lays are compared; '1' checks jokerLetters[1].
        if ((code == '0' || code == '1') && setUp.jokerLetters[code - '0'] != move.jokerLetters[code - '0'])
            return false;
    }
    return true;
}

std::optional<MoveOutcome> layPlannedMove(Game& game, const PlannedMove& move, TraceSink& trace) {
    const MoveAt setUp = setUpPlannedMove(currentSeatRecord(game), move);
    // Checked before playMove, so a mismatch leaves the board untouched here.
    if (!holdsPlannedMove(setUp, move)) return std::nullopt;
    return playMove(game, setUp, trace);
}
