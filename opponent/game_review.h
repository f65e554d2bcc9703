// A game looked back on: every turn of a record set against the move the
// Champion finds for that seat's rack in that position, with the points the
// turn gave up, and a summary per seat of where the game was won and lost.
//
// The review is worked out a turn at a time, in the search's deterministic
// units of work, so a caller may spread it over frames (a headless run then
// shows the same review at the same frame every time) or run it whole on a
// thread of its own. It reads nothing but what it is given: the record, its
// positions and the rules below, which must stay alive and unchanged while
// it runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/record_replay.h"
#include "opponent/planned_move.h"
#include "opponent/play_level.h"
#include "opponent/position.h"

// What the board is played with: the word index and leave table the
// Champion uses, the premium table and the letters' values.
struct ReviewRules {
    LevelWords words;
    PremiumGrid premiums{};
    std::int16_t letterValues[26] = {};
};

// One turn looked back on.
struct TurnReview {
    std::int16_t seat = 0;
    std::int32_t shownTurn = 0;   // as the record numbers it
    bool exchanged = false;       // the turn was an exchange
    std::int32_t played = 0;      // the points the turn made (0 for an exchange)
    OpponentChoice best;          // the Champion's choice for the rack and position
    std::int32_t bestPoints = 0;  // its points (0 for an exchange)
    // What the turn left on the table: the best move's points less the
    // turn's, never below 0 (a turn that made more gave nothing up).
    std::int32_t givenUp = 0;
    // The best move's word along its line as it stands on the board (a
    // joker's letter in lower case) and, when the list has it the other way
    // round, that reading; empty for an exchange.
    std::string bestWord;
    std::string bestReading;
    std::string bestWhere;  // its first square as the records name it, "H9"
};

// A seat's whole game in a few figures.
struct SeatReview {
    std::int16_t seat = 0;
    int turns = 0;
    std::int64_t played = 0;      // points made
    std::int64_t bestPoints = 0;  // points the best moves would have made, turn by turn
    std::int64_t givenUp = 0;     // the sum of its turns' givenUp
    // Indexes into GameReview::turns: the turns that gave up the most (at
    // most three, none that gave up nothing), the turns that made the most
    // (at most three, exchanges never), the most first, earlier first
    // among equals.
    std::vector<std::size_t> biggestMisses;
    std::vector<std::size_t> bestTurns;
    // The best moves' words of the turns that gave points up, the biggest
    // miss first, each once, at most five.
    std::vector<std::string> missedWords;
};

// The work of one slice where the review shares a frame with the game (a
// headless run, the page), in the search's units; a slice goes in pieces
// of ReviewPieceUnits, and each reply the Champion finishes counts
// ReviewReplyUnits more for the tables it prepared.
constexpr long ReviewWorkPerFrame = MoveSearchWorkPerFrame / 2;
constexpr long ReviewPieceUnits = 5000;
constexpr long ReviewReplyUnits = 5000;

constexpr std::size_t ReviewMisses = 3;
constexpr std::size_t ReviewBestTurns = 3;
constexpr std::size_t ReviewMissedWords = 5;

struct GameReview {
    const GameRecord* record = nullptr;              // must outlive the review
    const std::vector<ReplayStep>* steps = nullptr;  // the record's positions, steps[k] before turn k
    ReviewRules rules;
    // One for every turn of the record; the first `reviewed` are done.
    std::vector<TurnReview> turns;
    std::size_t reviewed = 0;
    LevelSearch search;  // the turn under way
    bool searching = false;
};

// The position `seat` saw on its turn from the step `before`: the board,
// its rack as it stood, the bag's count, the letter set's counts.
OpponentPosition reviewPosition(const RecordHeader& header, const ReplayStep& before, int seat,
                                const ReviewRules& rules);

// Prepares the review of `record`, whose positions `steps` are as
// replaySteps gives them; both, and the rules' words, must outlive it.
void startGameReview(GameReview& review, const GameRecord& record, const std::vector<ReplayStep>& steps,
                     const ReviewRules& rules);
// Goes on with the turn under way for about workBudget units (at least
// one), starting the next turn when none is; true once every turn is
// reviewed.
bool continueGameReview(GameReview& review, long workBudget);
inline bool gameReviewDone(const GameReview& review) { return review.reviewed >= review.turns.size(); }

// The whole review in one call.
void reviewWholeGame(GameReview& review, const GameRecord& record, const std::vector<ReplayStep>& steps,
                     const ReviewRules& rules);

// The summary of every seat in play over the first `turns` turns (at most
// those reviewed), or over the turns reviewed so far.
std::vector<SeatReview> summariseReview(const GameReview& review, std::size_t turns);
std::vector<SeatReview> summariseReview(const GameReview& review);
