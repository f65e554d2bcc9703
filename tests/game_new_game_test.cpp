// New game setup: the premium echo, fresh records, the shuffled bag, the
// deal of the seats in play and its trace, and a second game in one run.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/new_game.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ScratchDir;
using testing_support::writeFile;

// 41 tiles with both jokers: no rack of 8 can be without a letter, so the
// deal never redraws.
const std::string Letters = "AAAAAEEEEEIIIIOOOOCCSSSRRRTTTNNLLMPBUDG01";

// Row i has a 2 at column i and a 5 at column 16 - i, 0 elsewhere.
std::vector<std::string> tableRows() {
    std::vector<std::string> rows;
    for (int i = 0; i < BoardSize; ++i) {
        std::string row(BoardSize, '0');
        row[i] = '2';
        row[BoardSize - 1 - i] = '5';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

std::string rackText(const Player& player) { return reinterpret_cast<const char*>(player.rack); }

class NewGameTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        kit::KitOptions options;
        options.headless = true;  // the shuffle's clocks follow the frame count
        kit::configure(options);
        resetProgramState();
        std::string table;
        for (const std::string& row : tableRows()) table += row + "\n";
        writeFile("sys/table.txt", table);
        letterSet = Letters;
    }
    void TearDown() override { resetProgramState(); }

    // Runs a new game and returns its standard output as lines.
    std::vector<std::string> newGame() {
        testing::internal::CaptureStdout();
        startNewGame(currentGame);
        return splitLines(testing::internal::GetCapturedStdout());
    }

    ScratchDir scratch;
};

TEST_P(NewGameTest, DealsTheSeatsInPlayAndTracesTheBag) {
    const int playerCount = GetParam();
    const int n = static_cast<int>(Letters.size());
    currentGame.playerCount = static_cast<std::int16_t>(playerCount);
    currentGame.turnCount = 7;
    screens.cursorRow = 3;
    screens.cursorCol = 12;
    screens.rackMode = RackDirection;
    screens.rackCursor = 5;
    currentGame.board.square[squareIndex(8, 8)] = 'C';
    currentGame.firstMovePending = 0;

    const std::vector<std::string> lines = newGame();

    // Table, empty line, letter set, bag, one rack per seat, bag after the deal.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(BoardSize + 3 + playerCount + 1));
    const std::vector<std::string> rows = tableRows();
    for (int i = 0; i < BoardSize; ++i) EXPECT_EQ(lines[i], rows[i]) << "table row " << i;
    EXPECT_EQ(lines[17], "");
    EXPECT_EQ(lines[18], Letters);
    const std::string bag = lines[19];
    ASSERT_EQ(bag.size(), Letters.size());
    EXPECT_EQ(sorted(bag), sorted(Letters));
    // Each seat takes the 8 tiles on top of what the seat before it left.
    for (int seat = 0; seat < playerCount; ++seat) {
        const std::string expected = bag.substr(n - 8 * (seat + 1), 8);
        EXPECT_EQ(lines[20 + seat], expected) << "seat " << seat;
        EXPECT_EQ(rackText(currentGame.seats[seat]), expected) << "seat " << seat;
        EXPECT_EQ(currentGame.seats[seat].rackCount, 8);
    }
    const std::string bagAfter = bag.substr(0, n - 8 * playerCount);
    EXPECT_EQ(lines.back(), bagAfter);
    EXPECT_EQ(currentGame.bag.count, n - 8 * playerCount);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(currentGame.bag.tiles), Letters.size()),
              bagAfter + std::string(8 * playerCount, '\0'));

    for (int seat = 0; seat < SeatCount; ++seat) {
        const Player& p = currentGame.seats[seat];
        EXPECT_EQ(p.lastTile, 1);
        EXPECT_EQ(p.score, 0);
        EXPECT_EQ(p.direction, DirUp);
        EXPECT_EQ(p.jokerLetters[0], 'A');
        EXPECT_EQ(p.jokerLetters[1], 'A');
        EXPECT_EQ(p.rack[RackSize], 0);
        if (seat >= playerCount) {
            EXPECT_EQ(rackText(p), "") << "seat " << seat;
            for (int k = 0; k < RackSize; ++k) EXPECT_EQ(p.rack[k], 0);
            EXPECT_EQ(p.rackCount, 0);
        }
    }

    EXPECT_EQ(currentGame.premiums.kind[squareIndex(0, 0)], 2);
    EXPECT_EQ(currentGame.premiums.kind[squareIndex(3, 13)], 5);
    EXPECT_EQ(currentGame.premiums.kind[squareIndex(3, 4)], 0);
    EXPECT_TRUE(std::all_of(currentGame.board.square, currentGame.board.square + BoardSquares,
                            [](std::uint8_t s) { return s == 0; }));
    EXPECT_EQ(currentGame.firstMovePending, 1);
    // What the previous game left of the turn, the cursor and the rack panel goes on.
    EXPECT_EQ(currentGame.turnCount, 7);
    EXPECT_EQ(screens.cursorRow, 3);
    EXPECT_EQ(screens.cursorCol, 12);
    EXPECT_EQ(screens.rackMode, RackDirection);
    EXPECT_EQ(screens.rackCursor, 5);
}

INSTANTIATE_TEST_SUITE_P(PlayerCounts, NewGameTest, testing::Values(2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Players";
                         });

using SecondNewGameTest = NewGameTest;

TEST_F(SecondNewGameTest, StartsAfreshWhileTheTurnGoesOn) {
    const int n = static_cast<int>(Letters.size());
    newGame();

    // Play on a little: a score, tiles on the board, a smaller bag.
    currentGame.seats[0].score = 42;
    currentGame.seats[1].lastTile = 5;
    currentGame.seats[3].rack[0] = 'Z';
    currentGame.board.square[squareIndex(8, 8)] = 'A';
    currentGame.firstMovePending = 0;
    currentGame.turnCount = 3;
    currentGame.bag.count = 5;

    const std::vector<std::string> lines = newGame();

    ASSERT_EQ(lines.size(), static_cast<std::size_t>(BoardSize + 3 + 2 + 1));
    EXPECT_EQ(sorted(lines[19]), sorted(Letters)) << "the whole letter set goes back into the bag";
    EXPECT_EQ(currentGame.bag.count, n - 16);
    for (int seat = 0; seat < SeatCount; ++seat) {
        EXPECT_EQ(currentGame.seats[seat].score, 0);
        EXPECT_EQ(currentGame.seats[seat].lastTile, 1);
    }
    EXPECT_EQ(rackText(currentGame.seats[3]), "");
    EXPECT_EQ(currentGame.seats[3].rackCount, 0);
    EXPECT_TRUE(std::all_of(currentGame.board.square, currentGame.board.square + BoardSquares,
                            [](std::uint8_t s) { return s == 0; }));
    EXPECT_EQ(currentGame.firstMovePending, 1);
    EXPECT_EQ(currentGame.turnCount, 3);
}

}  // namespace
