// The buttons of the game screen, run through whole frames on the headless
// kit: which mode acts, which button wins, the cursor and view rules, the
// rack modes, the joker letters and the pause overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/game_screen_fixture.h"

using namespace game_screen_testing;

namespace {

// Runs whole frames of the game screen with chosen buttons held and compares the shared screens
// and currentGame state afterwards. The tables of cases go through one test body, which prepares
// the state, runs a single frame and checks it against an expected state whose defaults match the
// fixture's start. The later tests run several frames in a row, for key repeat, scrolling, modes
// that outlast a released button, passing the turn and committing a move. State has to be set
// before the frame that acts on it, and the tests count on the fixture to start from known values.
class TurnInput : public GameScreenFixture {};

constexpr std::uint32_t Up = kit::BtnUp, Down = kit::BtnDown, Left = kit::BtnLeft, Right = kit::BtnRight;
constexpr std::uint32_t Start = kit::BtnStart, Cross = kit::BtnCross, Circle = kit::BtnCircle;
constexpr std::uint32_t Square = kit::BtnSquare, Triangle = kit::BtnTriangle, Select = kit::BtnSelect;
constexpr std::uint32_t R = kit::BtnR, L = kit::BtnL;

// What one frame of buttons should leave behind.
struct Expect {
    // The defaults repeat the state the fixture sets up, so a case names only the fields that end
    // up different. If the fixture's starting values change, these must change with them.
    std::int16_t cursorCol = 0, cursorRow = 0, viewCol = 0, viewRow = 0;
    std::int16_t paused = 0, screenState = ScreenGame;
    std::int16_t rackMode = RackBrowse, rackCursor = 0, swapFrom = 0, jokerCursor = 0;
    // A seat starts with lastTile 1, not 0, so a case that sets it to 0 still shows a change.
    std::int16_t lastTile = 1, direction = DirUp;
    std::string rack = "ABCDEFGH";
    std::string jokers = "AA";
};

// One row of a table: the preparation, the buttons for one frame, and the state expected after it.
// The name becomes part of the test's name.
struct ButtonCase {
    const char* name;
    std::function<void()> setUp;  // from the fixture's state: seat 0 to move, all at 0
    std::uint32_t held;
    Expect expect;
};

// Starts from the defaults and lets the caller change only what matters, so the fields left alone
// are still checked for staying put.
Expect with(std::function<void(Expect&)> change) {
    Expect e;
    change(e);
    return e;
}

class OneFrame : public TurnInput, public ::testing::WithParamInterface<ButtonCase> {};

// Every field is compared in every case, so a button that acts in the wrong mode shows up even
// when the case is about something else. No case may pass the turn, because the turn count is
// expected to stay 0 and seat 0 is the one inspected.
TEST_P(OneFrame, LeavesTheStateAsListed) {
    const ButtonCase& c = GetParam();
    // Cases that start from the plain fixture state carry nullptr here, and calling an empty
    // std::function would throw.
    if (c.setUp) c.setUp();
    runFrameHolding(c.held);
    const Expect& e = c.expect;
    const Player& p = currentGame.seats[0];
    EXPECT_EQ(screens.cursorCol, e.cursorCol);
    EXPECT_EQ(screens.cursorRow, e.cursorRow);
    EXPECT_EQ(screens.viewCol, e.viewCol);
    EXPECT_EQ(screens.viewRow, e.viewRow);
    EXPECT_EQ(screens.paused, e.paused);
    EXPECT_EQ(screens.screenState, e.screenState);
    EXPECT_EQ(screens.rackMode, e.rackMode);
    EXPECT_EQ(screens.rackCursor, e.rackCursor);
    EXPECT_EQ(screens.swapFrom, e.swapFrom);
    EXPECT_EQ(screens.jokerCursor, e.jokerCursor);
    EXPECT_EQ(p.lastTile, e.lastTile);
    EXPECT_EQ(p.direction, e.direction);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.rack)), e.rack);
    // The rack is read as a C string just above, so the byte after its last tile must stay zero. A
    // swap that wrote past the end would show here.
    EXPECT_EQ(p.rack[RackSize], 0);
    // The length is given because these are two plain letters, read without relying on a
    // terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.jokerLetters), 2), e.jokers);
    EXPECT_EQ(currentGame.turnCount, 0);
    // The other seats are never touched.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(currentGame.seats[1].rack)), "IJKLMNOP");
    EXPECT_EQ(currentGame.seats[1].lastTile, 1);
}

