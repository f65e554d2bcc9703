// The review in the replay: headless it is worked out a slice a frame and
// shows the same at the same frame on every run; each step's panel then
// names the best move for the turn's rack and the points given up, the
// deal's the summary per seat; on a thread of its own it comes to the same
// review; leaving the replay while it runs calls it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/kept_game_file.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/keeping/game_keeping.h"
#include "shell/panel/panel_content.h"
#include "shell/replay/replay_session.h"
#include "shell/replay/review_run.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/soak_game_folder.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using shell_testing::frameWith;
using shell_testing::tap;
using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

std::string panelText() {
    PanelInputs inputs;
    inputs.choices.leftGame = &testSession.leftGameReview;
    std::string text;
    for (const PanelText& line : buildPanelView(testSession, inputs).texts) text += line.text + "\n";
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

class ReplayReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        soak_testing::writeSoakGameFolder(soak_testing::SmallQuota);
        // Two computer seats play a while in English; the program then ends,
        // which files the game's record.
        writeFile("sys/lang.cfg", "1");
        start();
        {
            testing_support::QuietStdout quiet;
            currentGame.seatKinds[0] = SeatComputer;
            currentGame.seatKinds[1] = SeatComputer;
            frameWith(0);
            tap(kit::BtnCross);  // main menu: new game
            tap(kit::BtnCross);  // mode menu: mode 0
            for (int frame = 0; frame < 1500; ++frame) frameWith(0);
            keepingAtExit(testSession);
        }
        KeptGame kept;
        ASSERT_TRUE(readKeptGame(readFile(keptGamePath(testSession.keeping)), kept).ok());
        recordPath_ = recordsFolder(testSession.keeping) + "/" + kept.recordName;
        turns_ = kept.record.turns.size();
        ASSERT_GE(turns_, 4u);
    }
    void TearDown() override {
        testSession.keeping = Keeping{};
        resetProgramState();
    }
    void start() {
        testSession.keeping = Keeping{};
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
        shell_testing::playComputerSeats();
        setKeepingFolder(testSession.keeping, scratch_.path() + "/state");
    }
    // A fresh program replaying the record: the frames until its review is
    // done, and the panel at every frame on the way.
    std::vector<std::string> replayUntilReviewed() {
        start();
        {
            testing_support::QuietStdout quiet;
            EXPECT_TRUE(openReplay(testSession, recordPath_));
        }
        std::vector<std::string> panels;
        for (int frame = 0; frame < 20000 && reviewedTurns(testSession.replay.review) < turns_; ++frame) {
            frameWith(0);
            panels.push_back(panelText());
        }
        return panels;
    }

    ScratchDir scratch_;
    std::string recordPath_;
    std::size_t turns_ = 0;
};

TEST_F(ReplayReviewTest, EveryStepShowsItsBestMoveAndTheDealTheSummary) {
    const std::vector<std::string> first = replayUntilReviewed();
    ASSERT_EQ(reviewedTurns(testSession.replay.review), turns_);
    // Beside the frames: more than one frame, the panel saying how far it is.
    ASSERT_GT(first.size(), turns_);
    EXPECT_NE(first.front().find("reviewing turn 1 of " + std::to_string(turns_)), std::string::npos) << first.front();

    // The deal: every seat's points given up, as the turns add them up.
    const ReviewRun& run = testSession.replay.review;
    const std::span<const TurnReview> turns = reviewTurns(run);
    std::string panel = panelText();
    EXPECT_NE(panel.find("Review "), std::string::npos) << panel;
    for (const SeatReview& seat : reviewSummary(run)) {
        long givenUp = 0;
        int count = 0;
        for (const TurnReview& turn : turns)
            if (turn.seat == seat.seat) givenUp += turn.givenUp, ++count;
        EXPECT_EQ(seat.givenUp, givenUp);
        const std::string line = "Player " + std::to_string(seat.seat + 1) + ": " + std::to_string(givenUp) +
                                 " points given up in " + std::to_string(count) + " turns";
        EXPECT_NE(panel.find(line), std::string::npos) << line << "\n" << panel;
    }

    // Each turn: the best move for its rack, and what the turn gave up.
    for (std::size_t k = 0; k < turns_; ++k) {
        tap(kit::BtnRight);
        ASSERT_EQ(testSession.replay.step, k + 1);
        panel = panelText();
        const TurnReview& turn = turns[k];
        const std::string best = turn.best.exchange ? "best: exchange" : "best: " + turn.bestWord;
        EXPECT_NE(panel.find(best), std::string::npos) << best << "\n" << panel;
        const std::string given =
            turn.givenUp == 0 ? "the best move" : std::to_string(turn.givenUp) + " points given up";
        EXPECT_NE(panel.find(given), std::string::npos) << given << "\n" << panel;
    }

    // Another run of the same frames shows the same panels frame by frame.
    const std::vector<std::string> second = replayUntilReviewed();
    EXPECT_EQ(second, first);
}

