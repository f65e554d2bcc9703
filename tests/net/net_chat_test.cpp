// Chat: a line of printable words of at most 300 bytes, refused otherwise;
// the table relays a seat's to everyone as said by that seat while it
// relays chat at all, and never a watcher's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/message.h"
#include "net/seal.h"
#include "net/seat_client.h"
#include "net/table_service.h"

namespace {

// Checks chat at three levels: the message codec, the tidying of typed text, and a table that
// hears a seat and a watcher. The first two tests need no table. The fixture brings a seat and a
// watcher in by hello and join before its test, whose steps share one table, so the relay switch
// and the kept lines carry over from one step to the next.
TEST(NetChat, ALineOfPrintableWordsWithinItsLimitReadsAndWritesBackAsItIs) {
    // Exactly ChatLimit bytes, the longest text accepted; the second list adds one x to go past
    // it.
    const std::string longest = std::string(ChatLimit - 1, 'x') + "!";
    for (const std::string& line : std::vector<std::string>{
             "chat ciao a tutti", "chat " + longest, "said 1 well played, 8 words and more: a b c d e f g h i j k l",
             "said 3 " + longest}) {
        const ReadMessage read = readMessage(line);
        ASSERT_EQ(read.problem, MessageProblem::None) << line;
        EXPECT_EQ(writeMessage(read.message), line);
    }
    for (const std::string& line :
         std::vector<std::string>{"chat", "chat ", "chat  two", "chat tab\there", "chat end ", "chat caf\xe9",
                                  "chat " + longest + "x", "said 4 seat past the last", "said 1", "said x hi"})
        EXPECT_NE(readMessage(line).problem, MessageProblem::None) << line;
}

TEST(NetChat, WhatIsTypedIsMadeOneLineOrRefused) {
    // Spaces at the ends go and runs shrink to one. An empty result means refused: a tab is not
    // turned into a space, it refuses the whole text.
    EXPECT_EQ(chatText("  ciao   a  tutti "), "ciao a tutti");
    EXPECT_EQ(chatText("   "), "");
    EXPECT_EQ(chatText("tab\there"), "");
    EXPECT_EQ(chatText(std::string(ChatLimit, 'x')), std::string(ChatLimit, 'x'));
    // One byte too many refuses the text whole; it is not cut down to the limit.
    EXPECT_EQ(chatText(std::string(ChatLimit + 1, 'x')), "");
}

class NetChatTableTest : public testing::Test {
protected:
    void SetUp() override {
        table.code = "ABCD2345";
        table.game.language = 1;
        table.game.playerCount = 2;
        // The table's own player holds seat 0, so the joiner gets seat 1, hence "said 1" below.
        table.seats[0].local = true;
        const std::string key = publicKeyText(newSealKeys());
        // Each sender says hello before it joins, with the code and language set in the table
        // above.
        for (const auto& [id, join] : {std::pair{Seat, "join seat"}, std::pair{Watcher, "join watch"}}) {
            tableHear(table, id, "hello 1 ABCD2345 1 00000000 00000000 " + key, false);
            tableHear(table, id, join, false);
        }
    }
    std::vector<TableLine> say(const std::string& id, const std::string& text) {
        return tableHear(table, id, "chat " + text, false);
    }
    const std::string Seat = "0123456789abcdef", Watcher = "fedcba9876543210";
    TableService table;
};

TEST_F(NetChatTableTest, ASeatsLineIsToldToEveryoneWhileTheTableRelaysChat) {
    EXPECT_TRUE(say(Seat, "hello").empty());  // off unless turned on
    table.chat = true;
    const std::vector<TableLine> told = say(Seat, "hello there");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].to, "");
    EXPECT_EQ(told[0].text, "said 1 hello there");
    EXPECT_TRUE(say(Watcher, "me too").empty());
    const std::vector<TableLine> host = tableChat(table, 0, "welcome");
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(host[0].text, "said 0 welcome");
    // Two lines, the seat's and the host's: what was said with chat off, or by the watcher, is not
    // kept.
    ASSERT_EQ(table.said.size(), 2u);
    EXPECT_EQ(table.said[0], (SaidMessage{1, "hello there"}));
    // Unlike chatText, tableChat does not squeeze double spaces; it relays nothing.
    EXPECT_TRUE(tableChat(table, 0, "two  spaces").empty());

    // A seat keeps what it is told.
    SeatClient seat;
    seatHear(seat, told[0].text);
    ASSERT_EQ(seat.said.size(), 1u);
    EXPECT_EQ(seat.said[0].text, "hello there");
    EXPECT_TRUE(seat.problem.empty());
    // A line past the limit is no message: its sender is cut off.
    const std::vector<TableLine> cut = say(Seat, std::string(ChatLimit + 1, 'x'));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].text, "bye no-message");
}

}  // namespace
