// The review's lines on the companion panel: beside a turn of the replay,
// the best move for its rack and the points the turn gave up; and the whole
// game's summary per seat, in the replay and on the title after a game is
// left.
#pragma once

#include <cstddef>

#include "shell/panel/panel_view.h"
#include "shell/replay/review_run.h"

struct LoadedTexts;

// The best move of the record's turn `turn` (from 0) and what the turn gave
// up, or how far the review has come while it is not there yet; nothing
// without a review.
void addTurnReview(PanelColumn& column, const ReviewRun& run, std::size_t turn, int indent, const LoadedTexts& texts);

// Every seat's points given up, biggest misses, best turns and the words it
// missed, under `heading`; while the review runs, how far it has come.
void addReviewSummary(PanelColumn& column, const ReviewRun& run, const char* heading, const LoadedTexts& texts);
