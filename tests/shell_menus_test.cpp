// The title menus and the options screen, driven through the frame loop on a
// headless kit.
#include <gtest/gtest.h>

#include "lang/menu_strings.h"
#include "lang/tile_bag.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/start/menus.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;
using testing_support::readFile;

namespace {

// Plants page and cursor values in the shared screens and currentGame state, feeds frames of
// buttons through the loop and reads the same state back. The fixture runs one frame without
// buttons first, so that a test starts on the title screen. Checks of the picture bypass the loop:
// they paint the canvas green, call runMenus directly and look for pixels of another colour. Two
// parameterised fixtures build on the first, one for the cursors and one for the option rows. Page
// 0 is the main menu, page 1 the game modes and page 3 the options.
constexpr std::uint32_t Green = 0xff00ff00;

class MenusTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        frameWith(0);  // the reset frame
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no test goes on
        // from a different screen.
        ASSERT_EQ(screens.screenState, ScreenTitle);
    }

    // Draws one title frame and returns whether the ">" box at (x, y) holds ink.
    bool markerAt(int x, int y) {
        // The canvas is repainted first because ink left by an earlier frame would count as a
        // marker.
        kit::clearScreen(Green);
        runMenus(testSession, 0);  // a frame drawn with no button
        // The box is 10 pixels wide and leaves out the first two rows of the line: for (10, 70) it
        // spans x 10 to 20 and y 72 to 84.
        const bool drawn = boxHasOtherThan(kit::canvasPixels(), x, y + 2, x + 10, y + 14, Green);
        return drawn;
    }
};

// ---- Main menu ----------------------------------------------------------------

TEST_F(MenusTest, MainMenuCursorWrapsBothWays) {
    // The cursor starts at 0 of three entries, so UP has to wrap to 2 and DOWN from there back to
    // 0.
    tap(kit::BtnUp);
    EXPECT_EQ(screens.mainMenuCursor, 2);
    tap(kit::BtnDown);
    EXPECT_EQ(screens.mainMenuCursor, 0);
    tap(kit::BtnDown);
    tap(kit::BtnDown);
    EXPECT_EQ(screens.mainMenuCursor, 2);
    tap(kit::BtnUp | kit::BtnDown);  // together they cancel
    EXPECT_EQ(screens.mainMenuCursor, 2);
    EXPECT_EQ(screens.menuPage, 0);
}

TEST_F(MenusTest, CrossOpensThePageOfTheEntry) {
    for (int entry = 0; entry < 3; ++entry) {
        // The previous pass left the page at entry + 1, so it is put back to the main menu before
        // CROSS is pressed again.
        screens.menuPage = 0;
        screens.mainMenuCursor = static_cast<std::int16_t>(entry);
        tap(kit::BtnCross);
        EXPECT_EQ(screens.menuPage, entry + 1) << "entry " << entry;
    }
}

// Tries each cursor position against all three marker places, at y 40, 70 and 100, so a marker
// left behind on another line fails as surely as a missing one.
TEST_F(MenusTest, MarkerFollowsTheMainMenuCursor) {
    for (int entry = 0; entry < 3; ++entry) {
        screens.mainMenuCursor = static_cast<std::int16_t>(entry);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(markerAt(10, 40 + 30 * other), other == entry) << entry << " " << other;
    }
}

TEST_F(MenusTest, HeaderIsDrawn) {
    kit::clearScreen(Green);
    runMenus(testSession, 0);
    EXPECT_TRUE(boxHasOtherThan(kit::canvasPixels(), 20, 10, 200, 28, Green));
    EXPECT_TRUE(boxHasOtherThan(kit::canvasPixels(), 340, 10, 470, 28, Green));
}

// ---- Game-mode menu ------------------------------------------------------------

TEST_F(MenusTest, CrossStartsTheChosenMode) {
    screens.menuPage = 1;
    screens.modeMenuCursor = 1;
    // Set away from 0 so that the reset on starting a mode can be seen; the mode cursor, in
    // contrast, must survive the start.
    screens.optionsCursor = 4;
    frameWith(kit::BtnCross);  // the next frame would open the mode
    EXPECT_EQ(screens.screenState, ScreenStarting);
    EXPECT_EQ(screens.menuPage, 0);
    EXPECT_EQ(screens.optionsCursor, 0);
    EXPECT_EQ(screens.modeMenuCursor, 1);
}

