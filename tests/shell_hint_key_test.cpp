// The hint key on the game screen: its first press names the search's best
// move for the rack of the person to play in the panel and touches nothing
// else; the second sets it up, counted for the seat, and CROSS lays it; on a
// computer's turn it does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/move.h"
#include "opponent/lay_planned_move.h"
#include "opponent/move_search.h"
#include "opponent/opponent_language.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"
#include "platform/kit.h"
#include "shell/panel/hint_key.h"
#include "tests/support/captured_stream.h"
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
    const OpponentChoice best = chooseMove(seatPosition(currentGame, 0), fullLexicon(testSession.opponentLanguage),
                                           testSession.opponentLanguage.leave);
    ASSERT_FALSE(best.exchange);
    EXPECT_EQ(hintPanelLine(testSession), "");
    tap(kit::DeskHint);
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

// The first press writes no trace, draws the same picture and leaves the
// game and the screens as they were: only the panel names the move, with
// its square, its word as it reads and its points. Anything the player
// changes before the next press makes that press show the hint afresh; a
// set-up hint is shown and set up again by the next two presses.
TEST_F(HintKeyTest, TheFirstPressOnlyShowsTheHint) {
    startGame(SeatPerson);
    const OpponentChoice best = chooseMove(seatPosition(currentGame, 0), fullLexicon(testSession.opponentLanguage),
                                           testSession.opponentLanguage.leave);
    ASSERT_FALSE(best.exchange);
    frameWith(0);
    const Game gameBefore = currentGame;
    const Screens screensBefore = screens;
    const std::vector<std::uint32_t> pictureBefore(kit::canvasPixels(),
                                                   kit::canvasPixels() + kit::ScreenWidth * kit::ScreenHeight);
    testing_support::CapturedStream trace(1);
    tap(kit::DeskHint);
    EXPECT_EQ(trace.text(), "");
    EXPECT_TRUE(currentGame == gameBefore);
    EXPECT_TRUE(screens == screensBefore);
    EXPECT_TRUE(std::equal(pictureBefore.begin(), pictureBefore.end(), kit::canvasPixels()));
    const std::string shown = hintPanelLine(testSession);
    EXPECT_NE(shown.find(std::to_string(best.move.score) + " punti"), std::string::npos) << shown;
    EXPECT_NE(shown.find(squareName(best.move.row, best.move.col)), std::string::npos) << shown;
    EXPECT_NE(shown.find("ancora"), std::string::npos) << shown;

    // The cursor moved: the press shows again and sets nothing up.
    tap(kit::BtnRight);
    ASSERT_FALSE(screens == screensBefore);
    const Player moved = currentGame.seats[0];
    tap(kit::DeskHint);
    EXPECT_TRUE(currentGame.seats[0] == moved);
    EXPECT_EQ(currentGame.hintsUsed[0], 0);
    tap(kit::DeskHint);
    EXPECT_EQ(currentGame.hintsUsed[0], 1);
    EXPECT_TRUE(holdsPlannedMove(moveSetUpBy(currentGame.seats[0], screens.cursorRow, screens.cursorCol), best.move));
    EXPECT_EQ(hintPanelLine(testSession).rfind("Suggerimento 1:", 0), 0u) << hintPanelLine(testSession);
    tap(kit::DeskHint);
    EXPECT_EQ(currentGame.hintsUsed[0], 1);
    tap(kit::DeskHint);
    EXPECT_EQ(currentGame.hintsUsed[0], 2);
}

// Where what the move keeps makes the hint choose a move of fewer points,
// the panel names the top-scoring one beside it; the hint set up is the
// hint's own.
TEST_F(HintKeyTest, TheTopScoringMoveIsShownWhenTheHintDiffers) {
    startGame(SeatPerson);
    tap(kit::DeskHint);
    EXPECT_EQ(hintPanelLine(testSession), "Suggerimento: AB da I8, 9 punti (ancora per disporlo)");
    tap(kit::BtnRight);
    // Keeping the C costs 50 points: CASA is the hint, AB still scores most.
    const RackLeave loaded = testSession.opponentLanguage.leave;
    testSession.opponentLanguage.leave.keepFirst['C' - 'A'] = -5000;
    tap(kit::DeskHint);
    EXPECT_EQ(hintPanelLine(testSession),
              "Suggerimento: CASA da I6, 5 punti (ancora per disporlo); punteggio massimo: AB da I8, 9 punti");
    tap(kit::DeskHint);
    EXPECT_EQ(hintPanelLine(testSession), "Suggerimento 1: CASA da I6, 5 punti");
    testSession.opponentLanguage.leave = loaded;
}

// The hint works with the rack panel held; on the pause overlay it does
// nothing; SELECT never gives it (behaviour choice 135).
TEST_F(HintKeyTest, TheHintWorksWithThePanelsHeldAndNotWhilePausedNorOnSelect) {
    startGame(SeatPerson);
    const OpponentChoice best = chooseMove(seatPosition(currentGame, 0), fullLexicon(testSession.opponentLanguage),
                                           testSession.opponentLanguage.leave);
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
    EXPECT_EQ(currentGame.hintsUsed[0], 0);
    tap(kit::BtnR | kit::DeskHint);
    EXPECT_EQ(currentGame.hintsUsed[0], 1);
    EXPECT_TRUE(holdsPlannedMove(moveSetUpBy(currentGame.seats[0], screens.cursorRow, screens.cursorCol), best.move));
}

TEST_F(HintKeyTest, TheComputersTurnTakesNoHint) {
    startGame(SeatComputer);
    const OpponentChoice best = chooseMove(seatPosition(currentGame, 0), fullLexicon(testSession.opponentLanguage),
                                           testSession.opponentLanguage.leave);
    tap(kit::DeskHint);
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
