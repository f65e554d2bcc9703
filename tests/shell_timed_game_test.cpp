// The timed game through the frame loop on a headless kit: four computer
// seats at the instant pace play a game to its end in each language, a
// person resigns with the desk key and its confirmation, and a clock runs
// exactly the frames of its seat's turns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

#include "core/process_wide.h"
#include "game/timed_rules.h"
#include "opponent/computer_seat.h"
#include "opponent/computer_turn.h"
#include "opponent/turn_pacing.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/keeping/game_history.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/panel_view.h"
#include "shell/timed_play.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/soak_game_folder.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;
using testing_support::CapturedStream;

namespace {

void quietFrame(std::uint32_t held) {
    testing_support::QuietStdout quiet;
    frameWith(held);
}

void tapQuietly(std::uint32_t held) {
    quietFrame(held);
    quietFrame(0);
}

class TimedGameRun : public ::testing::Test {
protected:
    void SetUp() override {
        soak_testing::writeSoakGameFolder(soak_testing::ModestQuota);
        {
            testing_support::QuietStdout quiet;
            startHeadlessKit(-1);
        }
        shell_testing::playComputerSeats();
        tapQuietly(0);  // the reset frame: the title from here on
    }
    void TearDown() override {
        dropComputerTurn(testSession.computer, currentGame, screens);
        testSession.computer.pace = TurnPace::Normal;
        resetProgramState();
    }

    void switchLanguageInOptions() {
        while (screens.mainMenuCursor != 2) tapQuietly(kit::BtnDown);
        tapQuietly(kit::BtnCross);
        while (screens.optionsCursor != 5) tapQuietly(kit::BtnDown);
        tapQuietly(kit::BtnRight);
        tapQuietly(kit::BtnCircle);
    }

    // Through the menus as a person would: the game-mode menu, mode 1, the
    // clock screen's CROSS.
    void startTimedGame(int players, std::array<SeatKind, 4> kinds) {
        currentGame.playerCount = static_cast<std::int16_t>(players);
        for (int seat = 0; seat < 4; ++seat) currentGame.seatKinds[seat] = kinds[static_cast<std::size_t>(seat)];
        while (screens.mainMenuCursor != 0) tapQuietly(kit::BtnDown);
        tapQuietly(kit::BtnCross);
        tapQuietly(kit::BtnDown);
        tapQuietly(kit::BtnCross);
        ASSERT_EQ(screens.screenState, ScreenClockChoice);
        tapQuietly(kit::BtnCross);
        ASSERT_EQ(screens.screenState, ScreenGame);
        ASSERT_TRUE(testSession.timed.active);
    }

    testing_support::ScratchDir dir;
};

class FourComputers : public TimedGameRun, public ::testing::WithParamInterface<int> {};

// A game of computer seats only ends by itself: the bag runs out and a seat
// goes out, or six turns in a row score nothing.
TEST_P(FourComputers, AtTheInstantPaceEndOnTheirOwn) {
    if (GetParam() == 1) switchLanguageInOptions();
    ASSERT_EQ(currentGame.language, GetParam());
    startTimedGame(4, {SeatComputer, SeatComputer, SeatComputer, SeatComputer});
    testSession.computer.pace = TurnPace::Instant;
    std::string trace;
    {
        CapturedStream out(STDOUT_FILENO);
        for (long frame = 0; frame < 20000 && screens.screenState == ScreenGame; ++frame) frameWith(0);
        trace = out.text();
    }
    ASSERT_EQ(screens.screenState, ScreenGameOver) << "no end after " << currentGame.turnCount << " turns";
    EXPECT_NE(testSession.timed.end, GameEnd::None);
    EXPECT_NE(testSession.timed.end, GameEnd::Resigned);
    EXPECT_NE(testSession.timed.winnerMask, 0);
    EXPECT_NE(trace.find("game over: "), std::string::npos);
    EXPECT_NE(trace.find("\nwinner"), std::string::npos);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_NE(trace.find("standing player " + std::to_string(seat + 1) + ": "), std::string::npos);
        EXPECT_EQ(currentGame.seats[seat].score, testSession.timed.standing[seat].final);
    }
    // Every turn wrote its clock line, and the clocks ran.
    std::size_t clockLines = 0;
    for (std::size_t at = trace.find("\nclock player "); at != std::string::npos;
         at = trace.find("\nclock player ", at + 1))
        ++clockLines;
    EXPECT_GE(clockLines, static_cast<std::size_t>(currentGame.turnCount - 1));
    EXPECT_GT(testSession.timed.usedMicros[0], 0);
    // The end screen's CROSS goes back to the title.
    tapQuietly(kit::BtnCross);
    tapQuietly(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
}

INSTANTIATE_TEST_SUITE_P(Languages, FourComputers, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "ita" : "eng"; });

