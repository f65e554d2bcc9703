// The seat input seam of the game screen: an installed source decides the
// buttons a seat's frame acts on, and sees the real ones; without one, or
// while paused, the real buttons act as always.
#include <gtest/gtest.h>

#include <vector>

#include "game/new_game.h"
#include "game/seat_input.h"
#include "support/game_screen_fixture.h"
#include "tests/support/test_support.h"

using namespace game_screen_testing;

namespace {

// Seat 1 is worked by the source: R held, RIGHT pressed; seat 0 passes the
// real buttons through. Every call is noted.
std::vector<std::int16_t> seatsAsked;
std::vector<SeatButtons> realSeen;
int newGames = 0;

SeatButtons scriptedSeatOne(std::int16_t seat, SeatButtons real) {
    seatsAsked.push_back(seat);
    realSeen.push_back(real);
    if (seat != 1) return real;
    return SeatButtons{kit::BtnR, kit::BtnRight};
}

void countNewGame() { ++newGames; }

class SeatInputTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        seatsAsked.clear();
        realSeen.clear();
        newGames = 0;
        installSeatInput(SeatInput{scriptedSeatOne, countNewGame});
    }
    void TearDown() override {
        installSeatInput(SeatInput{});
        GameScreenFixture::TearDown();
    }
};

TEST_F(SeatInputTest, TheSourceWorksItsSeatAndPassesThePersonsButtons) {
    currentGame.turnCount = 1;  // seat 1 to move
    runFrameHolding(0);
    EXPECT_EQ(screens.rackCursor, 1);  // RIGHT in the rack panel, no real button held
    ASSERT_EQ(seatsAsked.size(), 1u);
    EXPECT_EQ(seatsAsked[0], 1);

    currentGame.turnCount = 2;  // seat 0: the real buttons
    runFrameHolding(kit::BtnDown);
    EXPECT_EQ(screens.cursorRow, 1);
    EXPECT_EQ(screens.rackCursor, 1);
    ASSERT_EQ(realSeen.size(), 2u);
    EXPECT_EQ(realSeen[1].held, static_cast<std::uint32_t>(kit::BtnDown));
    EXPECT_EQ(realSeen[1].pressed, static_cast<std::uint32_t>(kit::BtnDown));
}

TEST_F(SeatInputTest, PausedFramesUseTheRealButtonsAndAskNobody) {
    currentGame.turnCount = 1;
    screens.paused = 1;
    runFrameHolding(0);
    EXPECT_TRUE(seatsAsked.empty());
    EXPECT_EQ(screens.rackCursor, 0);
    runFrameHolding(kit::BtnStart);
    EXPECT_EQ(screens.paused, 0);
    EXPECT_TRUE(seatsAsked.empty());
}

TEST_F(SeatInputTest, ANewGameTellsTheSource) {
    testing_support::ScratchDir scratch;
    std::string table;
    for (int row = 0; row < 17; ++row) table += std::string(17, '0') + "\n";
    testing_support::writeFile("sys/table.txt", table);
    testing_support::QuietStdout quiet;
    letterSet = "AAAABBBBCCCCDDDDEEEEFFFFGGGGHHHHIIII01";
    startNewGame(currentGame);
    EXPECT_EQ(newGames, 1);
}

}  // namespace
