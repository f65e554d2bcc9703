// The hint: the search, then the set-up.
#include "opponent/hint.h"

#include <cstdint>

#include "opponent/lay_planned_move.h"
#include "opponent/move_search.h"
#include "opponent/opponent_language.h"
#include "opponent/play_level.h"
#include "opponent/position.h"

namespace {

// The rows and columns the game screen shows around the cursor, kept as the
// board buttons keep them: nine rows, and the columns 0..15 until the cursor
// is on 16.
constexpr int VisibleRows = 9;
constexpr int LastSquare = BoardSize - 1;

void followCursor(Screens& screens) {
    if (screens.cursorRow + screens.viewRow >= VisibleRows)
        screens.viewRow = static_cast<std::int16_t>(VisibleRows - 1 - screens.cursorRow);
    if (screens.cursorRow + screens.viewRow < 0) screens.viewRow = static_cast<std::int16_t>(-screens.cursorRow);
    if (screens.cursorCol == LastSquare) screens.viewCol = -1;
    if (screens.cursorCol == 0) screens.viewCol = 0;
}

}  // namespace

OpponentChoice findHint(const Game& game, int seat) {
    const OpponentPosition position = seatPosition(game, seat);
    return chooseLevelMove(PlayLevel::Strong, position, currentLevelWords(), positionSeed(position));
}

bool setUpHint(Game& game, Screens& screens, const PlannedMove& move) {
    Player& player = currentSeatRecord(game);
    const Player before = player;
    const MoveAt setUp = setUpPlannedMove(player, move);
    if (!holdsPlannedMove(setUp, move)) {
        player = before;
        return false;
    }
    screens.cursorRow = setUp.row;
    screens.cursorCol = setUp.col;
    screens.rackMode = RackBrowse;
    followCursor(screens);
    const int seat = game.currentSeat;
    if (seat >= 0 && seat < SeatCount && game.hintsUsed[seat] < INT16_MAX) ++game.hintsUsed[seat];
    return true;
}
