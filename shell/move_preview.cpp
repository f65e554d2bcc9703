/*
 * Keeps the last trial with the key it was made for, so asking on every frame costs one playMove
 * per change. The returned reference is to the static result, which a later call or a reset
 * overwrites.
 */
#include "shell/move_preview.h"

#include <cstring>

#include "core/state.h"
#include "core/trace_sink.h"
#include "shell/game_history.h"

namespace {

struct PreviewKey {
    MoveAt move;
    std::int16_t turnCount = 0;
    std::int16_t currentSeat = 0;
    std::int16_t language = 0;
    long gameNumber = -1;
};

PreviewKey lastKey;
MovePreview preview;

bool sameKey(const PreviewKey& a, const PreviewKey& b) {
    // The move is compared as raw bytes: a difference in padding would only cost another trial,
    // not give an old answer.
    return std::memcmp(&a.move, &b.move, sizeof a.move) == 0 && a.turnCount == b.turnCount &&
           a.currentSeat == b.currentSeat && a.language == b.language && a.gameNumber == b.gameNumber;
}

}  // namespace

const MovePreview& previewSetUpMove() {
    PreviewKey key;
    key.move = moveSetUpBy(currentSeatRecord(currentGame), screens.cursorRow, screens.cursorCol);
    key.turnCount = currentGame.turnCount;
    key.currentSeat = currentGame.currentSeat;
    key.language = currentGame.language;
    key.gameNumber = gameHistory().gameNumber;
    if (sameKey(key, lastKey)) return preview;
    lastKey = key;
    // The same rules on a copy: what CROSS would do, and nothing written.
    Game copy = currentGame;
    TraceSink nothing = TraceSink::nothing();
    // The move is taken from the key, so the result and its key describe the same trial.
    preview.move = key.move;
    preview.outcome = playMove(copy, key.move, nothing);
    return preview;
}

void resetMovePreview() {
    lastKey = PreviewKey{};
    preview = MovePreview{};
}
