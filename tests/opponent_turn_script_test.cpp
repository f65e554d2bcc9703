// The computer's presses against the game screen's own handlers, on many
// seeded random starting states: whatever mode, cursors, rack order, joker
// letters and board cursor the last turn left, the presses of a move leave
// the state holding exactly that move when CROSS comes, having only swapped
// rack tiles; the presses of an exchange reach TRIANGLE in browse mode with
// the rack as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/turn_input.h"
#include "opponent/lay_planned_move.h"
#include "opponent/turn_pacing.h"
#include "opponent/turn_script.h"
#include "platform/kit.h"
#include "tests/support/captured_stream.h"
#include "tests/support/test_state.h"

namespace {

class TurnScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        currentGame.currentSeat = 0;
    }
    void TearDown() override { resetProgramState(); }

    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    // A random state as a last turn could leave it.
    void randomStart() {
        static const char Tiles[] = "AABCDEEFGHIS01";
        Player& player = currentGame.seats[0];
        std::vector<std::uint8_t> bag(Tiles, Tiles + std::strlen(Tiles));
        std::shuffle(bag.begin(), bag.end(), random);
        for (int k = 0; k < RackSize; ++k) player.rack[k] = bag[static_cast<std::size_t>(k)];
        if (below(5) == 0) player.rack[below(RackSize)] = 0;  // a position the thin bag left empty
        player.rack[RackSize] = 0;
        player.rackCount = RackSize;
        player.lastTile = static_cast<std::int16_t>(below(RackSize));
        player.direction = static_cast<std::int16_t>(below(4));
        player.jokerLetters[0] = static_cast<std::uint8_t>('A' + below(26));
        player.jokerLetters[1] = static_cast<std::uint8_t>('A' + below(26));
        screens.rackMode = static_cast<std::int16_t>(below(3));
        screens.rackCursor = static_cast<std::int16_t>(below(RackSize));
        screens.swapFrom = static_cast<std::int16_t>(below(RackSize));
        screens.jokerCursor = static_cast<std::int16_t>(below(2));
        screens.cursorRow = static_cast<std::int16_t>(below(BoardSize));
        screens.cursorCol = static_cast<std::int16_t>(below(BoardSize));
        screens.viewRow = static_cast<std::int16_t>(std::min(0, 8 - screens.cursorRow));
        screens.viewCol = static_cast<std::int16_t>(screens.cursorCol == 16 ? -1 : 0);
    }

    // A move of some of the rack's tiles, in a random laying order.
    PlannedMove randomMove() {
        const Player& player = currentGame.seats[0];
        std::vector<std::uint8_t> tiles;
        for (int k = 0; k < RackSize; ++k)
            if (player.rack[k] != 0) tiles.push_back(player.rack[k]);
        std::shuffle(tiles.begin(), tiles.end(), random);
        PlannedMove move;
        move.tileCount = static_cast<std::int16_t>(1 + below(static_cast<int>(tiles.size())));
        std::copy(tiles.begin(), tiles.begin() + move.tileCount, move.tiles);
        move.direction = static_cast<std::int16_t>(below(4));
        move.row = static_cast<std::int16_t>(below(BoardSize));
        move.col = static_cast<std::int16_t>(below(BoardSize));
        move.jokerLetters[0] = static_cast<std::uint8_t>('A' + below(26));
        move.jokerLetters[1] = static_cast<std::uint8_t>('A' + below(26));
        return move;
    }

    // The frames through the handlers as the game screen picks them: R,
    // else L, else the board. The last frame is left to the caller.
    void playAllButLast(const std::vector<SeatButtons>& frames) {
        TurnReports taken;
        for (std::size_t f = 0; f + 1 < frames.size(); ++f) {
            const SeatButtons& b = frames[f];
            if (b.held & kit::BtnR) {
                handleRackButtons(currentGame, screens, b.pressed, taken);
            } else if (b.held & kit::BtnL) {
                handleJokerButtons(currentGame, screens, b.pressed);
            } else {
                ASSERT_EQ(b.pressed & (kit::BtnCross | kit::BtnStart), 0u) << "frame " << f;
                handleBoardButtons(currentGame, loadedRules(), screens, b.pressed, taken);
            }
            ASSERT_TRUE(taken.empty()) << "frame " << f << " took a turn before the last";
            ASSERT_TRUE(screens.cursorCol + screens.viewCol >= 0 && screens.cursorCol + screens.viewCol <= 15);
            ASSERT_TRUE(screens.cursorRow + screens.viewRow >= 0 && screens.cursorRow + screens.viewRow <= 8);
        }
    }

    static std::string sorted(const std::uint8_t* rack) {
        std::string tiles(rack, rack + RackSize);
        std::sort(tiles.begin(), tiles.end());
        return tiles;
    }

    std::minstd_rand random{20261221};
};

TEST_F(TurnScriptTest, ThePressesOfAMoveLeaveTheStateHoldingIt) {
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        randomStart();
        const PlannedMove move = randomMove();
        const std::string tilesBefore = sorted(currentGame.seats[0].rack);
        const std::vector<SeatButtons> frames = scriptMove(turnStartFrom(currentGame.seats[0], screens), move);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back().held, 0u);
        EXPECT_EQ(frames.back().pressed, static_cast<std::uint32_t>(kit::BtnCross));
        EXPECT_LE(frames.size(), 400u);
        playAllButLast(frames);
        if (HasFatalFailure()) return;

        const Player& player = currentGame.seats[0];
        EXPECT_EQ(sorted(player.rack), tilesBefore);
        EXPECT_EQ(std::string(player.rack, player.rack + move.tileCount),
                  std::string(move.tiles, move.tiles + move.tileCount));
        EXPECT_EQ(player.lastTile, move.tileCount - 1);
        EXPECT_EQ(player.direction, move.direction);
        EXPECT_EQ(screens.cursorRow, move.row);
        EXPECT_EQ(screens.cursorCol, move.col);
        EXPECT_EQ(screens.rackMode, RackBrowse);
        for (int joker = 0; joker < 2; ++joker)
            if (std::find(move.tiles, move.tiles + move.tileCount, '0' + joker) != move.tiles + move.tileCount) {
                EXPECT_EQ(player.jokerLetters[joker], move.jokerLetters[joker]);
            }
        if (HasFailure()) return;
    }
}

