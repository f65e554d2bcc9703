// A timed game kept and continued: at a table of moments (a clock running,
// a seat past its time, the game just ended) the continued game reaches the
// same standing as the one played straight through, its clocks where they
// were kept. The program is started afresh on the kept file, its headless
// clocks brought to the frame of the moment.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/process_wide.h"
#include "game/kept_game_file.h"
#include "game/timed_rules.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/keeping/game_keeping.h"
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

bool personToMove() { return currentGame.seatKinds[seatToMove(currentGame)] == SeatPerson; }

// A person's turn: a look at the rack, then R and TRIANGLE exchange it.
void personExchanges() {
    for (int frame = 0; frame < 20; ++frame) frameWith(0);
    frameWith(kit::BtnR);
    frameWith(kit::BtnR | kit::BtnTriangle);
}

void playFrames(int frames) {
    const long end = kit::frameCount() + frames;
    while (kit::frameCount() < end && screens.screenState == ScreenGame) {
        if (personToMove()) {
            personExchanges();
        } else {
            frameWith(0);
        }
    }
}

// The person resigns at its next turn.
void resignAtTheNextTurn() {
    for (int frame = 0; frame < 2000 && !personToMove(); ++frame) frameWith(0);
    ASSERT_TRUE(personToMove());
    tap(kit::DeskResign);
    tap(kit::BtnCross);
    ASSERT_EQ(screens.screenState, ScreenGameOver);
}

// From the title: a timed game of 5 minutes, a person against the computer.
void startTimedGame() {
    currentGame.seatKinds[0] = SeatPerson;
    currentGame.seatKinds[1] = SeatComputer;
    frameWith(0);
    tap(kit::BtnCross);  // main menu: new game
    tap(kit::BtnDown);   // mode 1
    tap(kit::BtnCross);  // the clock screen
    tap(kit::BtnLeft);   // 5 minutes
    tap(kit::BtnCross);
    ASSERT_EQ(screens.screenState, ScreenGame);
    ASSERT_EQ(testSession.timed.minutes, 5);
}

struct Moment {
    const char* name;
    std::function<void()> reach;
    bool endProgramThere;  // kept as the program ends, not only after the turn
    friend void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }
};

class TimedKeptGame : public ::testing::TestWithParam<Moment> {
protected:
    void SetUp() override {
        soak_testing::writeSoakGameFolder(soak_testing::SmallQuota);
        start("state");
    }
    void TearDown() override {
        testSession.keeping = Keeping{};
        resetProgramState();
    }
    void start(const std::string& stateFolder) {
        testSession.keeping = Keeping{};
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
        shell_testing::playComputerSeats();
        setKeepingFolder(testSession.keeping, scratch.path() + "/" + stateFolder);
        readKeptGameAtStart(testSession.keeping);
    }
    // Goes on to the end, a resignation after some turns; the game as it ended.
    static TimedGame goOnToTheEnd() {
        testing_support::QuietStdout quiet;
        if (screens.screenState == ScreenGame) {
            playFrames(300);
            resignAtTheNextTurn();
        }
        return testSession.timed;
    }
    ScratchDir scratch;
};

TEST_P(TimedKeptGame, ReachesTheStandingOfTheGameThatNeverStopped) {
    const Moment& moment = GetParam();
    {
        testing_support::QuietStdout quiet;
        startTimedGame();
        moment.reach();
    }
    if (moment.endProgramThere) keepingAtExit(testSession);
    const std::string keptText = readFile(keptGamePath(testSession.keeping));
    ASSERT_NE(keptText.find("lexitura kept game 3\n"), std::string::npos);
    ASSERT_NE(keptText.find("\ntimed 5\n"), std::string::npos);
    const TimedGame atMoment = testSession.timed;
    const std::int16_t seatAtMoment = seatToMove(currentGame);
    const std::int16_t screenAtMoment = screens.screenState;
    const long frame = kit::frameCount();
    const std::uint32_t clock = kit::processorClock();
    const TimedGame straight = goOnToTheEnd();
    const Game straightGame = currentGame;

    start("continued");
    writeFile("continued/kept-game.txt", keptText);
    readKeptGameAtStart(testSession.keeping);
    ASSERT_TRUE(keptGameWaiting(testSession.keeping));
    while (kit::frameCount() < frame) frameWith(0);
    for (int reads = 0; kit::processorClock() != clock; ++reads) ASSERT_LT(reads, 1000000);
    {
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(continueKeptGame(testSession));
    }
    EXPECT_EQ(screens.modeMenuCursor, 1);
    EXPECT_EQ(screens.screenState, screenAtMoment);
    // The clocks where they were kept: a clock running was counted up to
    // the last frame before the keeping.
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(testSession.timed.usedMicros[seat], atMoment.usedMicros[seat]) << "seat " << seat + 1;
    const TimedGame resumed = goOnToTheEnd();

    ASSERT_NE(straight.end, GameEnd::None);
    EXPECT_EQ(resumed.end, straight.end);
    EXPECT_EQ(resumed.endSeat, straight.endSeat);
    EXPECT_EQ(resumed.winnerMask, straight.winnerMask);
    for (int seat = 0; seat < currentGame.playerCount; ++seat) {
        EXPECT_EQ(resumed.standing[seat], straight.standing[seat]) << "seat " << seat + 1;
        EXPECT_EQ(currentGame.seats[seat].score, straightGame.seats[seat].score);
        EXPECT_EQ(resumed.best[seat], straight.best[seat]);
        // The frame between the keeping and the continuation is no one's
        // time: only the seat to move at the moment misses it.
        const std::int64_t missed = straight.usedMicros[seat] - resumed.usedMicros[seat];
        if (seat == seatAtMoment && screenAtMoment == ScreenGame && atMoment.countedUpTo >= 0) {
            EXPECT_GE(missed, 16666);
            EXPECT_LE(missed, 16667);
        } else {
            EXPECT_EQ(missed, 0) << "seat " << seat + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, TimedKeptGame,
                         ::testing::Values(Moment{"clockRunning",
                                                  [] {
                                                      // The person's clock runs: a look at the rack, kept as the
                                                      // program ends.
                                                      personExchanges();
                                                      playFrames(200);
                                                      for (int frame = 0; frame < 2000 && !personToMove(); ++frame)
                                                          frameWith(0);
                                                      for (int frame = 0; frame < 10; ++frame) frameWith(0);
                                                  },
                                                  true},
                                           Moment{"afterATurn", [] { personExchanges(); }, false},
                                           Moment{"pastTime",
                                                  [] {
                                                      // Half a minute past the time: a penalty of 10 points, and more
                                                      // frames do not reach the next minute.
                                                      testSession.timed.usedMicros[0] =
                                                          allowanceMicros(testSession.timed) + 30'000'000;
                                                      personExchanges();
                                                  },
                                                  false},
                                           Moment{"justEnded",
                                                  [] {
                                                      personExchanges();
                                                      resignAtTheNextTurn();
                                                  },
                                                  false}),
                         [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
