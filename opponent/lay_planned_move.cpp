// A planned move laid in one go, set up as the computer's turn sets it up.
#include "opponent/lay_planned_move.h"

#include <algorithm>

#include "opponent/turn_script.h"

void setUpPlannedMove(Player& player, const PlannedMove& move) {
    const TurnStart end = stateBeforeCommit(turnStartOf(player), move);
    std::copy(end.rack, end.rack + RackSize, player.rack);
    player.lastTile = end.lastTile;
    player.direction = end.direction;
    player.jokerLetters[0] = end.jokerLetters[0];
    player.jokerLetters[1] = end.jokerLetters[1];
    cursorRow = end.cursorRow;
    cursorCol = end.cursorCol;
}

bool holdsPlannedMove(const Player& player, const PlannedMove& move) {
    if (move.tileCount < 1 || move.tileCount > RackSize) return false;
    if (player.lastTile != move.tileCount - 1 || player.direction != move.direction) return false;
    if (cursorRow != move.row || cursorCol != move.col) return false;
    for (int k = 0; k < move.tileCount; ++k) {
        const std::uint8_t code = move.tiles[k];
        if (player.rack[k] != code) return false;
        if ((code == '0' || code == '1') && player.jokerLetters[code - '0'] != move.jokerLetters[code - '0'])
            return false;
    }
    return true;
}

bool layPlannedMove(Player& player, const PlannedMove& move) {
    setUpPlannedMove(player, move);
    if (!holdsPlannedMove(player, move)) return false;
    const std::int16_t turnBefore = settings.turnCount;
    player.playMove();
    return settings.turnCount != turnBefore;
}
