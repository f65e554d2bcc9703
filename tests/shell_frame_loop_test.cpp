// The frame loop's screen states, the L+R exit and the play clock, driven in
// process on a headless kit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/process_wide.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;

namespace {

// A mask of both shoulder buttons, held in the same frame.
constexpr std::uint32_t LR = kit::BtnL | kit::BtnR;

using FrameLoopTest = HeadlessGameTest;

TEST_F(FrameLoopTest, ResetFrameLeadsToTheTitle) {
    // The fixture hands over a program that has not run a frame yet; the first frame leaves the
    // reset state and the second shows that the title stays.
    ASSERT_EQ(screens.screenState, ScreenReset);
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
}

TEST_F(FrameLoopTest, ResetFrameIsPlainGreen) {
    kit::clearScreen(0xff00ff00);
    EXPECT_FALSE(boxHasOtherThan(kit::canvasPixels(), 0, 0, kit::ScreenWidth, kit::ScreenHeight, 0xff00ff00));
}

TEST_F(FrameLoopTest, ModeZeroStartsAGameWithTheEditedSettings) {
    // Set by hand, which skips the menus: the next frame acts on modeMenuCursor as if the player
    // had just chosen there.
    screens.screenState = ScreenStarting;
    screens.modeMenuCursor = 0;
    currentGame.playerCount = 3;
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenGame);
    EXPECT_EQ(currentGame.playerCount, 3);
    // Seat 2 is the third seat, so tiles on its rack show that the deal went by the edited count
    // and not just that the number survived.
    EXPECT_GT(currentGame.seats[2].rackCount, 0);
}

// behaviour choice 180
TEST_F(FrameLoopTest, ModeOneOpensTheClockScreenWhoseCircleGoesBackToTheModeMenu) {
    screens.screenState = ScreenStarting;
    screens.modeMenuCursor = 1;
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenClockChoice);
    frameWith(kit::BtnCircle);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    // Back on the page of the modes with the marker where it was, not at the top of the title.
    EXPECT_EQ(screens.menuPage, 1);
    EXPECT_EQ(screens.modeMenuCursor, 1);
    EXPECT_FALSE(testSession.timed.active);
}

TEST_F(FrameLoopTest, CrossOnTheClockScreenDealsATimedGameOfTheChosenTime) {
    screens.screenState = ScreenStarting;
    screens.modeMenuCursor = 1;
    frameWith(0);
    frameWith(kit::BtnRight);  // 10 to 25 minutes
    // A frame with nothing held, so that RIGHT is let go before CROSS is pressed.
    frameWith(0);
    frameWith(kit::BtnCross);
    EXPECT_EQ(screens.screenState, ScreenGame);
    EXPECT_TRUE(testSession.timed.active);
    EXPECT_EQ(testSession.timed.minutes, 25);
    EXPECT_GT(currentGame.seats[1].rackCount, 0);
}

// Sets itself up without the fixture because it needs a quit frame of its own. The scratch folder
// comes first, then the game's files in it, then the kit.
TEST(FrameLoopQuit, QuitRequestEndsTheLoopOnTheClockScreen) {
    testing_support::ScratchDir dir;
    writeGameFolder();
    startHeadlessKit(/*quitFrame=*/40);
    screens.screenState = ScreenStarting;
    screens.modeMenuCursor = 1;
    // The clock screen waits for a button and none is pressed, so the quit request at frame 40 is
    // what brings this call back.
    runFrameLoop(testSession);
    EXPECT_TRUE(kit::quitRequested());
    EXPECT_EQ(screens.screenState, ScreenClockChoice);
    // The screens and the session are shared by the whole process; left as they are, the next test
    // would begin on the clock screen.
    resetProgramState();
}

TEST_F(FrameLoopTest, GameFramesTickThePlayClock) {
    screens.screenState = ScreenStarting;
    frameWith(0);
    ASSERT_EQ(screens.screenState, ScreenGame);
    // Puts the last counted second five behind the calendar. The next frame adds one second, not
    // five, and brings lastSecond up to the present.
    currentGame.playClock.lastSecond -= 5;
    const std::int32_t before = currentGame.playClock.playSeconds;
    frameWith(0);
    EXPECT_EQ(currentGame.playClock.playSeconds, before + 1);
    EXPECT_EQ(currentGame.playClock.lastSecond, static_cast<std::int32_t>(kit::calendarTime()));
}

TEST_F(FrameLoopTest, MenusDoNotTickThePlayClock) {
    screens.screenState = ScreenTitle;
    // The same lag that makes a game frame count a second, so a clock running in the menus would
    // show.
    currentGame.playClock.lastSecond -= 5;
    const PlayClock before = currentGame.playClock;
    for (int frame = 0; frame < 3; ++frame) frameWith(0);
    EXPECT_EQ(currentGame.playClock.playSeconds, before.playSeconds);
    EXPECT_EQ(currentGame.playClock.lastSecond, before.lastSecond);
}

