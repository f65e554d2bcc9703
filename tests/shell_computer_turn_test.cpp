// The computer's turn through the real frame loop on a headless kit: the
// presses it makes set up the chosen move with the game screen's own
// handlers and commit it; START pauses it; leaving mid-turn leaves nothing
// half-done; a move the rules refuse gives one line on standard error and
// an exchange. The choice is fixed by the test here (the search has its
// own tests), so each case knows the move it must see.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "lang/tile_bag.h"
#include "opponent/computer_seat.h"
#include "opponent/computer_turn.h"
#include "opponent/move_text.h"
#include "opponent/turn_pacing.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;

namespace {

using testing_support::CapturedStream;
using testing_support::countOf;

PlannedMove chosenMove;
bool chooseExchange = false;

OpponentChoice fixedChoice(const OpponentPosition&) {
    OpponentChoice choice;
    choice.exchange = chooseExchange;
    choice.move = chosenMove;
    return choice;
}

PlannedMove move(int row, int col, std::int16_t direction, const char* tiles, int score, char joker0 = 'A',
                 char joker1 = 'A') {
    PlannedMove planned;
    planned.row = static_cast<std::int16_t>(row);
    planned.col = static_cast<std::int16_t>(col);
    planned.direction = direction;
    planned.tileCount = static_cast<std::int16_t>(std::strlen(tiles));
    std::memcpy(planned.tiles, tiles, std::strlen(tiles));
    planned.jokerLetters[0] = static_cast<std::uint8_t>(joker0);
    planned.jokerLetters[1] = static_cast<std::uint8_t>(joker1);
    planned.score = score;
    return planned;
}

class ComputerTurnTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        playComputerSeats();
        testSession.computer.chooser = fixedChoice;
        chooseExchange = false;
    }
    void TearDown() override {
        testSession.computer.pace = TurnPace::Normal;
        testSession.computer.chooser = nullptr;
        dropComputerTurn(testSession.computer, currentGame, screens);
        HeadlessGameTest::TearDown();
    }

    // A game of two, the computer in seat 1 opening, its rack as given.
    void startGame(const char* rack, SeatKind firstKind = SeatComputer) {
        currentGame.seatKinds[0] = firstKind;
        currentGame.seatKinds[1] = SeatPerson;
        currentGame.playerCount = 2;
        currentGame.turnCount = 0;
        screens.screenState = ScreenStarting;
        {
            testing_support::QuietStdout quiet;
            frameWith(0);
        }
        ASSERT_EQ(screens.screenState, ScreenGame);
        std::memcpy(currentGame.seats[0].rack, rack, RackSize);
    }

    // Frames with `held` real buttons until turnCount moves on; -1 if it
    // does not within the limit.
    long framesUntilTurnPasses(std::uint32_t held = 0, long limit = 1500) {
        testing_support::QuietStdout quiet;
        return framesUntilTurnPassesTraced(held, limit);
    }
    long framesUntilTurnPassesTraced(std::uint32_t held = 0, long limit = 1500) {
        const std::int16_t before = currentGame.turnCount;
        for (long frame = 1; frame <= limit; ++frame) {
            frameWith(held);
            if (currentGame.turnCount != before) return frame;
        }
        return -1;
    }

    void quietFrame(std::uint32_t held) {
        testing_support::QuietStdout quiet;
        frameWith(held);
    }

    std::string boardRow(int row, int col, int length, std::int16_t direction) {
        std::string letters;
        const Step step = DirectionSteps[direction];
        for (int k = 0; k < length; ++k)
            letters += static_cast<char>(currentGame.board.square[squareIndex(row + k * step.dy, col + k * step.dx)]);
        return letters;
    }
};

struct MoveCase {
    const char* name;
    const char* rack;
    PlannedMove move;
    const char* onBoard;  // what the board then reads along the move
    std::int16_t rackModeBefore, swapFromBefore, rackCursorBefore, directionBefore, jokerCursorBefore;
    const char* jokerLettersBefore;
    int cursorRowBefore, cursorColBefore;
};