// The clock of the seat to move runs the frames of its turn, exactly, and
// stops while the game is paused.
TEST_F(TimedGameRun, ClockRunsTheFramesOfItsSeatsTurn) {
    startTimedGame(2, {SeatPerson, SeatPerson, SeatPerson, SeatPerson});
    // The clock screen's CROSS was released in the game's first frame, which started the clock.
    const long first = kit::frameCount() - 1;
    for (int frame = 0; frame < 600; ++frame) quietFrame(0);
    const auto stamp = [](long frame) { return static_cast<std::int64_t>(frame) * 1000000 / 60; };
    EXPECT_EQ(testSession.timed.usedMicros[0], stamp(first + 600) - stamp(first));
    EXPECT_EQ(testSession.timed.usedMicros[1], 0);
    const std::int64_t beforePause = testSession.timed.usedMicros[0];
    tapQuietly(kit::BtnStart);
    ASSERT_EQ(screens.paused, 1);
    for (int frame = 0; frame < 120; ++frame) quietFrame(0);
    EXPECT_LE(testSession.timed.usedMicros[0], beforePause + stamp(2));
}

// E asks; CIRCLE takes it back, CROSS confirms; the end screen shows the
// standing with the other seat the winner.
TEST_F(TimedGameRun, APersonResignsWithTheDeskKeyAndItsConfirmation) {
    startTimedGame(2, {SeatPerson, SeatPerson, SeatPerson, SeatPerson});
    tapQuietly(kit::DeskResign);
    EXPECT_TRUE(testSession.timed.resignAsked);
    tapQuietly(kit::BtnCircle);
    EXPECT_FALSE(testSession.timed.resignAsked);
    EXPECT_EQ(screens.screenState, ScreenGame);
    EXPECT_EQ(screens.paused, 0);
    tapQuietly(kit::DeskResign);
    std::string trace;
    {
        CapturedStream out(STDOUT_FILENO);
        tap(kit::BtnCross);
        trace = out.text();
    }
    EXPECT_EQ(screens.screenState, ScreenGameOver);
    EXPECT_EQ(testSession.timed.end, GameEnd::Resigned);
    EXPECT_EQ(testSession.timed.endSeat, 0);
    EXPECT_EQ(testSession.timed.winnerMask, 0b10);
    EXPECT_EQ(trace,
              "game over: player 1 resigned\n"
              "standing player 1: 0 racks 0 time 0 final 0\n"
              "standing player 2: 0 racks 0 time 0 final 0\n"
              "winner: player 2\n");
}

// The panel shows every seat's clock under the seats, the running one
// marked, and names E.
TEST_F(TimedGameRun, ThePanelShowsTheClocksAndTheResignationKey) {
    startCompanionPanel(testSession, true, false);
    startTimedGame(3, {SeatPerson, SeatPerson, SeatPerson, SeatPerson});
    for (int frame = 0; frame < 70; ++frame) quietFrame(0);  // a second and a bit
    std::string all;
    for (const PanelText& text : testSession.panel.drawnView.texts) all += text.text + "\n";
    EXPECT_NE(all.find("Orologi  >9:59   10:00   10:00\n"), std::string::npos) << all;
    EXPECT_NE(all.find("abbandona"), std::string::npos) << all;
    testSession.history = GameHistory{};
}

// The replay's last step of a timed game's record says how it ended and
// the standing; a game that goes on and a classic one say nothing.
TEST_F(TimedGameRun, TheReplaysLastStepHasTheEndAndTheStanding) {
    GameRecord record;
    record.header.playerCount = 3;
    EXPECT_TRUE(timedEndLines(record, textsOf(testSession)).empty());
    ::startTimedGame(record.timed.game, 10);
    EXPECT_TRUE(timedEndLines(record, textsOf(testSession)).empty());
    record.timed.game.end = GameEnd::WentOut;
    record.timed.game.endSeat = 1;
    record.timed.game.standing[0] = {50, -9, 0, 41};
    record.timed.game.standing[1] = {60, 13, -10, 63};
    record.timed.game.standing[2] = {70, -4, 0, 66};
    record.timed.game.winnerMask = 0b100;
    const std::vector<std::string> expected = {"Partita finita: Giocatore 2 ha chiuso", "Giocatore 1: 50 -9 +0 = 41",
                                               "Giocatore 2: 60 +13 -10 = 63", "Giocatore 3: 70 -4 +0 = 66",
                                               "Vince: Giocatore 3"};
    EXPECT_EQ(timedEndLines(record, textsOf(testSession)), expected);
}

// A computer seat's turn takes no resignation: the key waits for a person's turn.
TEST_F(TimedGameRun, TheComputersTurnTakesNoResignation) {
    startTimedGame(2, {SeatComputer, SeatPerson, SeatPerson, SeatPerson});
    ASSERT_EQ(seatToMove(currentGame), 0);
    tapQuietly(kit::DeskResign);
    EXPECT_FALSE(testSession.timed.resignAsked);
}

}  // namespace