// The state the presses leave, worked out without them, and a move set up
// in one go from it, are what the handlers made of the presses.
TEST_F(TurnScriptTest, AMoveSetUpInOneGoLeavesWhatThePressesLeave) {
    for (int trial = 0; trial < 1000; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        randomStart();
        const PlannedMove move = randomMove();
        const Player recordBefore = currentGame.seats[0];
        const TurnStart start = turnStartFrom(currentGame.seats[0], screens);
        const TurnStart modelled = stateBeforeCommit(start, move);
        playAllButLast(scriptMove(start, move));
        if (HasFatalFailure()) return;

        const TurnStart pressed = turnStartFrom(currentGame.seats[0], screens);
        EXPECT_EQ(std::string(modelled.rack, modelled.rack + RackSize),
                  std::string(pressed.rack, pressed.rack + RackSize));
        EXPECT_EQ(modelled.lastTile, pressed.lastTile);
        EXPECT_EQ(modelled.direction, pressed.direction);
        EXPECT_EQ(modelled.jokerLetters[0], pressed.jokerLetters[0]);
        EXPECT_EQ(modelled.jokerLetters[1], pressed.jokerLetters[1]);
        EXPECT_EQ(modelled.rackMode, pressed.rackMode);
        EXPECT_EQ(modelled.rackCursor, pressed.rackCursor);
        EXPECT_EQ(modelled.jokerCursor, pressed.jokerCursor);
        EXPECT_EQ(modelled.cursorRow, pressed.cursorRow);
        EXPECT_EQ(modelled.cursorCol, pressed.cursorCol);

        Player record = recordBefore;
        screens.cursorRow = start.cursorRow;
        screens.cursorCol = start.cursorCol;
        screens.rackMode = start.rackMode;
        screens.rackCursor = start.rackCursor;
        screens.swapFrom = start.swapFrom;
        screens.jokerCursor = start.jokerCursor;
        const MoveAt setUp = setUpPlannedMove(record, screens, move);
        EXPECT_EQ(std::string(record.rack, record.rack + RackSize), std::string(pressed.rack, pressed.rack + RackSize));
        EXPECT_EQ(record.lastTile, pressed.lastTile);
        EXPECT_EQ(record.direction, pressed.direction);
        EXPECT_EQ(record.jokerLetters[0], pressed.jokerLetters[0]);
        EXPECT_EQ(record.jokerLetters[1], pressed.jokerLetters[1]);
        EXPECT_EQ(setUp.row, pressed.cursorRow);
        EXPECT_EQ(setUp.col, pressed.cursorCol);
        EXPECT_TRUE(holdsPlannedMove(setUp, move));
        // The screens are read, not moved: the presses move them in the game.
        EXPECT_EQ(screens.cursorRow, start.cursorRow);
        EXPECT_EQ(screens.cursorCol, start.cursorCol);
        if (HasFailure()) return;
    }
}

// A move whose tiles are not all on the rack is not handed to the rules at
// all (they would write the board they tried).
TEST_F(TurnScriptTest, AMoveTheRackCannotHoldIsNotLaid) {
    Player& player = currentGame.seats[0];
    std::copy_n("ABCDEFGH", RackSize, player.rack);
    player.rackCount = RackSize;
    PlannedMove move;
    move.row = CentreRow;
    move.col = CentreCol;
    move.direction = DirRight;
    move.tileCount = 2;
    move.tiles[0] = 'A';
    move.tiles[1] = 'Z';
    const std::int16_t turnBefore = currentGame.turnCount;
    std::string text;
    TraceSink trace = TraceSink::into(text);
    EXPECT_FALSE(layPlannedMove(currentGame, loadedRules(), move, trace, screens).has_value());
    EXPECT_EQ(text, "");
    EXPECT_FALSE(holdsPlannedMove(moveSetUpBy(player, screens.cursorRow, screens.cursorCol), move));
    EXPECT_EQ(currentGame.turnCount, turnBefore);
}

TEST_F(TurnScriptTest, ThePressesOfAnExchangeReachTriangleInBrowseMode) {
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        randomStart();
        const std::string rackBefore(currentGame.seats[0].rack, currentGame.seats[0].rack + RackSize);
        for (bool brief : {false, true}) {
            const std::vector<SeatButtons> frames = scriptExchange(turnStartFrom(currentGame.seats[0], screens), brief);
            ASSERT_FALSE(frames.empty());
            EXPECT_EQ(frames.back().held, static_cast<std::uint32_t>(kit::BtnR));
            EXPECT_EQ(frames.back().pressed, static_cast<std::uint32_t>(kit::BtnTriangle));
            if (!brief) {
                EXPECT_GE(frames.size(), static_cast<std::size_t>(ExchangeShowFrames));
            }
            playAllButLast(frames);
            if (HasFatalFailure()) return;
            EXPECT_EQ(screens.rackMode, RackBrowse);
            // A tile left picked up is put back where it was: the rack goes
            // back to the bag as it stood.
            EXPECT_EQ(std::string(currentGame.seats[0].rack, currentGame.seats[0].rack + RackSize), rackBefore);
        }
    }
}

}  // namespace