// Words of the shell folder's Italian list: AB, CASA, PROBLEMI. The centre
// square is a letter premium of 2, every other square 1. The rack is set
// by the test, so a tile may be one the letter set lacks.
const MoveCase MoveCases[] = {
    {"tiles already in place", "ABCDEFGH", move(8, 7, DirRight, "AB", 1 + 4 * 2), "AB", RackBrowse, 0, 0, DirRight, 0,
     "AA", 8, 7},
    {"tiles gathered from the end of the rack", "DEFGHIBA", move(8, 8, DirRight, "AB", 1 * 2 + 4), "AB", RackBrowse, 0,
     3, DirUp, 0, "AA", 0, 0},
    {"a tile left picked up by the last turn", "CDAEFBGH", move(7, 8, DirDown, "AB", 1 + 4 * 2), "AB", RackSwap, 5, 2,
     DirUp, 0, "AA", 16, 16},
    {"the direction panel left open", "ASCAEFGH", move(8, 5, DirRight, "CASA", 1 + 1 + 1 + 1 * 2), "CASA",
     RackDirection, 0, 7, DirLeft, 1, "AA", 3, 12},
    {"both jokers with letters of their own", "CDEF01GH", move(8, 8, DirRight, "01", 0, 'B', 'A'), "BA", RackBrowse, 0,
     0, DirUp, 1, "ZM", 12, 0},
};

class ComputerMoveTest : public ComputerTurnTest {
protected:
    // The game, the screens and the choice of the case, before the turn.
    void startCase(const MoveCase& c) {
        dropComputerTurn(testSession.computer, currentGame, screens);
        startGame(c.rack);
        chosenMove = c.move;
        screens.rackMode = c.rackModeBefore;
        screens.swapFrom = c.swapFromBefore;
        screens.rackCursor = c.rackCursorBefore;
        screens.jokerCursor = c.jokerCursorBefore;
        currentGame.seats[0].direction = c.directionBefore;
        currentGame.seats[0].jokerLetters[0] = static_cast<std::uint8_t>(c.jokerLettersBefore[0]);
        currentGame.seats[0].jokerLetters[1] = static_cast<std::uint8_t>(c.jokerLettersBefore[1]);
        screens.cursorRow = static_cast<std::int16_t>(c.cursorRowBefore);
        screens.cursorCol = static_cast<std::int16_t>(c.cursorColBefore);
        screens.viewRow = static_cast<std::int16_t>(std::min(0, 8 - c.cursorRowBefore));
        screens.viewCol = static_cast<std::int16_t>(c.cursorColBefore == 16 ? -1 : 0);
    }
};

TEST_F(ComputerMoveTest, ThePressesSetUpTheChosenMoveAndTheRulesAcceptIt) {
    for (const MoveCase& c : MoveCases) {
        SCOPED_TRACE(c.name);
        startCase(c);

        CapturedStream out(STDOUT_FILENO);
        CapturedStream err(STDERR_FILENO);
        const long frames = framesUntilTurnPassesTraced();
        const std::string trace = out.text();
        EXPECT_EQ(err.text(), "");
        ASSERT_GT(frames, 0);
        // About two to three seconds at sixty frames a second.
        EXPECT_GE(frames, 100);
        EXPECT_LE(frames, 260);
        EXPECT_EQ(currentGame.turnCount, 1);
        EXPECT_EQ(boardRow(c.move.row, c.move.col, c.move.tileCount, c.move.direction), c.onBoard);
        EXPECT_EQ(currentGame.seats[0].score, c.move.score);
        EXPECT_EQ(countOf(trace, "..::|| "), c.move.tileCount);
        EXPECT_EQ(screens.rackMode, RackBrowse);
        // The view followed the cursor: it is on screen.
        EXPECT_TRUE(screens.cursorCol + screens.viewCol >= 0 && screens.cursorCol + screens.viewCol <= 15);
        EXPECT_TRUE(screens.cursorRow + screens.viewRow >= 0 && screens.cursorRow + screens.viewRow <= 8);
    }
}