TEST_F(ReplayReviewTest, OnAThreadItComesToTheSameReview) {
    replayUntilReviewed();
    const std::vector<TurnReview> sliced(reviewTurns(testSession.replay.review).begin(),
                                         reviewTurns(testSession.replay.review).end());
    ReviewRun threaded;
    threaded.alwaysOnThread = true;
    startReviewRun(threaded, testSession.opponentLanguage, testSession.replay.record, testSession.replay.steps);
    stepReviewRun(threaded);
    waitForReview(threaded);
    ASSERT_EQ(reviewedTurns(threaded), turns_);
    for (std::size_t k = 0; k < turns_; ++k) {
        EXPECT_EQ(reviewTurns(threaded)[k].bestWord, sliced[k].bestWord) << k;
        EXPECT_EQ(reviewTurns(threaded)[k].givenUp, sliced[k].givenUp) << k;
    }
    // Called off under way: dropped at once, nothing left running.
    ReviewRun dropped;
    dropped.alwaysOnThread = true;
    startReviewRun(dropped, testSession.opponentLanguage, testSession.replay.record, testSession.replay.steps);
    stepReviewRun(dropped);
    stopReviewRun(dropped);
    EXPECT_EQ(reviewedTurns(dropped), 0u);
    EXPECT_EQ(turnsToReview(dropped), 0u);
}

TEST_F(ReplayReviewTest, LeavingTheReplayCallsTheReviewOff) {
    start();
    {
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(openReplay(testSession, recordPath_));
    }
    frameWith(0);
    EXPECT_EQ(turnsToReview(testSession.replay.review), turns_);
    {
        testing_support::QuietStdout quiet;
        tap(kit::BtnCircle);
    }
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    EXPECT_EQ(turnsToReview(testSession.replay.review), 0u);
}

// A game left for the title: the title's panel says how far the review
// of it has come, then every seat's summary; a new game drops it.
TEST_F(ReplayReviewTest, TheTitleReviewsTheGameJustLeft) {
    writeFile("sys/lang.cfg", "1");
    start();
    {
        testing_support::QuietStdout quiet;
        currentGame.seatKinds[0] = SeatComputer;
        currentGame.seatKinds[1] = SeatComputer;
        frameWith(0);
        tap(kit::BtnCross);  // main menu: new game
        tap(kit::BtnCross);  // mode menu: mode 0
        for (int frame = 0; frame < 1000; ++frame) frameWith(0);
        tap(kit::BtnStart);   // the pause
        tap(kit::BtnCircle);  // leave for the title
        frameWith(0);
    }
    ASSERT_EQ(screens.screenState, ScreenTitle);
    ASSERT_TRUE(keptGameWaiting(testSession.keeping));
    const std::size_t turns = testSession.keeping.waiting->record.turns.size();
    ASSERT_GE(turns, 3u);
    std::string panel = panelText();
    EXPECT_NE(panel.find("Review of the game just left"), std::string::npos) << panel;
    EXPECT_NE(panel.find("of " + std::to_string(turns)), std::string::npos) << panel;
    int frames = 0;
    for (; frames < 20000 && panelText().find(" points given up in ") == std::string::npos; ++frames) frameWith(0);
    EXPECT_GT(frames, 1);
    panel = panelText();
    for (const char* seat : {"Player 1: ", "Player 2: "})
        EXPECT_NE(panel.find(seat), std::string::npos) << seat << "\n" << panel;
    // A new game: the review is dropped, the title shows none afterwards.
    {
        testing_support::QuietStdout quiet;
        tap(kit::BtnCross);
        tap(kit::BtnCross);
        frameWith(0);
    }
    ASSERT_EQ(screens.screenState, ScreenGame);
    {
        testing_support::QuietStdout quiet;
        tap(kit::BtnStart);
        tap(kit::BtnCircle);
        frameWith(0);
    }
    ASSERT_EQ(screens.screenState, ScreenTitle);
    // Left before its first turn: no record of turns, no review.
    EXPECT_EQ(panelText().find("Review of the game just left"), std::string::npos) << panelText();
}

}  // namespace
