// The review of a game: on a short game a Beginner plays against a Strong,
// in both languages, every turn's best move is the Champion's own choice in
// that position, the points given up are the best move's less the turn's,
// and each seat's summary adds its turns up; the review spread over small
// slices of work comes out as the review done in one go.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/record_replay.h"
#include "lang/language.h"
#include "lang/language_resources.h"
#include "opponent/game_review.h"
#include "opponent/opponent_language.h"
#include "tests/support/recorded_game.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace {

// Both arrays are compared over their whole length, so entries past tileCount must match too. Two
// moves with the same tiles laid but different leftovers behind them count as different here.
bool sameMove(const PlannedMove& a, const PlannedMove& b) {
    return a.row == b.row && a.col == b.col && a.direction == b.direction && a.tileCount == b.tileCount &&
           std::memcmp(a.tiles, b.tiles, sizeof a.tiles) == 0 &&
           std::memcmp(a.jokerLetters, b.jokerLetters, sizeof a.jokerLetters) == 0 && a.score == b.score;
}

// Compares the position field by field, the raw arrays by explicit length. A field added to
// OpponentPosition goes unchecked until it is added here.
bool samePosition(const OpponentPosition& a, const OpponentPosition& b) {
    return a.board == b.board && a.firstMove == b.firstMove && std::equal(a.rack, a.rack + RackSize, b.rack) &&
           a.premiums == b.premiums && std::equal(a.letterValues, a.letterValues + 26, b.letterValues) &&
           a.bagCount == b.bagCount && std::equal(a.setCounts, a.setCounts + 27, b.setCounts);
}

class GameReviewTest : public ::testing::TestWithParam<int> {
protected:
    // The order matters: the folder is changed before the load, which looks for its files relative
    // to it, and the words are opened after the load, since their index is built from the loaded
    // dictionary. Only then can the game be played, and only a played record can be replayed into
    // steps_.
    void SetUp() override {
        resetProgramState();
        ASSERT_NE(getcwd(here_, sizeof here_), nullptr);
        ASSERT_EQ(chdir(LEXITURA_GAME_DIR), 0);
        currentGame.language = static_cast<std::int16_t>(GetParam());
        testing_support::QuietStdout quiet;
        loadLanguageResources(currentGame.language);
        words_ = openOpponentLanguage(currentGame.language);
        const std::vector<PlayLevel> levels = {PlayLevel::Beginner, PlayLevel::Strong};
        // Levels go by seat, so seat 0 is the Beginner and seat 1 the Strong. The seed is fixed
        // for each language, 20270104 for language 0 and 20270105 for language 1, so a failure can
        // be repeated.
        played_ = recorded_game::playRecordedGame(levels, levelWordsOf(words_), 20270104u + GetParam(), Turns);
        // steps_[k] is the position before turn k, and the last step comes after the last turn and
        // holds the final scores.
        ASSERT_TRUE(replaySteps(played_.record, steps_).ok());
        rules_.words = levelWordsOf(words_);
        rules_.premiums = currentGame.premiums;
        std::copy(std::begin(LetterValues), std::end(LetterValues), rules_.letterValues);
    }
    // The working folder and the program state belong to the whole process, so both are put back
    // for the tests that run next.
    void TearDown() override {
        ASSERT_EQ(chdir(here_), 0);
        resetProgramState();
    }

    // Used both as the length asked of the recorded game and as the length the tests expect of it.
    static constexpr std::size_t Turns = 8;
    recorded_game::RecordedGame played_;
    std::vector<ReplayStep> steps_;
    ReviewRules rules_;
    OpponentLanguage words_;  // the language's indexes and leave table

private:
    char here_[4096] = {};
};