struct PaceLimits {
    TurnPace pace;
    long least, most;  // frames from the turn's first to its commit
};
// Normal: about two to three seconds; quick: under a second; instant: the
// first frame, as the search of these choices takes none.
const PaceLimits Paces[] = {
    {TurnPace::Normal, 100, 260}, {TurnPace::Quick, QuickThinkFrames + QuickShowFrames, 59}, {TurnPace::Instant, 1, 1}};

// The quicker paces lay the move the presses lay and leave the game and the
// screens (rack order, last tile, direction, joker letters, every cursor,
// mode and the view) as the normal pace leaves them, within their frames.
TEST_F(ComputerMoveTest, EveryPaceLaysTheSameMoveAndLeavesAllAsTheNormalPaceDoes) {
    for (const MoveCase& c : MoveCases) {
        Game normalGame;
        Screens normalScreens;
        Game start;
        for (const PaceLimits& limits : Paces) {
            SCOPED_TRACE(std::string(c.name) + ", pace " + std::to_string(static_cast<int>(limits.pace)));
            testSession.computer.pace = limits.pace;
            startCase(c);
            // The same deal each time, so the same tiles are drawn after the move.
            if (limits.pace == TurnPace::Normal)
                start = currentGame;
            else
                currentGame = start;
            CapturedStream err(STDERR_FILENO);
            const long frames = framesUntilTurnPasses();
            EXPECT_EQ(err.text(), "");
            EXPECT_GE(frames, limits.least);
            EXPECT_LE(frames, limits.most);
            ASSERT_EQ(boardRow(c.move.row, c.move.col, c.move.tileCount, c.move.direction), c.onBoard);
            if (limits.pace == TurnPace::Normal) {
                normalGame = currentGame;
                normalScreens = screens;
                continue;
            }
            Game game = currentGame;
            game.playClock = normalGame.playClock;  // the time it took is all that differs
            EXPECT_TRUE(game == normalGame);
            EXPECT_TRUE(screens == normalScreens);
        }
    }
}

// With the real search at every level, the move chosen is the same at
// every pace: the pace changes only the frames it is shown in.
TEST_F(ComputerTurnTest, TheChosenMoveDoesNotDependOnThePace) {
    testSession.computer.chooser = nullptr;
    for (int level = 0; level < PlayLevelCount; ++level) {
        OpponentChoice normal;
        Game start;
        for (const PaceLimits& limits : Paces) {
            SCOPED_TRACE("level " + std::to_string(level) + ", pace " + std::to_string(static_cast<int>(limits.pace)));
            testSession.computer.pace = limits.pace;
            dropComputerTurn(testSession.computer, currentGame, screens);
            startGame("CASAPROB");
            currentGame.seatLevels[0] = static_cast<PlayLevel>(level);
            if (limits.pace == TurnPace::Normal)
                start = currentGame;
            else
                currentGame = start;
            const long frames = framesUntilTurnPasses();
            ASSERT_GT(frames, 0);
            const OpponentChoice& choice = testSession.computer.choice;
            ASSERT_FALSE(choice.exchange);
            if (limits.pace == TurnPace::Normal) {
                normal = choice;
                continue;
            }
            EXPECT_LE(frames, limits.most);
            EXPECT_EQ(describeMove(choice.move), describeMove(normal.move));
            EXPECT_EQ(choice.move.equity, normal.move.equity);
        }
    }
}

}  // namespace

