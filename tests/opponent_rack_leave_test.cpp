// The rack-leave file: its format, the files that fall back to the zero
// table, the value of a kept rack, and the shipped tables.
#include <gtest/gtest.h>

#include <string>

#include "opponent/rack_leave.h"
#include "tests/support/test_support.h"

namespace {

TEST(RackLeaveTest, ParsesLettersJokersAndTheExchange) {
    RackLeave table;
    ASSERT_TRUE(
        parseRackLeave("# leave values\n"
                       "A 1.5 -2.25\r\n"
                       "\n"
                       "  z\t-0.05 +3   # a comment after the values\n"
                       "joker 25 0.1\n"
                       "exchange -4.00",
                       table));
    EXPECT_EQ(table.keepFirst[0], 150);
    EXPECT_EQ(table.keepAgain[0], -225);
    EXPECT_EQ(table.keepFirst[25], -5);
    EXPECT_EQ(table.keepAgain[25], 300);
    EXPECT_EQ(table.keepFirst[JokerLeaveSlot], 2500);
    EXPECT_EQ(table.keepAgain[JokerLeaveSlot], 10);
    EXPECT_EQ(table.exchange, -400);
    EXPECT_EQ(table.keepFirst[1], 0);  // letters not given are worth nothing
}

TEST(RackLeaveTest, ParsesTheBalanceOfVowelsAndConsonants) {
    RackLeave table;
    ASSERT_TRUE(parseRackLeave("balance -2 -1.75\nbalance 3 -2\nbalance +8 1.00\nbalance 0 0.5\n", table));
    EXPECT_EQ(table.balance[BalanceOffset - 2], -175);
    EXPECT_EQ(table.balance[BalanceOffset + 3], -200);
    EXPECT_EQ(table.balance[BalanceOffset + 8], 100);
    EXPECT_EQ(table.balance[BalanceOffset], 50);
    EXPECT_EQ(table.balance[BalanceOffset - 1], 0);
}

TEST(RackLeaveTest, MalformedTextLeavesTheTableAsItWas) {
    const char* malformed[] = {
        "A 1.00\n",                    // one value where two are needed
        "A 1.00 2.00 3.00\n",          // one too many
        "A 1.001 0\n",                 // three decimals
        "A 1. 0\n",                    // a point without decimals
        "A 1.00 0\nA 2.00 0\n",        // a letter twice
        "AB 1 0\n",                    // not a letter
        "jokers 1 0\n",                // not a key
        "exchange\n",                  // no value
        "A 1,5 0\n",                   // a comma
        "A 1001.00 0\n",               // far beyond a tile's worth
        "A 1.00-2.00\n",               // no blank between the values
        "balance 9 1.00\n",            // beyond a rack's difference
        "balance -10 1.00\n",          // the same, two digits
        "balance 1\n",                 // no value
        "balance x 1.00\n",            // not a number
        "balance 2 1\nbalance 2 3\n",  // a balance twice
    };
    for (const char* text : malformed) {
        RackLeave table;
        table.exchange = 7;
        EXPECT_FALSE(parseRackLeave(text, table)) << text;
        EXPECT_EQ(table.exchange, 7) << text;
    }
}

TEST(RackLeaveTest, MissingOrMalformedFileGivesTheZeroTable) {
    testing_support::ScratchDir scratch;
    const RackLeave missing = loadRackLeave("sys/lang/lve.ita");
    EXPECT_EQ(missing.exchange, 0);
    EXPECT_EQ(missing.keepFirst[0], 0);
    testing_support::writeFile("sys/lang/lve.ita", "exchange 3\nA one two\n");
    EXPECT_EQ(loadRackLeave("sys/lang/lve.ita").exchange, 0);
    testing_support::writeFile("sys/lang/lve.ita", "exchange 3\n");
    EXPECT_EQ(loadRackLeave("sys/lang/lve.ita").exchange, 300);
}

TEST(RackLeaveTest, KeptTilesAddTheirFirstAndFurtherCopies) {
    RackLeave table;
    ASSERT_TRUE(parseRackLeave("E 2.00 -1.00\nQ -5.00 -3.00\njoker 10.00 -4.00\n", table));
    std::uint8_t kept[27] = {};
    EXPECT_EQ(leaveValue(table, kept), 0);
    kept['E' - 'A'] = 3;
    kept['Q' - 'A'] = 1;
    kept[JokerLeaveSlot] = 2;
    EXPECT_EQ(leaveValue(table, kept), (200 - 100 - 100) + (-500) + (1000 - 400));
}

TEST(RackLeaveTest, TheBalanceAndTheBagShareTheLeave) {
    RackLeave table;
    ASSERT_TRUE(parseRackLeave("E 2.00 -1.00\nT 1.00 0\njoker 10.00 0\nbalance 1 -3.00\nbalance -1 4.00\n", table));
    std::uint8_t kept[27] = {};
    kept['E' - 'A'] = 2;       // two vowels
    kept['T' - 'A'] = 1;       // one consonant
    kept[JokerLeaveSlot] = 1;  // neither
    const std::int32_t full = 200 - 100 + 100 + 1000 - 300;
    struct Case {
        int bagCount;
        std::int32_t value;
    };
    for (const Case& c : {Case{100, full}, Case{8, full}, Case{6, full * 6 / 8}, Case{1, full / 8}, Case{0, 0}})
        EXPECT_EQ(leaveValue(table, kept, c.bagCount), c.value) << "bag " << c.bagCount;
    kept['T' - 'A'] = 3;  // one more consonant than vowels
    EXPECT_EQ(leaveValue(table, kept), 200 - 100 + 100 + 1000 + 400);
}

TEST(RackLeaveTest, ShippedTablesParse) {
    for (const char* code : {"ita", "eng"}) {
        const std::string text = testing_support::readFile(std::string(LEXITURA_SOURCE_DIR) + "/sys/lang/lve." + code);
        RackLeave table;
        ASSERT_FALSE(text.empty()) << code;
        EXPECT_TRUE(parseRackLeave(text.c_str(), table)) << code;
        EXPECT_GT(table.keepFirst[JokerLeaveSlot], 0) << code;
    }
}

}  // namespace
