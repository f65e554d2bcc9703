// A planned move laid in one go, set up as the computer's turn sets it up.
#include "opponent/lay_planned_move.h"

#include <algorithm>

#include "opponent/turn_script.h"

// Turns a planned move into the state a player's record has just before the commit.
// stateBeforeCommit works that state out from the record and the screens, moveSetUpBy reads back
// the move the arranged record gives, and holdsPlannedMove compares it with the plan. On a match
// layPlannedMove plays it, while setUpAsPressed copies the state to the screens and leaves the
// commit to come.
MoveAt setUpPlannedMove(Player& player, const Screens& screens, const PlannedMove& move) {
    const TurnStart end = stateBeforeCommit(turnStartFrom(player, screens), move);
    std::copy(end.rack, end.rack + RackSize, player.rack);
    player.lastTile = end.lastTile;
    player.direction = end.direction;
    player.jokerLetters[0] = end.jokerLetters[0];
    player.jokerLetters[1] = end.jokerLetters[1];
    return moveSetUpBy(player, end.cursorRow, end.cursorCol);
}

bool holdsPlannedMove(const MoveAt& setUp, const PlannedMove& move) {
    // The count bounds the loop below, so it is checked before any tile is read. An empty move is
    // refused too.
    if (move.tileCount < 1 || move.tileCount > RackSize) return false;
    // lastTile is a rack index, so a move of 3 tiles needs lastTile 2.
    if (setUp.lastTile != move.tileCount - 1 || setUp.direction != move.direction) return false;
    if (setUp.row != move.row || setUp.col != move.col) return false;
    for (int k = 0; k < move.tileCount; ++k) {
        const std::uint8_t code = move.tiles[k];
        if (setUp.tiles[k] != code) return false;
        // The joker's code picks its letter: '1' - '0' reads jokerLetters[1]. The letter of a
        // joker the move does not lay is not compared.
        if ((code == '0' || code == '1') && setUp.jokerLetters[code - '0'] != move.jokerLetters[code - '0'])
            return false;
    }
    return true;
}

std::optional<MoveOutcome> layPlannedMove(Game& game, const Rules& rules, const PlannedMove& move, TraceSink& trace,
                                          const Screens& screens) {
    // The record is changed before the check, so it stays arranged even when no outcome is
    // returned.
    const MoveAt setUp = setUpPlannedMove(currentSeatRecord(game), screens, move);
    if (!holdsPlannedMove(setUp, move)) return std::nullopt;
    return playMove(game, rules, setUp, trace);
}

namespace {

constexpr int VisibleRows = 9;
constexpr int LastSquare = BoardSize - 1;

}  // namespace

void viewFollowsCursor(Screens& screens) {
    // cursorRow + viewRow is the row within the view, kept in 0..8. With the cursor on row 12 and
    // viewRow 0, viewRow becomes 8 - 12 = -4.
    if (screens.cursorRow + screens.viewRow >= VisibleRows)
        screens.viewRow = static_cast<std::int16_t>(VisibleRows - 1 - screens.cursorRow);
    if (screens.cursorRow + screens.viewRow < 0) screens.viewRow = static_cast<std::int16_t>(-screens.cursorRow);
    if (screens.cursorCol == LastSquare) screens.viewCol = -1;
    if (screens.cursorCol == 0) screens.viewCol = 0;
}

bool setUpAsPressed(Game& game, Screens& screens, const PlannedMove& move) {
    Player& player = currentSeatRecord(game);
    const TurnStart end = stateBeforeCommit(turnStartFrom(player, screens), move);
    // Arranged on a copy, so a failed check leaves the record and the screens as they were.
    Player arranged = player;
    std::copy(end.rack, end.rack + RackSize, arranged.rack);
    arranged.lastTile = end.lastTile;
    arranged.direction = end.direction;
    arranged.jokerLetters[0] = end.jokerLetters[0];
    arranged.jokerLetters[1] = end.jokerLetters[1];
    if (!holdsPlannedMove(moveSetUpBy(arranged, end.cursorRow, end.cursorCol), move)) return false;
    player = arranged;
    screens.rackMode = end.rackMode;
    screens.rackCursor = end.rackCursor;
    screens.swapFrom = end.swapFrom;
    screens.jokerCursor = end.jokerCursor;
    screens.cursorRow = end.cursorRow;
    screens.cursorCol = end.cursorCol;
    viewFollowsCursor(screens);
    return true;
}

void swapAsPressed(Game& game, Screens& screens, int from, int to) {
    Player& player = currentSeatRecord(game);
    // Both positions must lie within the tiles held and within the array; otherwise neither rack
    // nor screens change.
    if (from < 0 || to < 0 || from >= player.rackCount || to >= player.rackCount || from >= RackSize || to >= RackSize)
        return;
    // A tile left picked up goes back onto its own place: a swap with itself.
    std::swap(player.rack[from], player.rack[to]);
    screens.swapFrom = static_cast<std::int16_t>(from);
    screens.rackCursor = static_cast<std::int16_t>(to);
    screens.rackMode = RackBrowse;
}
