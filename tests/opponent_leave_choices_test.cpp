// Choices the leave table and the bag decide: no exchange that cannot
// renew the rack while a move exists, the leave counted for what the bag can
// refill, and a second joker kept rather than laid for a few points (with
// the shipped English table). Small positions with word lists written here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponent/lexicon.h"
#include "opponent/move_search.h"
#include "opponent/rack_leave.h"
#include "tests/support/board_layout.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::Premium;

OpponentPosition openingPosition(const std::string& rack, const std::vector<Premium>& premiums) {
    OpponentPosition position;
    position.firstMove = true;
    std::copy(rack.begin(), rack.end(), position.rack);
    testing_support::setPremiums(position.premiums, premiums);
    for (std::int16_t& value : position.letterValues) value = 1;
    return position;
}

RackLeave shippedTable(const char* code) {
    RackLeave table;
    const std::string text = testing_support::readFile(std::string(LEXITURA_SOURCE_DIR) + "/sys/lang/lve." + code);
    EXPECT_TRUE(parseRackLeave(text.c_str(), table)) << code;
    return table;
}

int jokersLaid(const PlannedMove& move) {
    int jokers = 0;
    for (int k = 0; k < move.tileCount; ++k) jokers += move.tiles[k] == '0' || move.tiles[k] == '1';
    return jokers;
}

TEST(LeaveChoicesTest, AnExchangeThatCannotRenewTheRackNeverTakesTheTurnFromAMove) {
    // An exchange worth more than the only move: taken while the bag can
    // refill a rack, never from a bag of fewer tiles than the rack (from an
    // empty one it would give back the very same tiles).
    const Lexicon graph = buildLexicon({"ZOO"});
    RackLeave table;
    table.exchange = 20 * EquityPerPoint;
    struct Case {
        int bagCount;
        bool exchange;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{7, false}, Case{8, true}, Case{60, true}}) {
        OpponentPosition position = openingPosition("ZOOQQQQQ", {});
        position.bagCount = static_cast<std::int16_t>(c.bagCount);
        const OpponentChoice choice = chooseMove(position, graph, table);
        EXPECT_EQ(choice.exchange, c.exchange) << "bag " << c.bagCount;
        if (!choice.exchange) {
            EXPECT_EQ(choice.move.score, 3) << "bag " << c.bagCount;
        }
    }
    // With no move at all the turn is an exchange whatever the bag holds.
    OpponentPosition stuck = openingPosition("QQQQQQQQ", {});
    stuck.bagCount = 0;
    EXPECT_TRUE(chooseMove(stuck, graph, table).exchange);
}

TEST(LeaveChoicesTest, TheLeaveCountsForTheShareOfARackTheBagCanRefill) {
    // A leave that favours keeping the Q: ZA for 3 keeps it, QUA scores 4.
    // With a full bag, or half of one, ZA wins; with the bag empty only the
    // points count.
    const Lexicon graph = buildLexicon({"ZA", "QUA"});
    RackLeave table;
    table.keepFirst['Q' - 'A'] = 5 * EquityPerPoint;
    struct Case {
        int bagCount;
        int tiles;
    };
    for (const Case& c : {Case{60, 2}, Case{8, 2}, Case{4, 2}, Case{0, 3}}) {
        OpponentPosition position = openingPosition("ZAQU", {});
        position.letterValues['Z' - 'A'] = 2;
        position.letterValues['Q' - 'A'] = 2;
        position.bagCount = static_cast<std::int16_t>(c.bagCount);
        const OpponentChoice choice = chooseMove(position, graph, table);
        ASSERT_FALSE(choice.exchange);
        EXPECT_EQ(choice.move.tileCount, c.tiles) << "bag " << c.bagCount;
    }
}

TEST(LeaveChoicesTest, ASecondJokerIsNotLaidForAFewPoints) {
    // BADE over the word premium lays both jokers for 12 points; BAD lays
    // one for 3 and keeps the other. Nine points do not pay for a joker.
    const Lexicon graph = buildLexicon({"BAD", "BADE"});
    OpponentPosition position = openingPosition("BA01QQVV", {{8, 11, 4}});
    position.letterValues['B' - 'A'] = 2;
    const OpponentChoice choice = chooseMove(position, graph, shippedTable("eng"));
    ASSERT_FALSE(choice.exchange);
    EXPECT_EQ(jokersLaid(choice.move), 1);
    EXPECT_EQ(choice.move.score, 3);
}

}  // namespace
