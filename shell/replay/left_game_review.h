// The review of the game just left: once a game is left for the title (its
// record kept, so the title offers to continue it), its turns are set
// against the Champion's moves beside the frames and the title's panel
// shows every seat's summary. A new game, a replay or the game continued
// drops it. Its state is the caller's (the frame loop's).
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/screens.h"
#include "game/game_record.h"
#include "shell/replay/review_run.h"

// The frame's part, after the screen's dispatch: `screenBefore` the screen
// the frame began on. A game left (the one `keeping` now holds waiting)
// starts the review of its record; on the
// title screens the review goes on, anywhere else it is dropped.
struct Keeping;
void followGameLeft(ReviewRun& run, const Keeping& keeping, OpponentLanguage& words, const Game& game,
                    const Screens& screens, std::int16_t screenBefore);

// Starts the review of `record` in the language loaded now (`words` its
// index and leave table), which must be the record's; false (and no review) when its turns do not replay from
// its deal. This is the one call a screen that ends a game makes to offer
// the review of it; stepReviewRun then goes on with it every frame and
// addReviewSummary (shell/replay/review_panel.h) shows it.
bool startReviewOfRecord(ReviewRun& run, OpponentLanguage& words, const GameRecord& record, std::int16_t language);