namespace {

// A move the rules refuse, and one whose tiles are not on the rack: one
// line on standard error naming the move, then the rack is exchanged.
TEST_F(ComputerTurnTest, AMoveThatCannotBeMadeWritesOneLineAndExchanges) {
    struct FaultCase {
        const char* name;
        PlannedMove move;
        const char* line;
    };
    const FaultCase cases[] = {
        {"refused by the rules", move(8, 8, DirRight, "CB", 5),
         "was refused by the rules (row 8, column 8, right, tiles CB, 5 points)"},
        {"tiles not on the rack", move(8, 8, DirRight, "ZZ", 0),
         "could not be set up with the buttons (row 8, column 8, right, tiles ZZ, 0 points)"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        dropComputerTurn(testSession.computer, currentGame, screens);
        startGame("ABCDEFGH");
        chosenMove = c.move;
        const Board boardBefore = currentGame.board;
        CapturedStream err(STDERR_FILENO);
        const long frames = framesUntilTurnPasses();
        const std::string message = err.text();
        ASSERT_GT(frames, 0);
        EXPECT_EQ(countOf(message, "\n"), 1) << message;
        EXPECT_NE(message.find("player 1 " + std::string(c.line) + "; it exchanges instead"), std::string::npos)
            << message;
        EXPECT_EQ(currentGame.turnCount, 1);
        EXPECT_EQ(std::memcmp(currentGame.board.square, boardBefore.square, sizeof currentGame.board.square), 0);
        EXPECT_EQ(currentGame.seats[0].score, 0);
        EXPECT_EQ(currentGame.seats[0].rackCount, RackSize);
        EXPECT_EQ(screens.rackMode, RackBrowse);
    }
}

TEST_F(ComputerTurnTest, AnExchangeShowsTheRackPanelThenPassesTheTurn) {
    // The frames the rack panel is up for, at each pace, and the turn's most.
    struct ExchangeLimits {
        TurnPace pace;
        long panelFrames, most;
    };
    const ExchangeLimits paces[] = {
        {TurnPace::Normal, ExchangeShowFrames, 400}, {TurnPace::Quick, QuickShowFrames, 59}, {TurnPace::Instant, 0, 1}};
    for (const ExchangeLimits& limits : paces) {
        SCOPED_TRACE("pace " + std::to_string(static_cast<int>(limits.pace)));
        testSession.computer.pace = limits.pace;
        dropComputerTurn(testSession.computer, currentGame, screens);
        startGame("ABCDEFGH");
        chooseExchange = true;
        screens.rackMode = RackSwap;
        screens.swapFrom = 3;
        const int bagBefore = currentGame.bag.count;
        long rackPanelFrames = 0, frames = 0;
        const std::int16_t before = currentGame.turnCount;
        for (; frames < 400 && currentGame.turnCount == before; ++frames) {
            quietFrame(0);
            // The status block (on the bare board picture, 0xff406080, when not
            // drawn) is up while the computer holds R.
            if (kit::canvasPixels()[40 * kit::ScreenWidth + 100] != 0xff406080 && currentGame.turnCount == before)
                ++rackPanelFrames;
        }
        EXPECT_EQ(currentGame.turnCount, before + 1);
        EXPECT_LE(frames, limits.most);
        EXPECT_EQ(currentGame.bag.count, bagBefore);
        EXPECT_EQ(currentGame.seats[0].rackCount, RackSize);
        EXPECT_GE(rackPanelFrames, limits.panelFrames);
        // The tile picked up by the last turn was put back, whatever the pace.
        EXPECT_EQ(screens.rackMode, RackBrowse);
        EXPECT_EQ(screens.rackCursor, 3);
    }
}

// The real buttons do nothing for the computer, L and R together included
// (they end the program only while paused); the turn plays the same.
TEST_F(ComputerTurnTest, RealButtonsOtherThanStartDoNothingForTheComputer) {
    const std::uint32_t everythingButStart = kit::BtnL | kit::BtnR | kit::BtnCross | kit::BtnCircle | kit::BtnSquare |
                                             kit::BtnTriangle | kit::BtnLeft | kit::BtnUp | kit::BtnSelect;
    long framesAlone = 0, framesPressed = 0;
    Board alone{};
    for (int run = 0; run < 2; ++run) {
        dropComputerTurn(testSession.computer, currentGame, screens);
        screens.cursorRow = screens.cursorCol = screens.viewRow = screens.viewCol = 0;
        screens.rackCursor = 0;
        startGame("DEFGHIBA");
        chosenMove = move(8, 8, DirRight, "AB", 6);
        if (run == 0) {
            framesAlone = framesUntilTurnPasses();
            alone = currentGame.board;
        } else {
            framesPressed = framesUntilTurnPasses(everythingButStart);
        }
    }
    ASSERT_GT(framesAlone, 0);
    EXPECT_EQ(framesPressed, framesAlone);
    EXPECT_EQ(std::memcmp(currentGame.board.square, alone.square, sizeof currentGame.board.square), 0);
    EXPECT_EQ(currentGame.seats[0].score, 6);
}

// START pauses the computer's turn like a person's; while paused nothing of
// the turn moves on, and after START again it goes on where it was.
TEST_F(ComputerTurnTest, StartPausesTheTurnAndItResumesWhereItWas) {
    startGame("DEFGHIBA");
    chosenMove = move(8, 8, DirRight, "AB", 6);
    for (int frame = 0; frame < ThinkFrames + RackLeadFrames + 3; ++frame) quietFrame(0);
    ASSERT_EQ(testSession.computer.phase, ComputerTurnPhase::Playing);
    const long stepped = testSession.computer.frames;
    quietFrame(kit::BtnStart);
    ASSERT_EQ(screens.paused, 1);
    Player during = currentGame.seats[0];
    for (int frame = 0; frame < 100; ++frame) quietFrame(frame % 2 ? static_cast<std::uint32_t>(kit::BtnR) : 0u);
    EXPECT_EQ(screens.paused, 1);
    EXPECT_EQ(testSession.computer.frames, stepped);
    EXPECT_EQ(std::memcmp(&during, &currentGame.seats[0], sizeof during), 0);
    quietFrame(kit::BtnStart);
    ASSERT_EQ(screens.paused, 0);
    const long rest = framesUntilTurnPasses();
    ASSERT_GT(rest, 0);
    EXPECT_EQ(boardRow(8, 8, 2, DirRight), "AB");
    EXPECT_EQ(currentGame.seats[0].score, 6);
}

// Leaving through the pause overlay with a tile picked up: the title, then
// a new game whose computer turn starts afresh in browse mode.
TEST_F(ComputerTurnTest, LeavingMidTurnLeavesNothingHalfDone) {
    startGame("DEFGHIBA");
    chosenMove = move(8, 8, DirRight, "AB", 6);
    for (int frame = 0; frame < 400 && screens.rackMode != RackSwap; ++frame) quietFrame(0);
    ASSERT_EQ(screens.rackMode, RackSwap);
    quietFrame(kit::BtnStart);
    quietFrame(0);
    quietFrame(kit::BtnCircle);
    ASSERT_EQ(screens.screenState, ScreenReset);
    quietFrame(0);
    ASSERT_EQ(screens.screenState, ScreenTitle);

    startGame("ABCDEFGH");
    EXPECT_EQ(screens.rackMode, RackBrowse);
    EXPECT_EQ(testSession.computer.phase, ComputerTurnPhase::Idle);
    chosenMove = move(8, 7, DirRight, "AB", 9);
    const long frames = framesUntilTurnPasses();
    ASSERT_GT(frames, 0);
    EXPECT_GE(frames, ThinkFrames);
    EXPECT_EQ(boardRow(8, 7, 2, DirRight), "AB");
    EXPECT_EQ(currentGame.seats[0].score, 9);
}

// Two computer seats: each plays its own turn, one after the other; a
// person's seat in between waits for the buttons.
TEST_F(ComputerTurnTest, ComputerSeatsPlayOneAfterAnotherAndAPersonWaits) {
    startGame("ABCDEFGH");
    currentGame.seatKinds[1] = SeatComputer;
    chooseExchange = true;
    ASSERT_GT(framesUntilTurnPasses(), 0);
    EXPECT_EQ(currentGame.currentSeat, 0);
    ASSERT_GT(framesUntilTurnPasses(), 0);
    EXPECT_EQ(currentGame.currentSeat, 1);
    EXPECT_EQ(currentGame.turnCount, 2);
    currentGame.seatKinds[0] = SeatPerson;
    EXPECT_EQ(framesUntilTurnPasses(0, 600), -1);
}

}  // namespace