TEST_P(GameReviewTest, EachTurnIsSetAgainstTheChampionsChoiceAndTheSummaryAddsUp) {
    // The loop below indexes the record, the steps and the saved positions with the same k, so a
    // game that stopped early must end the test here.
    ASSERT_EQ(played_.record.turns.size(), Turns);
    GameReview review;
    reviewWholeGame(review, played_.record, steps_, rules_);
    ASSERT_TRUE(gameReviewDone(review));
    ASSERT_EQ(review.turns.size(), played_.record.turns.size());

    int beginnerGaveUp = 0;
    for (std::size_t k = 0; k < review.turns.size(); ++k) {
        const RecordTurn& turn = played_.record.turns[k];
        const TurnReview& looked = review.turns[k];
        // The position the review sees is the one the seat chose in.
        const OpponentPosition position = reviewPosition(played_.record.header, steps_[k], turn.seat, rules_);
        EXPECT_TRUE(samePosition(position, played_.positions[k])) << "turn " << k;
        // The seed is worked out from the position itself, so asking the Champion again here
        // repeats the choice the review made.
        const OpponentChoice champion = chooseLevelMove(PlayLevel::Champion, played_.positions[k], levelWordsOf(words_),
                                                        positionSeed(played_.positions[k]));
        ASSERT_EQ(looked.best.exchange, champion.exchange) << "turn " << k;
        // With an exchange there is no move to compare; that both chose one is already checked
        // above.
        if (!champion.exchange) {
            EXPECT_TRUE(sameMove(looked.best.move, champion.move)) << "turn " << k;
        }
        EXPECT_EQ(looked.seat, turn.seat);
        EXPECT_EQ(looked.played, turn.kind == TurnKind::Exchange ? 0 : turn.points);
        // Never negative: the Champion also weighs the tiles it keeps, so its move can score less
        // than the one played. A best move of 3 against a turn of 4 gives up 0, not -1.
        EXPECT_EQ(looked.givenUp, std::max(0, looked.bestPoints - looked.played)) << "turn " << k;
        if (!looked.best.exchange) {
            EXPECT_EQ(looked.bestPoints, looked.best.move.score);
            EXPECT_GE(looked.bestWord.size(), 2u) << "turn " << k;
            EXPECT_EQ(looked.bestWhere, squareName(looked.best.move.row, looked.best.move.col));
        }
        if (turn.seat == 0) beginnerGaveUp += looked.givenUp;
    }
    // Keeps the sums from passing on zeros alone: the weak seat must have lost something for the
    // misses below to be tested.
    EXPECT_GT(beginnerGaveUp, 0);

    const std::vector<SeatReview> seats = summariseReview(review);
    ASSERT_EQ(seats.size(), 2u);
    for (const SeatReview& seat : seats) {
        // The totals are added up again by a plain pass over the turns, independently of
        // summariseReview.
        std::int64_t played = 0, best = 0, givenUp = 0;
        int turns = 0;
        for (const TurnReview& looked : review.turns)
            if (looked.seat == seat.seat) {
                ++turns;
                played += looked.played;
                best += looked.bestPoints;
                givenUp += looked.givenUp;
            }
        EXPECT_EQ(seat.turns, turns);
        EXPECT_EQ(seat.played, played);
        EXPECT_EQ(seat.bestPoints, best);
        EXPECT_EQ(seat.givenUp, givenUp);
        // An exchange counts 0 and every turn was reviewed, so the seat's points must come to its
        // score in the last step.
        EXPECT_EQ(seat.played, steps_.back().scores[static_cast<std::size_t>(seat.seat)]);
        // The misses, the most first, each one that gave something up.
        EXPECT_LE(seat.biggestMisses.size(), ReviewMisses);
        // The entries are indexes into review.turns, not copies. Equal misses may stand in either
        // order.
        for (std::size_t m = 0; m < seat.biggestMisses.size(); ++m) {
            const TurnReview& miss = review.turns[seat.biggestMisses[m]];
            EXPECT_EQ(miss.seat, seat.seat);
            EXPECT_GT(miss.givenUp, 0);
            if (m > 0) {
                EXPECT_LE(miss.givenUp, review.turns[seat.biggestMisses[m - 1]].givenUp);
            }
        }
        // A list shorter than ReviewMisses must hold every turn of the seat that gave points up;
        // once the list is full, this loop checks nothing.
        for (const TurnReview& looked : review.turns)
            if (looked.seat == seat.seat && seat.biggestMisses.size() < ReviewMisses && looked.givenUp > 0) {
                EXPECT_NE(std::find_if(seat.biggestMisses.begin(), seat.biggestMisses.end(),
                                       [&](std::size_t k) { return &review.turns[k] == &looked; }),
                          seat.biggestMisses.end());
            }
        // The best turns, the most first, no exchange among them.
        ASSERT_FALSE(seat.bestTurns.empty());
        for (std::size_t b = 0; b < seat.bestTurns.size(); ++b) {
            const TurnReview& good = review.turns[seat.bestTurns[b]];
            EXPECT_FALSE(good.exchanged);
            if (b > 0) {
                EXPECT_LE(good.played, review.turns[seat.bestTurns[b - 1]].played);
            }
        }
        EXPECT_LE(seat.missedWords.size(), ReviewMissedWords);
        if (!seat.biggestMisses.empty()) {
            ASSERT_FALSE(seat.missedWords.empty());
            const TurnReview& biggest = review.turns[seat.biggestMisses.front()];
            // The reading stands in for the word where there is one, and the summary gives it in
            // capitals, hence the upper-casing before the comparison.
            std::string word = biggest.bestReading.empty() ? biggest.bestWord : biggest.bestReading;
            for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_EQ(seat.missedWords.front(), word);
        }
    }
}

