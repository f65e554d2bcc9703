#include "shell/replay/left_game_review.h"

#include <algorithm>
#include <vector>

#include "game/record_replay.h"
#include "shell/keeping/game_keeping.h"

bool startReviewOfRecord(ReviewRun& run, OpponentLanguage& words, const GameRecord& record, std::int16_t language) {
    stopReviewRun(run);
    std::vector<ReplayStep> steps;
    if (record.turns.empty() || record.header.language != language || !replaySteps(record, steps).ok()) return false;
    startReviewRun(run, words, record, steps);
    return true;
}

void followGameLeft(ReviewRun& run, const Keeping& keeping, OpponentLanguage& words, const Game& game,
                    const Screens& screens, std::int16_t screenBefore) {
    const std::int16_t now = screens.screenState;
    // The title's screens and a timed game's end show the panel's title column.
    const bool onTitle = now == ScreenTitle || now == ScreenReset || now == ScreenGameOver;
    // The game kept is the one left, unless that one was left before its
    // first turn (the game kept before it then stays waiting).
    if (screenBefore == ScreenGame && now != ScreenGame && keptGameWaiting(keeping) &&
        std::equal(keeping.waiting->position.board.begin(), keeping.waiting->position.board.end(), game.board.square))
        startReviewOfRecord(run, words, keeping.waiting->record, game.language);
    if (!onTitle) {
        stopReviewRun(run);
        return;
    }
    // A language switched in the options before the review could start
    // would give it the other language's words: it is dropped then.
    if (const GameRecord* record = reviewRecord(run);
        record != nullptr && reviewedTurns(run) == 0 && record->header.language != game.language)
        stopReviewRun(run);
    stepReviewRun(run);
}
