// The hint: the search, then the set-up.
#include "opponent/hint.h"

#include <cstdint>

#include "opponent/lay_planned_move.h"
#include "opponent/move_search.h"
#include "opponent/opponent_language.h"
#include "opponent/play_level.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

// Two searches choose a move for a seat from a read-only game, and setUpHint writes a chosen move
// into the current seat's record and puts the board cursor on it. The strong search takes its seed
// from the position itself.
OpponentChoice findHint(const Game& game, int seat, OpponentLanguage& words) {
    const OpponentPosition position = seatPosition(game, seat);
    return chooseLevelMove(PlayLevel::Strong, position, levelWordsOf(words), positionSeed(position));
}

OpponentChoice findTopScoringMove(const Game& game, int seat, OpponentLanguage& words) {
    // Every leave worth nothing: the search then goes by points alone.
    const RackLeave byPoints{};
    return chooseMove(seatPosition(game, seat), fullLexicon(words), byPoints);
}

bool setUpHint(Game& game, Screens& screens, const PlannedMove& move) {
    Player& player = currentSeatRecord(game);
    // setUpPlannedMove writes to the record before the result can be checked, so this copy is what
    // undoes it.
    const Player before = player;
    const MoveAt setUp = setUpPlannedMove(player, screens, move);
    if (!holdsPlannedMove(setUp, move)) {
        player = before;
        return false;
    }
    screens.cursorRow = setUp.row;
    screens.cursorCol = setUp.col;
    screens.rackMode = RackBrowse;
    viewFollowsCursor(screens);
    const int seat = game.currentSeat;
    // The count stops at INT16_MAX instead of overflowing.
    if (seat >= 0 && seat < SeatCount && game.hintsUsed[seat] < INT16_MAX) ++game.hintsUsed[seat];
    return true;
}