TEST_P(GameReviewTest, SlicedReviewIsTheWholeOneAndGrowsTurnByTurn) {
    GameReview whole;
    reviewWholeGame(whole, played_.record, steps_, rules_);
    GameReview sliced;
    startGameReview(sliced, played_.record, steps_, rules_);
    std::size_t seen = 0;
    int calls = 0;
    // The call that finishes the review returns true and is not counted in calls.
    while (!continueGameReview(sliced, 5000)) {
        ASSERT_GE(sliced.reviewed, seen);
        seen = sliced.reviewed;
        ++calls;
    }
    // At least nine unfinished calls and the last one make ten for eight turns, so some call ended
    // without completing a turn: the work really is cut inside a turn.
    EXPECT_GT(calls, static_cast<int>(Turns));
    ASSERT_EQ(sliced.turns.size(), whole.turns.size());
    for (std::size_t k = 0; k < whole.turns.size(); ++k) {
        EXPECT_EQ(sliced.turns[k].givenUp, whole.turns[k].givenUp) << k;
        EXPECT_EQ(sliced.turns[k].bestWord, whole.turns[k].bestWord) << k;
    }
}

// A record cut short at its positions is reviewed as far as they go; an
// empty one has nothing to review and every seat a summary of nothing.
TEST_P(GameReviewTest, ReviewsOnlyThePositionsThereAre) {
    // Four positions enclose three turns, so three are reviewed although the record holds eight.
    std::vector<ReplayStep> fewer(steps_.begin(), steps_.begin() + 4);
    GameReview review;
    reviewWholeGame(review, played_.record, fewer, rules_);
    EXPECT_EQ(review.turns.size(), 3u);
    GameRecord empty;
    // The header is kept so that the empty record can still be dealt and replayed; the replay then
    // gives the deal with no turn after it.
    empty.header = played_.record.header;
    std::vector<ReplayStep> deal;
    ASSERT_TRUE(replaySteps(empty, deal).ok());
    GameReview none;
    reviewWholeGame(none, empty, deal, rules_);
    EXPECT_TRUE(gameReviewDone(none));
    for (const SeatReview& seat : summariseReview(none)) {
        EXPECT_EQ(seat.turns, 0);
        EXPECT_TRUE(seat.bestTurns.empty());
    }
}

// The values are language numbers, passed by SetUp to currentGame.language: 0 loads Italian, 1
// English.
INSTANTIATE_TEST_SUITE_P(Languages, GameReviewTest, ::testing::Values(0, 1));

}  // namespace