// The view values are offsets added to the cursor to get its place on the screen, which is why
// they are zero or negative. Row 16 with view row -8 is screen row 8.
void at(std::int16_t col, std::int16_t row, std::int16_t vCol, std::int16_t vRow) {
    screens.cursorCol = col;
    screens.cursorRow = row;
    screens.viewCol = vCol;
    screens.viewRow = vRow;
}

Expect cursorAt(std::int16_t col, std::int16_t row, std::int16_t vCol, std::int16_t vRow) {
    return with([=](Expect& e) {
        e.cursorCol = col;
        e.cursorRow = row;
        e.viewCol = vCol;
        e.viewRow = vRow;
    });
}

// The first cases fix the order Down, Up, Right, Left, Start, Cross: each holds the expected
// winner with buttons of lower rank, and only the winner may act. The rest cover the edges and
// scrolling. Nine rows are in view, so Down from row 8 with view 0 gives row 9 with view -1, still
// screen row 8. The columns have just two views: stepping onto column 16 sets -1, and only
// stepping onto column 0 sets it back to 0.
const ButtonCase BoardCases[] = {
    {"DownWinsOverEverything", nullptr, Down | Up | Right | Left | Start | Cross, cursorAt(0, 1, 0, 0)},
    {"UpWinsOverRight", [] { at(5, 5, 0, 0); }, Up | Right | Left | Start, cursorAt(5, 4, 0, 0)},
    {"RightWinsOverLeft", [] { at(5, 5, 0, 0); }, Right | Left | Start, cursorAt(6, 5, 0, 0)},
    {"LeftWinsOverStart", [] { at(5, 5, 0, 0); }, Left | Start | Cross, cursorAt(4, 5, 0, 0)},
    {"StartPausesBeforeCross", nullptr, Start | Cross, with([](Expect& e) { e.paused = 1; })},
    {"UpStopsAtRowZero", nullptr, Up, cursorAt(0, 0, 0, 0)},
    {"LeftStopsAtColumnZero", nullptr, Left, cursorAt(0, 0, 0, 0)},
    {"DownStopsAtRowSixteen", [] { at(3, 16, 0, -8); }, Down, cursorAt(3, 16, 0, -8)},
    {"RightStopsAtColumnSixteen", [] { at(16, 3, -1, 0); }, Right, cursorAt(16, 3, -1, 0)},
    {"DownInsideTheViewDoesNotScroll", [] { at(0, 7, 0, 0); }, Down, cursorAt(0, 8, 0, 0)},
    {"DownPastTheViewScrollsOneRow", [] { at(0, 8, 0, 0); }, Down, cursorAt(0, 9, 0, -1)},
    {"UpPastTheViewScrollsOneRow", [] { at(0, 8, 0, -8); }, Up, cursorAt(0, 7, 0, -7)},
    {"UpInsideTheViewDoesNotScroll", [] { at(0, 9, 0, -8); }, Up, cursorAt(0, 8, 0, -8)},
    {"RightToFifteenKeepsTheColumns", [] { at(14, 0, 0, 0); }, Right, cursorAt(15, 0, 0, 0)},
    {"RightOntoSixteenShiftsTheColumns", [] { at(15, 0, 0, 0); }, Right, cursorAt(16, 0, -1, 0)},
    {"LeftFromSixteenKeepsTheShift", [] { at(16, 0, -1, 0); }, Left, cursorAt(15, 0, -1, 0)},
    {"LeftOntoZeroShiftsBack", [] { at(1, 0, -1, 0); }, Left, cursorAt(0, 0, 0, 0)},
    {"SelectDoesNothing", [] { at(4, 4, 0, 0); }, Select | Square | Triangle | Circle, cursorAt(4, 4, 0, 0)},
};