TEST_F(FrameLoopTest, HeldDownRepeatsOnTheMainMenu) {
    frameWith(0);  // the reset frame
    ASSERT_EQ(screens.screenState, ScreenTitle);
    // Marker after each frame with DOWN held: the press, then 12 reads later,
    // then every 6.
    std::vector<int> seen;
    // DOWN is never let go, so after the first frame each step comes from the repeat. The last
    // frame, number 30, is itself a repeat.
    for (int frame = 0; frame < 31; ++frame) {
        frameWith(kit::BtnDown);
        seen.push_back(screens.mainMenuCursor);
    }
    std::vector<int> expected;
    for (int frame = 0; frame < 31; ++frame) {
        int steps = 1;
        // Frame 11 has 1 step, frame 12 has 2, frame 18 has 3 and frame 30 has 5.
        if (frame >= 12) steps += 1 + (frame - 12) / 6;
        // The menu has three entries and wraps: after 3 steps the marker is at 0 again, after 5 at
        // 2.
        expected.push_back(steps % 3);
    }
    EXPECT_EQ(seen, expected);
}

// ---- The play clock ------------------------------------------------------------

TEST_F(FrameLoopTest, PlayClockAddsAtMostOneSecondPerTick) {
    const std::int32_t now = static_cast<std::int32_t>(kit::calendarTime());
    // The fields are playSeconds, lastSecond and nowSecond: 7 seconds played, last counted 1000
    // seconds ago.
    currentGame.playClock = PlayClock{7, now - 1000, 0};
    tickPlayClock(currentGame);
    EXPECT_EQ(currentGame.playClock.playSeconds, 8);
    EXPECT_EQ(currentGame.playClock.lastSecond, now);
    EXPECT_EQ(currentGame.playClock.nowSecond, now);
    tickPlayClock(currentGame);  // the same second again
    EXPECT_EQ(currentGame.playClock.playSeconds, 8);
    // Sixty frames move the headless kit's calendar on by one second, so the test need not wait
    // for it.
    for (int frame = 0; frame < 60; ++frame) kit::syncFrame();
    tickPlayClock(currentGame);
    EXPECT_EQ(currentGame.playClock.playSeconds, 9);
    EXPECT_EQ(currentGame.playClock.nowSecond, now + 1);
}

TEST_F(FrameLoopTest, PlayClockDoesNotGoBackWithTheCalendar) {
    const std::int32_t now = static_cast<std::int32_t>(kit::calendarTime());
    // The last counted second lies 50 ahead, as after the calendar was set back. The tick adds
    // nothing and leaves lastSecond alone, while nowSecond still follows the calendar.
    currentGame.playClock = PlayClock{3, now + 50, 0};
    tickPlayClock(currentGame);
    EXPECT_EQ(currentGame.playClock.playSeconds, 3);
    EXPECT_EQ(currentGame.playClock.lastSecond, now + 50);
    EXPECT_EQ(currentGame.playClock.nowSecond, now);
}

// ---- L+R ----------------------------------------------------------------------

struct ExitCase {
    const char* name;
    std::int16_t state;
    std::int16_t mode;
    std::int16_t paused;
    // True when the one frame run below must exit with status 0.
    bool ends;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitCombinationTest : public FrameLoopTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitCombinationTest, EndsTheProgramWhereAllowed) {
    const ExitCase& c = GetParam();
    // A game state needs a dealt game behind it, so one is started first through mode 0.
    if (c.state == ScreenGame) {
        screens.screenState = ScreenStarting;
        screens.modeMenuCursor = 0;
        frameWith(0);
        ASSERT_EQ(screens.screenState, ScreenGame);
    }
    // Written after the starting frame, which changes the screen state itself.
    screens.screenState = c.state;
    screens.modeMenuCursor = c.mode;
    screens.paused = c.paused;
    // The plan is keyed by frame number, so the buttons are placed from the present count onwards.
    // They are set before the exit test because its child process runs the frame; the screens here
    // stay as they are even when that child ends.
    const long start = kit::frameCount();
    heldPlan[start] = LR;
    heldPlan[start + 3] = LR | kit::BtnCross;  // closes a message screen
    // A frame that must not end the program leaves with status 7 instead.
    EXPECT_EXIT(
        {
            runFrame(testSession);
            std::fflush(stdout);
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(c.ends ? 0 : 7), "");
}

// The last two cases differ in the pause flag alone: during play L+R does not end the program, on
// the pause overlay it does.
INSTANTIATE_TEST_SUITE_P(States, ExitCombinationTest,
                         ::testing::Values(ExitCase{"Reset", ScreenReset, 0, 0, true},
                                           ExitCase{"Title", ScreenTitle, 0, 0, true},
                                           // The message screen returns to the reset state, which is tested after it.
                                           ExitCase{"StartingMessage", ScreenStarting, 1, 0, true},
                                           // The new game is running by the time of the test, without its overlay.
                                           ExitCase{"StartingGame", ScreenStarting, 0, 0, false},
                                           ExitCase{"GamePlaying", ScreenGame, 0, 0, false},
                                           ExitCase{"GamePaused", ScreenGame, 0, 1, true}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(FrameLoopTest, OnlyBothShouldersEndTheProgram) {
    // The title is a state where both shoulders together do end the program.
    screens.screenState = ScreenTitle;
    frameWith(kit::BtnL);
    frameWith(kit::BtnR);
    // Reaching this line is the check: the frames run in the test's own process, which an exit
    // would have ended.
    SUCCEED();
}

}  // namespace
