// The leave fit recovers the values behind the next turn's points, and its
// file reads back as the same table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "opponent/rack_leave.h"
#include "tools/leave_fit.h"

namespace {

struct Known {
    int slot;
    double first, again;
};
// A few tiles with values of both signs; every other tile is worth 0.
const Known KnownValues[] = {
    {'A' - 'A', 2.0, -1.5}, {'Q' - 'A', -6.0, -3.0}, {'S' - 'A', 4.5, 0.5}, {JokerLeaveSlot, 9.0, -2.0}};
constexpr double MoveBase = 20.0;
constexpr double ExchangeBase = 17.0;

// Two more consonants than vowels kept costs this much.
constexpr double TwoConsonantsOver = -2.5;

double valueOf(const std::uint8_t (&kept)[27]) {
    double value = 0;
    for (const Known& known : KnownValues)
        if (kept[known.slot] > 0) value += known.first + (kept[known.slot] - 1) * known.again;
    int balance = 0;
    for (int slot = 0; slot < JokerLeaveSlot; ++slot) balance += isVowelSlot(slot) ? kept[slot] : -kept[slot];
    return value + (balance == -2 ? TwoConsonantsOver : 0);
}

// Games whose every turn scores exactly what the player's last turn left it.
std::vector<SelfPlayGame> syntheticGames() {
    std::uint64_t state = 12345;
    const auto next = [&](std::uint32_t range) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33) % range;
    };
    std::vector<SelfPlayGame> games(40);
    for (SelfPlayGame& game : games) {
        double owed[2] = {MoveBase, MoveBase};
        for (int turn = 0; turn < 60; ++turn) {
            SelfPlayTurn record;
            record.player = static_cast<std::uint8_t>(turn % 2);
            record.score = static_cast<std::int16_t>(owed[record.player]);
            record.bagAfter = static_cast<std::int16_t>(1 + next(100));
            record.bagBefore = static_cast<std::int16_t>(record.bagAfter + RackSize);
            record.exchange = next(10) == 0;
            if (!record.exchange) {
                const int tiles = static_cast<int>(next(6));
                for (int k = 0; k < tiles; ++k) {
                    // Mostly the known tiles, so each is seen kept once and twice.
                    const int slot = next(2) == 0 ? KnownValues[next(4)].slot : static_cast<int>(next(27));
                    ++record.kept[slot];
                }
            }
            owed[record.player] = record.exchange ? ExchangeBase : MoveBase + valueOf(record.kept);
            game.turnLog.push_back(record);
        }
    }
    return games;
}

TEST(LeaveFitTest, RecoversTheValuesBehindTheNextTurn) {
    const LeaveFit fit = fitRackLeave(syntheticGames(), 0.0, 1);
    ASSERT_GT(fit.rows, 0);
    for (const Known& known : KnownValues) {
        // Scores are whole points: the fit is within a fraction of one.
        EXPECT_NEAR(fit.table.keepFirst[known.slot], known.first * 100, 60) << "slot " << known.slot;
        EXPECT_NEAR(fit.table.keepAgain[known.slot], known.again * 100, 60) << "slot " << known.slot;
    }
    EXPECT_NEAR(fit.table.keepFirst['E' - 'A'], 0, 60);
    EXPECT_NEAR(fit.table.balance[BalanceOffset - 2], TwoConsonantsOver * 100, 60);
    EXPECT_NEAR(fit.table.balance[BalanceOffset + 1], 0, 60);
    EXPECT_NEAR(fit.table.exchange, (ExchangeBase - MoveBase) * 100, 60);
}

TEST(LeaveFitTest, TheFileReadsBackAsTheTable) {
    RackLeave table;
    table.keepFirst['A' - 'A'] = 150;
    table.keepAgain['A' - 'A'] = -205;
    table.keepFirst['Z' - 'A'] = -7;
    table.keepAgain['Z' - 'A'] = 1000;
    table.keepFirst[JokerLeaveSlot] = 2499;
    table.keepAgain[JokerLeaveSlot] = -99;
    table.exchange = -310;
    table.balance[BalanceOffset - 3] = -425;
    table.balance[BalanceOffset + 8] = 5;
    const std::string text = rackLeaveText(table, "# a comment\n", "AEZ");
    RackLeave read;
    ASSERT_TRUE(parseRackLeave(text.c_str(), read)) << text;
    for (int slot = 0; slot < 27; ++slot) {
        EXPECT_EQ(read.keepFirst[slot], table.keepFirst[slot]) << "slot " << slot;
        EXPECT_EQ(read.keepAgain[slot], table.keepAgain[slot]) << "slot " << slot;
    }
    EXPECT_EQ(read.exchange, table.exchange);
    for (int balance = 0; balance <= 2 * BalanceOffset; ++balance)
        EXPECT_EQ(read.balance[balance], table.balance[balance]) << "balance " << balance - BalanceOffset;
}

}  // namespace
