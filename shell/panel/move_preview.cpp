/*
 * Judges the move set up on the board without laying it, and remembers the last answer. A call
 * builds a key from the move, turn, seat, language and game number, and asks the rules again only
 * if that key differs from the last.
 */
#include "shell/panel/move_preview.h"

#include <cstring>

#include "core/trace_sink.h"

namespace {

bool sameKey(const PreviewKey& a, const PreviewKey& b) {
    return std::memcmp(&a.move, &b.move, sizeof a.move) == 0 && a.turnCount == b.turnCount &&
           a.currentSeat == b.currentSeat && a.language == b.language && a.gameNumber == b.gameNumber;
}

}  // namespace

// The result refers to the cache's own preview, so a later call with another key overwrites it.
const MovePreview& previewSetUpMove(MovePreviewCache& cache, const Game& game, const Screens& screens,
                                    long gameNumber) {
    PreviewKey key;
    key.move = moveSetUpBy(currentSeatRecord(game), screens.cursorRow, screens.cursorCol);
    key.turnCount = game.turnCount;
    key.currentSeat = game.currentSeat;
    key.language = game.language;
    key.gameNumber = gameNumber;
    if (sameKey(key, cache.lastKey)) return cache.preview;
    cache.lastKey = key;
    // The same rules, asked without committing: what CROSS would do, and
    // nothing written.
    TraceSink nothing = TraceSink::nothing();
    cache.preview.move = key.move;
    cache.preview.outcome = judgeMove(game, loadedRules(), key.move, nothing);
    return cache.preview;
}
