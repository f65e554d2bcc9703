// A fresh program: the game and the screens of a fresh Session, and what
// stays process-wide (the language data, the handles) back to start.
#include <gtest/gtest.h>

#include "core/language_data.h"
#include "core/process_wide.h"
#include "core/resources.h"
#include "tests/support/test_state.h"

namespace {

int notAFont = 0;

// Every part of the state away from its start, as a game in progress and a
// visit to the screens leave it.
void disturbEverything() {
    currentGame.board.square[squareIndex(8, 8)] = 'C';
    currentGame.seats[2].rack[0] = 'Q';
    currentGame.seats[3].score = 99;
    currentGame.bag.tiles[100] = 'E';
    currentGame.bag.count = 101;
    currentGame.turnCount = -32768;
    currentGame.currentSeat = 3;
    currentGame.firstMovePending = 0;
    currentGame.premiums.kind[0] = PremiumMoveFive;
    currentGame.language = 1;
    currentGame.seatKinds[0] = SeatComputer;
    currentGame.playerCount = 4;
    currentGame.playClock = PlayClock{1, 2, 3};
    screens.screenState = ScreenGame;
    screens.menuPage = 3;
    screens.rackMode = RackSwap;
    screens.cursorRow = 16;
    screens.viewRow = -8;
    screens.paused = 1;
    letterSet = "ABC";
    menuStrings = {"m"};
    rulesPages = {RulesPage{"t", {"l"}}};
    dictionary.words = {'A', 'B', 0};
    largeFont = reinterpret_cast<kit::Font*>(&notAFont);
}

TEST(ProgramStateTest, ResetGivesAGameAndScreensEqualToFreshOnes) {
    disturbEverything();
    // What the tests' resetProgramState() does, below the layers that hold
    // the word meanings.
    testSession = Session{};
    resetProcessWideState();
    EXPECT_TRUE(currentGame == Game{});
    EXPECT_TRUE(screens == Screens{});
    EXPECT_TRUE(letterSet.empty());
    EXPECT_TRUE(menuStrings.empty());
    EXPECT_TRUE(rulesPages.empty());
    EXPECT_TRUE(dictionary.words.empty());
    EXPECT_EQ(largeFont, nullptr);
}

// What a fresh game is: the options a program starts with, seat 1 the
// computer's, and a 16-bit turn count that starts at 0.
TEST(ProgramStateTest, AFreshGameHasTheStartingOptionsAndFreshSeats) {
    const Game fresh;
    EXPECT_EQ(fresh.playerCount, 2);
    EXPECT_EQ(fresh.language, 0);
    EXPECT_EQ(fresh.seatKinds[0], SeatPerson);
    EXPECT_EQ(fresh.seatKinds[1], SeatComputer);
    EXPECT_EQ(fresh.firstMovePending, 1);
    EXPECT_EQ(fresh.bag.count, 0);
    for (const Player& seat : fresh.seats) EXPECT_TRUE(seat == freshPlayer());
    static_assert(sizeof fresh.turnCount == 2 && sizeof fresh.bag.count == 2, "the counts are 16-bit");
    static_assert(sizeof fresh.seats[0].score == 4, "a score is 32-bit");
}

}  // namespace
