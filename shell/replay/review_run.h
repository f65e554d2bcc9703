// A game's review worked out beside the frames (opponent/game_review.h). In
// a window it runs on a thread of its own and the frames only look at how
// far it has come; headless and in the page (which has no threads), each
// frame does one slice of it, so a headless run shows the same review at
// the same frame every time. The run holds its own copies of the record,
// its positions, the word index and the leave table, so a language switched
// meanwhile changes nothing of it; it waits for the word index to be built
// before it starts, and it is called off and waited for when it is
// dropped.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "game/game_record.h"
#include "game/record_replay.h"
#include "opponent/game_review.h"
#include "opponent/opponent_language.h"

struct ReviewJob;

struct ReviewRun {
    std::shared_ptr<ReviewJob> job;  // none: no review
    bool alwaysOnThread = false;     // tests: on a thread even headless
};

// Starts reviewing `record`, whose positions are `steps`, in the language
// loaded now (its index and leave table, `words`, whose build it begins and
// shares; its letter values and premium table).
void startReviewRun(ReviewRun& run, OpponentLanguage& words, const GameRecord& record,
                    const std::vector<ReplayStep>& steps);
// The frame's part: the start once the index is there, then a slice of the
// review when it is not on a thread of its own.
void stepReviewRun(ReviewRun& run);
// Called off and forgotten.
void stopReviewRun(ReviewRun& run);

// How many turns are reviewed, from the first: those of reviewTurns() up
// to it are done and stay as they are; and how many there are in all.
std::size_t reviewedTurns(const ReviewRun& run);
std::size_t turnsToReview(const ReviewRun& run);
std::span<const TurnReview> reviewTurns(const ReviewRun& run);
// Every seat's summary over the turns reviewed so far.
std::vector<SeatReview> reviewSummary(const ReviewRun& run);
// The record under review; null with none.
const GameRecord* reviewRecord(const ReviewRun& run);

// Tests: the wait for a review on its thread to end.
void waitForReview(ReviewRun& run);