void rackAt(std::int16_t mode, std::int16_t cursor, std::int16_t from) {
    screens.rackMode = mode;
    screens.rackCursor = cursor;
    screens.swapFrom = from;
}

// The optional change runs last, after the three rack fields are set, so it can add a new rack,
// last tile or direction to the expectation.
Expect rack(std::int16_t mode, std::int16_t cursor, std::int16_t from, std::function<void(Expect&)> more = nullptr) {
    return with([=](Expect& e) {
        e.rackMode = mode;
        e.rackCursor = cursor;
        e.swapFrom = from;
        if (more) more(e);
    });
}

// R is held throughout, so the buttons work the rack instead of the board, even with L held too.
// The order while browsing is Cross, Square, Circle, then Left before Right. The cursor wraps over
// eight positions, from 0 to 7 and back. In the swap case positions 5 and 1 trade F and B, so
// ABCDEFGH becomes AFCDEBGH; swapFrom keeps its old value after the swap ends.
const ButtonCase RackCases[] = {
    {"CrossPicksUpBeforeSquare", [] { rackAt(RackBrowse, 3, 0); }, R | Cross | Square | Circle, rack(RackSwap, 3, 3)},
    {"SquareSetsTheLastTileBeforeCircle", [] { rackAt(RackBrowse, 3, 0); }, R | Square | Circle | Triangle,
     rack(RackBrowse, 3, 0, [](Expect& e) { e.lastTile = 3; })},
    {"SquareOnZeroLaysOneTile", [] { rackAt(RackBrowse, 0, 0); }, R | Square,
     rack(RackBrowse, 0, 0, [](Expect& e) { e.lastTile = 0; })},
    {"CircleOpensTheDirectionBeforeTriangle", [] { rackAt(RackBrowse, 3, 0); }, R | Circle | Triangle | Left,
     rack(RackDirection, 3, 0)},
    {"LeftBeforeRight", [] { rackAt(RackBrowse, 3, 0); }, R | Left | Right, rack(RackBrowse, 2, 0)},
    {"LeftWrapsToTheLastPosition", [] { rackAt(RackBrowse, 0, 0); }, R | Left, rack(RackBrowse, 7, 0)},
    {"RightWrapsToTheFirstPosition", [] { rackAt(RackBrowse, 7, 0); }, R | Right, rack(RackBrowse, 0, 0)},
    {"StartDoesNothingInThePanel", [] { rackAt(RackBrowse, 3, 0); }, R | Start | Up | Down, rack(RackBrowse, 3, 0)},
    {"RAndLTogetherWorkTheRack", [] { rackAt(RackBrowse, 3, 0); }, R | L | Right, rack(RackBrowse, 4, 0)},
    {"SwapExchangesTheTwoTiles", [] { rackAt(RackSwap, 5, 1); }, R | Cross | Left,
     rack(RackBrowse, 5, 1, [](Expect& e) { e.rack = "AFCDEBGH"; })},
    {"SwapWithItselfEndsTheSwap", [] { rackAt(RackSwap, 2, 2); }, R | Cross, rack(RackBrowse, 2, 2)},
    {"SwapMovesLeftWithWrap", [] { rackAt(RackSwap, 0, 4); }, R | Left | Right, rack(RackSwap, 7, 4)},
    {"SwapMovesRightWithWrap", [] { rackAt(RackSwap, 7, 4); }, R | Right, rack(RackSwap, 0, 4)},
    {"SquareAndTriangleDoNothingInASwap", [] { rackAt(RackSwap, 3, 4); }, R | Square | Triangle | Circle,
     rack(RackSwap, 3, 4)},
    {"DirectionUpBeforeDown",
     [] {
         rackAt(RackDirection, 3, 0);
         // DirUp is what a seat starts with, so the case begins at DirRight; otherwise it would
         // pass even if Up did nothing.
         currentGame.seats[0].direction = DirRight;
     },
     R | Up | Down | Circle, rack(RackDirection, 3, 0, [](Expect& e) { e.direction = DirUp; })},
    {"DirectionDownBeforeLeft", [] { rackAt(RackDirection, 3, 0); }, R | Down | Left | Right,
     rack(RackDirection, 3, 0, [](Expect& e) { e.direction = DirDown; })},
    {"DirectionLeftBeforeRight", [] { rackAt(RackDirection, 3, 0); }, R | Left | Right,
     rack(RackDirection, 3, 0, [](Expect& e) { e.direction = DirLeft; })},
    {"DirectionRightBeforeCircle", [] { rackAt(RackDirection, 3, 0); }, R | Right | Circle,
     rack(RackDirection, 3, 0, [](Expect& e) { e.direction = DirRight; })},
    {"CircleLeavesTheDirection",
     [] {
         rackAt(RackDirection, 3, 0);
         // A direction other than the default shows that leaving the mode keeps the choice.
         currentGame.seats[0].direction = DirLeft;
     },
     R | Circle, rack(RackBrowse, 3, 0, [](Expect& e) { e.direction = DirLeft; })},
    {"CrossDoesNothingInTheDirection", [] { rackAt(RackDirection, 3, 0); }, R | Cross | Square,
     rack(RackDirection, 3, 0)},
    {"AnEmptyRackKeepsTheCursorOnZeroRight",
     [] {
         rackAt(RackBrowse, 0, 0);
         currentGame.seats[0] = freshPlayer();
         // Only the letters are put back, so that the rack comparison holds; the other fields stay
         // as freshPlayer() left them. The cursor limit therefore cannot come from the letters:
         // with the fixture's rack, Left from 0 goes to 7, but here it stays on 0.
         std::memcpy(currentGame.seats[0].rack, "ABCDEFGH", 8);
     },
     R | Right, rack(RackBrowse, 0, 0)},
    {"AnEmptyRackKeepsTheCursorOnZeroLeft",
     [] {
         rackAt(RackBrowse, 0, 0);
         currentGame.seats[0] = freshPlayer();
         std::memcpy(currentGame.seats[0].rack, "ABCDEFGH", 8);
     },
     R | Left, rack(RackBrowse, 0, 0)},
};

