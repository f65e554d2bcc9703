// The program's one reset: the game, the screens and the language data back
// to fresh values, and the resets the layers above registered run with it.
#include <gtest/gtest.h>

#include "core/language_data.h"
#include "core/program_state.h"
#include "core/resources.h"
#include "tests/support/test_state.h"

namespace {

int extraResets = 0;
void countExtraReset() { ++extraResets; }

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
    largeFont = reinterpret_cast<kit::Font*>(&extraResets);
}

TEST(ProgramStateTest, ResetGivesAGameAndScreensEqualToFreshOnes) {
    registerProgramStateReset(countExtraReset);
    registerProgramStateReset(countExtraReset);  // once, however often it is registered
    extraResets = 0;
    disturbEverything();
    resetProgramState();
    EXPECT_TRUE(currentGame == Game{});
    EXPECT_TRUE(screens == Screens{});
    EXPECT_TRUE(letterSet.empty());
    EXPECT_TRUE(menuStrings.empty());
    EXPECT_TRUE(rulesPages.empty());
    EXPECT_TRUE(dictionary.words.empty());
    EXPECT_EQ(largeFont, nullptr);
    EXPECT_EQ(extraResets, 1);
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
