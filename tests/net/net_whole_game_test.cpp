// A whole game between two processes through a nats-server the test starts:
// the table (which plays seat 0 itself with the computer, over TCP) and a
// seat on another "machine" (the computer choosing its moves, over a
// WebSocket). Both end with the same kept game and record, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/net/nats_server.h"
#include "tests/support/test_support.h"

namespace {

using net_testing::NatsServer;
using testing_support::readFile;
using testing_support::runCommand;
using testing_support::ScratchDir;

TEST(NetWholeGameTest, TableAndSeatEndWithTheSameKeptGameAndRecord) {
    NatsServer server;
    ASSERT_TRUE(server.start()) << server.problem();
    ScratchDir scratch;
    const std::string play = LEXITURA_NET_PLAY;
    const std::string tcp = " 127.0.0.1 " + std::to_string(server.port()) + " tcp ";
    const std::string ws = " 127.0.0.1 " + std::to_string(server.webSocketPort()) + " ws ";
    const std::string script = "'" + play + "' table" + tcp + "WHGM6789 table eng >/dev/null 2>table.err & t=$!; '" +
                               play + "' seat" + ws + "WHGM6789 seat eng >/dev/null 2>seat.err; s=$?; wait $t; " +
                               "echo $? $s";
    std::string out;
    ASSERT_EQ(runCommand(script, &out), 0);
    EXPECT_EQ(out, "0 0\n") << "table: " << readFile("table.err") << "seat: " << readFile("seat.err");

    const std::string kept = readFile("table/kept-game.txt");
    const std::string record = readFile("table/records/game-WHGM6789.txt");
    ASSERT_FALSE(kept.empty());
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(runCommand("cmp table/kept-game.txt seat/kept-game.txt"), 0);
    EXPECT_EQ(runCommand("cmp table/records/game-WHGM6789.txt seat/records/game-WHGM6789.txt"), 0);
    // The game went on until nobody could move: many turns, the bag empty.
    EXPECT_NE(record.find("turn 20 "), std::string::npos);
    EXPECT_NE(kept.find("\nbag -\n"), std::string::npos) << kept;
}

}  // namespace