// The text must hold at least two characters, one for each joker.
void jokerAt(std::int16_t cursor, const char* letters) {
    screens.jokerCursor = cursor;
    currentGame.seats[0].jokerLetters[0] = static_cast<std::uint8_t>(letters[0]);
    currentGame.seats[0].jokerLetters[1] = static_cast<std::uint8_t>(letters[1]);
}

Expect joker(std::int16_t cursor, const char* letters) {
    return with([=](Expect& e) {
        e.jokerCursor = cursor;
        e.jokers = letters;
    });
}

// L is held throughout, and the order is Up, Down, Left, Right. With two jokers, Up and Down both
// wrap, so from 0 either one leads to 1. If both acted in one frame the cursor would return to 0,
// which the first case would catch. Left and Right step the chosen letter around the alphabet and
// leave the other alone: AM becomes ZM on the first joker and AL on the second.
const ButtonCase JokerCases[] = {
    {"UpWrapsToTheSecond", [] { jokerAt(0, "AA"); }, L | Up | Down | Left, joker(1, "AA")},
    {"UpFromTheSecond", [] { jokerAt(1, "AA"); }, L | Up, joker(0, "AA")},
    {"DownWrapsToTheFirst", [] { jokerAt(1, "AA"); }, L | Down | Left, joker(0, "AA")},
    {"DownFromTheFirst", [] { jokerAt(0, "AA"); }, L | Down, joker(1, "AA")},
    {"LeftWrapsFromAToZ", [] { jokerAt(0, "AM"); }, L | Left | Right, joker(0, "ZM")},
    {"LeftOnTheSecond", [] { jokerAt(1, "AM"); }, L | Left, joker(1, "AL")},
    {"RightWrapsFromZToA", [] { jokerAt(1, "QZ"); }, L | Right, joker(1, "QA")},
    {"RightOnTheFirst", [] { jokerAt(0, "QZ"); }, L | Right, joker(0, "RZ")},
    {"OtherButtonsDoNothing", [] { jokerAt(0, "QZ"); }, L | Cross | Circle | Square | Triangle | Start, joker(0, "QZ")},
};

