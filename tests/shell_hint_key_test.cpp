// The hint key on the game screen: it sets up the search's best move for
// the rack of the person to play, the panel names it, CROSS lays it, and
// it is counted for the seat; on a computer's turn it does nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/move.h"
#include "opponent/lay_planned_move.h"
#include "opponent/move_search.h"
#include "opponent/opponent_language.h"
#include "opponent/position.h"
#include "platform/kit.h"
#include "shell/hint_key.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"

using namespace shell_testing;

namespace {

class HintKeyTest : public HeadlessGameTest {
protected:
    // A game of two seats of the given kinds, the first seat's rack known.
    void startGame(SeatKind second) {
        currentGame.seatKinds[0] = SeatPerson;
        currentGame.seatKinds[1] = second;
        currentGame.playerCount = 2;
        screens.screenState = ScreenStarting;
        screens.modeMenuCursor = 0;
        frameWith(0);
        ASSERT_EQ(screens.screenState, ScreenGame);
        std::memcpy(currentGame.seats[0].rack, "CASABBBB", RackSize);
        currentGame.seats[0].rackCount = RackSize;
    }
};

// H in a window (HINT in a script).
TEST_F(HintKeyTest, TheHintIsTheBestMoveSetUpAndCrossLaysIt) {
    startGame(SeatPerson);
    const OpponentChoice best = chooseMove(seatPosition(currentGame, 0));
    ASSERT_FALSE(best.exchange);
    EXPECT_EQ(hintPanelLine(testSession), "");
    tap(kit::DeskHint);
    EXPECT_TRUE(holdsPlannedMove(moveSetUpBy(currentGame.seats[0], screens.cursorRow, screens.cursorCol), best.move));
    EXPECT_EQ(screens.rackMode, RackBrowse);
    EXPECT_EQ(currentGame.hintsUsed[0], 1);
    EXPECT_EQ(currentGame.hintsUsed[1], 0);
    EXPECT_NE(hintPanelLine(testSession).find(std::to_string(best.move.score)), std::string::npos)
        << hintPanelLine(testSession);
    EXPECT_EQ(currentGame.turnCount, 0);
    tap(kit::BtnCross);
    EXPECT_EQ(currentGame.turnCount, 1);
    EXPECT_EQ(currentGame.seats[0].score, best.move.score);
    // The next turn's panel has no hint until its player asks.
    EXPECT_EQ(hintPanelLine(testSession), "");
}

// The hint works with the rack panel held; on the pause overlay it does
// nothing; SELECT never gives it (behaviour choice 135).
TEST_F(HintKeyTest, TheHintWorksWithThePanelsHeldAndNotWhilePausedNorOnSelect) {
    startGame(SeatPerson);
    const OpponentChoice best = chooseMove(seatPosition(currentGame, 0));
    tap(kit::BtnStart);
    ASSERT_EQ(screens.paused, 1);
    const Player before = currentGame.seats[0];
    tap(kit::BtnSelect);
    tap(kit::DeskHint);
    EXPECT_EQ(currentGame.hintsUsed[0], 0);
    EXPECT_TRUE(currentGame.seats[0] == before);
    tap(kit::BtnStart);
    ASSERT_EQ(screens.paused, 0);
    tap(kit::BtnSelect);
    EXPECT_EQ(currentGame.hintsUsed[0], 0);
    EXPECT_EQ(hintPanelLine(testSession), "");
    frameWith(kit::BtnR);
    tap(kit::BtnR | kit::DeskHint);
    EXPECT_EQ(currentGame.hintsUsed[0], 1);
    EXPECT_TRUE(holdsPlannedMove(moveSetUpBy(currentGame.seats[0], screens.cursorRow, screens.cursorCol), best.move));
}

TEST_F(HintKeyTest, TheComputersTurnTakesNoHint) {
    startGame(SeatComputer);
    const OpponentChoice best = chooseMove(seatPosition(currentGame, 0));
    tap(kit::DeskHint);
    ASSERT_EQ(currentGame.hintsUsed[0], 1);
    tap(kit::BtnCross);
    ASSERT_EQ(currentGame.turnCount, 1) << "the hint for " << best.move.score << " points was laid";
    // Now the computer moves: the keys do nothing.
    tap(kit::DeskHint);
    tap(kit::BtnSelect);
    EXPECT_EQ(currentGame.hintsUsed[1], 0);
    EXPECT_EQ(hintPanelLine(testSession), "");
}

}  // namespace
