// What laying a move through playMove can change, kept when made and put
// back when it goes: one seat's record, the board, the turn count, the
// pending first move, the board cursor and the bag. For tests that try a
// move on the live state and leave the game as it was.
#pragma once

#include <cstdint>

#include "core/language_data.h"
#include "core/state.h"

namespace testing_support {

class KeptMoveState {
public:
    explicit KeptMoveState(int seat)
        : seat_(seat),
          record_(players[seat]),
          board_(board),
          turnCount_(settings.turnCount),
          firstMovePending_(firstMovePending),
          cursorRow_(cursorRow),
          cursorCol_(cursorCol),
          tileBag_(tileBag) {}
    ~KeptMoveState() {
        players[seat_] = record_;
        board = board_;
        settings.turnCount = turnCount_;
        firstMovePending = firstMovePending_;
        cursorRow = cursorRow_;
        cursorCol = cursorCol_;
        tileBag = tileBag_;
    }
    KeptMoveState(const KeptMoveState&) = delete;
    KeptMoveState& operator=(const KeptMoveState&) = delete;

private:
    int seat_;
    Player record_;
    Board board_;
    std::int16_t turnCount_, firstMovePending_, cursorRow_, cursorCol_;
    TileBag tileBag_;
};

}  // namespace testing_support