// While paused only Start and Circle act, and Start wins. Circle asks for ScreenReset and clears
// the pause as well, since its expected state keeps paused at 0.
const ButtonCase PauseCases[] = {
    {"StartResumesBeforeCircle", [] { screens.paused = 1; }, Start | Circle, Expect{}},
    {"CircleLeavesForTheTitle", [] { screens.paused = 1; }, Circle | Cross,
     with([](Expect& e) { e.screenState = ScreenReset; })},
    {"PanelsDoNotWork",
     [] {
         screens.paused = 1;
         rackAt(RackBrowse, 3, 0);
     },
     R | Right | Square, with([](Expect& e) {
         e.paused = 1;
         // The 3 comes from the preparation, so it proves that Right did not move the cursor on to
         // 4.
         e.rackCursor = 3;
     })},
    {"TheBoardDoesNotWork", [] { screens.paused = 1; }, Down | Right | Cross, with([](Expect& e) { e.paused = 1; })},
    {"JokersDoNotWork", [] { screens.paused = 1; }, L | Right | Down, with([](Expect& e) { e.paused = 1; })},
};

// GoogleTest appends this to the test's name, so case names must be unique within a table and made
// of letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Board, OneFrame, ::testing::ValuesIn(BoardCases), caseName);
INSTANTIATE_TEST_SUITE_P(Rack, OneFrame, ::testing::ValuesIn(RackCases), caseName);
INSTANTIATE_TEST_SUITE_P(Joker, OneFrame, ::testing::ValuesIn(JokerCases), caseName);
INSTANTIATE_TEST_SUITE_P(Pause, OneFrame, ::testing::ValuesIn(PauseCases), caseName);

// ---- Over several frames ------------------------------------------------------

TEST_F(TurnInput, HeldRightRepeatsAfterTwelveFramesThenEverySix) {
    holdFrom(0, Right);
    std::vector<long> moves;
    for (long frame = 0; frame < 40; ++frame) {
        const std::int16_t before = screens.cursorCol;
        runFrame();
        if (screens.cursorCol != before) moves.push_back(frame);
    }
    // The press itself moves at frame 0, the first repeat comes 12 frames later and the others 6
    // apart. The next would be frame 42, beyond the 40 frames run, which leaves six moves and
    // column 6.
    EXPECT_EQ(moves, (std::vector<long>{0, 12, 18, 24, 30, 36}));
    EXPECT_EQ(screens.cursorCol, 6);
}

TEST_F(TurnInput, HeldRightStopsAtColumnSixteen) {
    screens.cursorCol = 13;
    holdFrom(0, Right);
    // Three moves, at frames 0, 12 and 18, reach column 16 from 13. The remaining frames keep
    // repeating against the edge.
    for (long frame = 0; frame < 60; ++frame) runFrame();
    EXPECT_EQ(screens.cursorCol, 16);
    EXPECT_EQ(screens.viewCol, -1);
}