TEST_F(MenusTest, CircleGoesBackAndCrossWithItStillStarts) {
    screens.menuPage = 1;
    screens.modeMenuCursor = 1;
    tap(kit::BtnCircle);
    EXPECT_EQ(screens.menuPage, 0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    EXPECT_EQ(screens.modeMenuCursor, 1);

    screens.menuPage = 1;
    // Either button alone would leave menuPage at 0, so it is the screen state that shows CROSS
    // won over CIRCLE.
    frameWith(kit::BtnCross | kit::BtnCircle);
    EXPECT_EQ(screens.screenState, ScreenStarting);
    EXPECT_EQ(screens.menuPage, 0);
}

TEST_F(MenusTest, ModeOneAndBackFindsTheMarkerOnModeOne) {
    screens.menuPage = 1;
    tap(kit::BtnDown);
    const long start = kit::frameCount();
    // heldPlan is indexed by frame number. CROSS is down for one frame only, so the following
    // frame brings up the clock screen with no button held.
    heldPlan[start] = kit::BtnCross;  // choose mode 1
    heldPlan[start + 1] = 0;
    runFrame(testSession);
    ASSERT_EQ(screens.screenState, ScreenStarting);
    runFrame(testSession);  // the clock screen comes up
    EXPECT_EQ(screens.screenState, ScreenClockChoice);
    tap(kit::BtnCircle);  // back to the game-mode menu
    EXPECT_EQ(screens.screenState, ScreenTitle);
    EXPECT_EQ(screens.menuPage, 1);
    frameWith(0);
    // Mode 1 is the second entry, and its marker stands at 70 + 30 * 1 = 100.
    EXPECT_TRUE(markerAt(30, 100));
}

// ---- The cursors of the game-mode menu and the options screen -------------------

struct CursorCase {
    const char* name;
    int page;
    int entries;
    int firstMarkerY;  // the ">" of entry k is at (30, firstMarkerY + 30 k)
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only GetParam; the fixture base already comes with MenusTest, and
// TestWithParam would bring in a second one.
class MenuCursorTest : public MenusTest, public ::testing::WithParamInterface<CursorCase> {};

// UP from the first entry goes round to the last, DOWN from it back to the
// first, and the marker goes with the cursor.
TEST_P(MenuCursorTest, WrapsAndMarks) {
    const CursorCase& c = GetParam();
    // A reference, so the checks after each tap read the live cursor. Page 1 selects the mode
    // cursor and any other page the options cursor.
    std::int16_t& cursor = c.page == 1 ? screens.modeMenuCursor : screens.optionsCursor;
    // With the six option entries from y 40 the last marker is at 40 + 30 * 5 = 190; with the two
    // modes from y 70 it is at 100.
    const int firstY = c.firstMarkerY, lastY = c.firstMarkerY + 30 * (c.entries - 1);
    screens.menuPage = static_cast<std::int16_t>(c.page);
    tap(kit::BtnUp);
    EXPECT_EQ(cursor, c.entries - 1);
    EXPECT_TRUE(markerAt(30, lastY));
    EXPECT_FALSE(markerAt(30, firstY));
    tap(kit::BtnDown);
    EXPECT_EQ(cursor, 0);
    EXPECT_TRUE(markerAt(30, firstY));
    EXPECT_FALSE(markerAt(30, lastY));
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuCursorTest,
                         ::testing::Values(CursorCase{"ModeMenu", 1, 2, 70}, CursorCase{"Options", 3, 6, 40}),
                         [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

// ---- Options screen ------------------------------------------------------------

struct SettingCase {
    const char* name;
    // Rows 0 to 3 are the seats' kinds, 4 is the player count and 5 the language.
    int row;
    int start;
    std::uint32_t button;
    int expected;
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class OptionsSettingTest : public MenusTest, public ::testing::WithParamInterface<SettingCase> {};

// Reads a seat row's kind but not its level, so a LEFT that only changes the computer's level
// leaves this value as it was. Rows past 4 all read the language.
std::int16_t settingOfRow(int row) {
    if (row < 4) return currentGame.seatKinds[row];
    if (row == 4) return currentGame.playerCount;
    return currentGame.language;
}

void setSettingOfRow(int row, int value) {
    if (row < 4) {
        currentGame.seatKinds[row] = static_cast<SeatKind>(value);
    } else if (row == 4) {
        currentGame.playerCount = static_cast<std::int16_t>(value);
    } else {
        currentGame.language = static_cast<std::int16_t>(value);
    }
}

TEST_P(OptionsSettingTest, ChangesWithinItsLimits) {
    const SettingCase& c = GetParam();
    screens.menuPage = 3;
    screens.optionsCursor = static_cast<std::int16_t>(c.row);
    // Written straight into the game, so a case can begin at a limit without tapping its way
    // there.
    setSettingOfRow(c.row, c.start);
    tap(c.button);
    EXPECT_EQ(settingOfRow(c.row), c.expected);
    // The other rows keep their start-up values.
    for (int row = 0; row < 5; ++row) {
        if (row == c.row) continue;
        // At start-up the count is 2, seat 1 has kind 0 and seats 0, 2 and 3 have kind 1. The loop
        // ends before row 5, so the language is not compared here.
        EXPECT_EQ(settingOfRow(row), row == 4 ? 2 : (row == 1 ? 0 : 1)) << row;
    }
}

constexpr std::uint32_t Left = kit::BtnLeft;
constexpr std::uint32_t Right = kit::BtnRight;

// Seat kinds stop at 0 and 1 and the count at 2 and 4, while the language wraps between 0 and 1.
// With both buttons down LEFT is taken: a count of 3 becomes 2, not 4 or 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, OptionsSettingTest,
    ::testing::Values(SettingCase{"KindStopsAtZero", 1, 0, Left, 0}, SettingCase{"KindDown", 0, 1, Left, 0},
                      SettingCase{"KindStopsAtOne", 2, 1, Right, 1}, SettingCase{"KindUp", 1, 0, Right, 1},
                      SettingCase{"CountStopsAtTwo", 4, 2, Left, 2}, SettingCase{"CountDown", 4, 3, Left, 2},
                      SettingCase{"CountUp", 4, 2, Right, 3}, SettingCase{"CountStopsAtFour", 4, 4, Right, 4},
                      SettingCase{"LanguageWrapsDown", 5, 0, Left, 1}, SettingCase{"LanguageDown", 5, 1, Left, 0},
                      SettingCase{"LanguageUp", 5, 0, Right, 1}, SettingCase{"LanguageWrapsUp", 5, 1, Right, 0},
                      SettingCase{"LeftWinsOverRight", 4, 3, Left | Right, 2}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(MenusTest, ASeatsRowRunsFromTheHardestComputerToAPerson) {
    // The second seat starts as the computer at the default level: one
    // RIGHT makes it a person's; from there LEFT goes back to the easiest
    // computer and on to the harder ones, stopping at the champion.
    struct Step {
        std::uint32_t button;
        SeatKind kind;
        PlayLevel level;
    };
    // The taps build on one another, so the order matters. The repeated person and champion rows
    // show that both ends stop, and the last RIGHT shows that the way back leads through Strong.
    const Step steps[] = {
        {Right, SeatPerson, DefaultPlayLevel},     {Right, SeatPerson, DefaultPlayLevel},
        {Left, SeatComputer, PlayLevel::Beginner}, {Left, SeatComputer, PlayLevel::Casual},
        {Left, SeatComputer, PlayLevel::Strong},   {Left, SeatComputer, PlayLevel::Champion},
        {Left, SeatComputer, PlayLevel::Champion}, {Right, SeatComputer, PlayLevel::Strong},
    };
    // The table of steps holds only from this starting point, so the test stops here if the
    // start-up values differ.
    ASSERT_EQ(currentGame.seatKinds[1], SeatComputer);
    ASSERT_EQ(currentGame.seatLevels[1], DefaultPlayLevel);
    screens.menuPage = 3;
    screens.optionsCursor = 1;
    int at = 0;
    for (const Step& step : steps) {
        tap(step.button);
        EXPECT_EQ(currentGame.seatKinds[1], step.kind) << "step " << at;
        // A level is compared only while the computer has the seat; the levels in the person rows
        // are never checked.
        if (step.kind == SeatComputer) {
            EXPECT_EQ(currentGame.seatLevels[1], step.level) << "step " << at;
        }
        ++at;
    }
    // The other seats are as they were.
    EXPECT_EQ(currentGame.seatKinds[0], SeatPerson);
    EXPECT_EQ(currentGame.seatLevels[0], DefaultPlayLevel);
}

TEST_F(MenusTest, HeldRightRepeatsUpToTheLimit) {
    screens.menuPage = 3;
    screens.optionsCursor = 4;
    // The button is down in all 40 frames. A single press would take the count from 2 to 3, so
    // reaching 4 needs the repeat, and staying there needs the limit.
    for (int frame = 0; frame < 40; ++frame) frameWith(kit::BtnRight);
    EXPECT_EQ(currentGame.playerCount, 4);
}

TEST_F(MenusTest, LeavingTheOptionsSavesAndLoadsTheNewLanguage) {
    ASSERT_EQ(menuStrings.at(0), "it 0 voce");
    screens.menuPage = 3;
    screens.optionsCursor = 5;
    tap(kit::BtnRight);
    EXPECT_EQ(currentGame.language, 1);
    EXPECT_EQ(menuStrings.at(0), "it 0 voce");  // takes effect on leaving
    // Leaving is what writes the language file and reloads the strings. The options cursor stays
    // on row 5, unlike on starting a mode, which sets it to 0.
    frameWith(kit::BtnCircle);
    EXPECT_EQ(screens.menuPage, 0);
    EXPECT_EQ(screens.optionsCursor, 5);
    EXPECT_EQ(readFile("sys/lang.cfg"), "1");
    EXPECT_EQ(menuStrings.at(0), "en 0 voce");
    EXPECT_EQ(letterSet, Tiles);
}

// The file is written on every exit from the options that these tests make, even with the language
// untouched, so it then holds the start-up value 0.
TEST_F(MenusTest, LeavingWithoutChangesStillWritesTheLanguage) {
    screens.menuPage = 3;
    tap(kit::BtnCircle);
    EXPECT_EQ(readFile("sys/lang.cfg"), "0");
    EXPECT_EQ(menuStrings.at(0), "it 0 voce");
}

TEST_F(MenusTest, OverlongMenuLinesAreCutNotOverrun) {
    screens.menuPage = 3;
    // Replaces two loaded strings in place with lines of 5000 characters. The picture is not
    // examined: the test passes once runMenus has returned from drawing the options page with
    // them.
    menuStrings.at(5) = std::string(5000, 'W');
    menuStrings.at(9) = std::string(5000, 'W');
    kit::clearScreen(Green);
    runMenus(testSession, 0);
    SUCCEED();
}

}  // namespace