TEST_F(TurnInput, TheViewFollowsTheCursorAcrossTheWholeBoard) {
    // The empty frame releases the button, so each tap counts as a new press instead of running
    // into the repeat delay.
    auto tap = [this](std::uint32_t held) {
        runFrameHolding(held);
        runFrameHolding(0);
    };
    // Twenty taps are more than the 16 steps across the board, so the last four also test the
    // edge.
    for (int step = 0; step < 20; ++step) {
        tap(Down);
        // Cursor plus view is the row on the screen, which must stay within 0 to 8 after every
        // step.
        EXPECT_GE(screens.cursorRow + screens.viewRow, 0);
        EXPECT_LE(screens.cursorRow + screens.viewRow, 8);
    }
    EXPECT_EQ(screens.cursorRow, 16);
    EXPECT_EQ(screens.viewRow, -8);
    for (int step = 0; step < 20; ++step) {
        tap(Up);
        EXPECT_GE(screens.cursorRow + screens.viewRow, 0);
        EXPECT_LE(screens.cursorRow + screens.viewRow, 8);
    }
    EXPECT_EQ(screens.cursorRow, 0);
    EXPECT_EQ(screens.viewRow, 0);

    for (int step = 0; step < 20; ++step) tap(Right);
    EXPECT_EQ(screens.cursorCol, 16);
    EXPECT_EQ(screens.viewCol, -1);
    // Fifteen steps go from column 16 to 1 without undoing the shift; the next tap, onto column 0,
    // does.
    for (int step = 0; step < 15; ++step) {
        tap(Left);
        EXPECT_EQ(screens.viewCol, -1);
    }
    EXPECT_EQ(screens.cursorCol, 1);
    tap(Left);
    EXPECT_EQ(screens.cursorCol, 0);
    EXPECT_EQ(screens.viewCol, 0);
}

TEST_F(TurnInput, TheDirectionModeWaitsWhileRIsReleased) {
    runFrameHolding(R | Circle);
    ASSERT_EQ(screens.rackMode, RackDirection);
    runFrameHolding(R | Left);
    EXPECT_EQ(currentGame.seats[0].direction, DirLeft);
    runFrameHolding(R | Down);
    EXPECT_EQ(currentGame.seats[0].direction, DirDown);
    EXPECT_EQ(screens.rackMode, RackDirection);
    // R released: the pad moves the board cursor again.
    runFrameHolding(0);
    runFrameHolding(Down);
    EXPECT_EQ(screens.cursorRow, 1);
    EXPECT_EQ(currentGame.seats[0].direction, DirDown);
    // R held again: back in the direction mode.
    runFrameHolding(R | Right);
    EXPECT_EQ(currentGame.seats[0].direction, DirRight);
    EXPECT_EQ(screens.rackMode, RackDirection);
    // Right went to the direction and not to the board, whose column never moved.
    EXPECT_EQ(screens.cursorCol, 0);
}

TEST_F(TurnInput, TheRackOfTheSeatToMoveIsWorked) {
    // The seat follows from the turn count: 3 modulo 2 seats is 1. The frame works out currentSeat
    // itself.
    currentGame.turnCount = 3;  // seat 1 of 2
    screens.rackCursor = 4;
    runFrameHolding(R | Square);
    EXPECT_EQ(currentGame.currentSeat, 1);
    EXPECT_EQ(currentGame.seats[1].lastTile, 4);
    EXPECT_EQ(currentGame.seats[0].lastTile, 1);
    runFrameHolding(R | Cross);
    runFrameHolding(R | Right);
    // The first Cross picks up position 4, Right moves to 5 and this Cross swaps them, so M and N
    // trade places in IJKLMNOP.
    runFrameHolding(R | Cross);  // positions 4 and 5
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(currentGame.seats[1].rack)), "IJKLNMOP");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(currentGame.seats[0].rack)), "ABCDEFGH");
    runFrameHolding(L | Right);
    EXPECT_EQ(currentGame.seats[1].jokerLetters[0], 'B');
    EXPECT_EQ(currentGame.seats[0].jokerLetters[0], 'A');
}

// Takes its text by value, so the caller's string keeps its order.
std::string sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

TEST_F(TurnInput, TrianglePassesTheTurnWithANewRack) {
    letterSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string inBag = "ZYXWVUTSRQPONMLKJIZYXWVU";
    std::copy(inBag.begin(), inBag.end(), currentGame.bag.tiles);
    currentGame.bag.count = static_cast<std::int16_t>(inBag.size());
    // The 24 tiles in the bag and the 8 on the rack are sorted together, so the comparison
    // afterwards ignores which tiles were drawn and only notices lost or doubled ones.
    const std::string before = sorted(inBag + "ABCDEFGH");

    runFrameHolding(R | Triangle | Left);
    EXPECT_EQ(currentGame.turnCount, 1);
    // Eight tiles go back and eight are drawn, so the bag ends at the size it had.
    EXPECT_EQ(currentGame.bag.count, static_cast<std::int16_t>(inBag.size()));
    EXPECT_EQ(currentGame.seats[0].rackCount, 8);
    EXPECT_EQ(currentGame.seats[0].rack[RackSize], 0);
    // Left from 0 would have wrapped the cursor to 7.
    EXPECT_EQ(screens.rackCursor, 0);  // triangle acted, left did not
    std::string after(reinterpret_cast<const char*>(currentGame.seats[0].rack));
    after += std::string(currentGame.bag.tiles, currentGame.bag.tiles + currentGame.bag.count);
    EXPECT_EQ(sorted(after), before);

    // The panel, still up, is the next seat's on the next frame.
    holdFrom(kit::frameCount(), R);
    runFrame();
    EXPECT_EQ(currentGame.currentSeat, 1);
}

TEST_F(TurnInput, CrossCommitsTheMoveOfTheSeatToMove) {
    currentGame.turnCount = 1;  // seat 1 of 2
    // The two racks share no letters, so the printed trace tells whose tiles were laid. Copying
    // eight bytes leaves the closing zero in place.
    std::memcpy(currentGame.seats[0].rack, "XYXYXYXY", 8);
    std::memcpy(currentGame.seats[1].rack, "QZQZQZQZ", 8);
    currentGame.seats[1].direction = DirRight;
    screens.cursorCol = 7;
    screens.cursorRow = 8;
    ::testing::internal::CaptureStdout();
    runFrameHolding(Cross);
    const std::string trace = ::testing::internal::GetCapturedStdout();
    // The move is laid from seat 1's rack, whatever the rules then decide.
    EXPECT_NE(trace.find("QZ"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("XY"), std::string::npos) << trace;
}

TEST_F(TurnInput, CrossInThePanelsCommitsNothing) {
    screens.cursorCol = 7;
    screens.cursorRow = 8;
    currentGame.seats[0].direction = DirRight;
    ::testing::internal::CaptureStdout();
    runFrameHolding(L | Cross);
    // Circle opens the direction mode, so that the Cross on the next frame is tried there and not
    // while browsing, where it would pick up a tile.
    runFrameHolding(R | Circle);
    runFrameHolding(R | Cross);  // in the direction mode
    screens.paused = 1;
    runFrameHolding(Cross);
    // A commit prints a trace, as the test above relies on, so empty output means that no move was
    // tried.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(TurnInput, StartPausesAndStartResumesIntoThePanelHeld) {
    runFrameHolding(Start);
    EXPECT_EQ(screens.paused, 1);
    // Start is let go for a frame, so that the next one is a new press.
    runFrameHolding(0);
    runFrameHolding(R | Start);
    EXPECT_EQ(screens.paused, 0);
    // The panel is up on the frame after the resume.
    holdFrom(kit::frameCount(), R);
    runFrame();
    // The panel is checked in the drawn picture: this pixel must show the panel's colour laid over
    // the table's.
    EXPECT_TRUE(near(pixel(2, 2), over(TableColour, RackPanelColour)));
}

}  // namespace
