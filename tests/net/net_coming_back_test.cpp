// Leaving and coming back: a seat whose network is lost mid-game makes its
// link again by itself and plays on; a seat killed mid-game is started
// again and comes back with its kept token. Every side ends with the same
// kept game and record, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/net/hinting_script.h"
#include "tests/net/link_cutter.h"
#include "tests/net/nats_server.h"
#include "tests/support/game_program.h"
#include "tests/support/test_support.h"

namespace {

using net_testing::hintingScript;
using net_testing::LinkCutter;
using net_testing::NatsServer;
using testing_support::readFile;
using testing_support::runCommand;
using testing_support::ScratchDir;
using testing_support::writeFile;

class NetComingBackTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.problem();
        shell_testing::copyBuiltGameFolder("0");
        writeFile("join.txt", hintingScript());
    }
    void TearDown() override { server.stop(); }

    std::string tableCommand() const {
        return std::string("'") + LEXITURA_NET_PLAY + "' table 127.0.0.1 " + std::to_string(server.port()) +
               " tcp ABCD2345 table ita >/dev/null 2>table.err & t=$!; ";
    }
    static std::string gameCommand(int webSocketPort) {
        return std::string("'") + LEXITURA_GAME_DIR +
               "/lexitura' --headless --data game --join ABCD-2345 --state-dir seat --heartbeat 100 --server "
               "127.0.0.1:" +
               std::to_string(webSocketPort);
    }
    void expectTheSameFiles() {
        EXPECT_EQ(runCommand("cmp table/kept-game.txt seat/kept-game.txt"), 0);
        EXPECT_EQ(runCommand("cmp table/records/game-ABCD2345.txt seat/records/game-ABCD2345.txt"), 0);
    }

    NatsServer server;
    ScratchDir scratch;
};

TEST_F(NetComingBackTest, ALostLinkIsMadeAgainAndTheGameGoesOn) {
    // The deal and a few turns, then the network is gone.
    LinkCutter cutter(server.webSocketPort(), 4000);
    ASSERT_NE(cutter.port(), 0);
    std::string out;
    ASSERT_EQ(runCommand(tableCommand() + gameCommand(cutter.port()) +
                             " --script join.txt >/dev/null 2>seat.err; s=$?; wait $t; echo $? $s",
                         &out),
              0);
    EXPECT_EQ(out, "0 0\n") << "table: " << readFile("table.err") << "seat: " << readFile("seat.err");
    EXPECT_TRUE(cutter.cut());
    const std::string said = readFile("seat.err");
    EXPECT_NE(said.find("the link to the server is lost"), std::string::npos) << said;
    EXPECT_NE(said.find("the game is over"), std::string::npos) << said;
    expectTheSameFiles();
}

// Waits (at most 20 s) until the table has kept its sixth turn: mid-game.
const std::string MidGame =
    "for i in $(seq 2000); do grep -q 'turn 6 ' table/kept-game.txt 2>/dev/null && break; sleep 0.01; done; ";

TEST_F(NetComingBackTest, ASeatKilledMidGameComesBackWithItsToken) {
    const std::string game = gameCommand(server.webSocketPort());
    std::string out;
    ASSERT_EQ(runCommand(tableCommand() + game + " --script join.txt >/dev/null 2>first.err & g=$!; " + MidGame +
                             "kill -9 $g; wait $g; " + game +
                             " --script join.txt >/dev/null 2>seat.err; s=$?; wait $t; echo $? $s",
                         &out),
              0);
    EXPECT_EQ(out, "0 0\n") << "table: " << readFile("table.err") << "first: " << readFile("first.err")
                            << "seat: " << readFile("seat.err");
    EXPECT_NE(readFile("seat.err").find("back in the game ABCD-2345"), std::string::npos) << readFile("seat.err");
    expectTheSameFiles();
}

// The table killed mid-game and started again goes on from its kept game
// and its seats' tokens; the seat, which kept running, finds it again.
TEST_F(NetComingBackTest, ATableKilledMidGameGoesOnFromItsKeptGame) {
    const std::string table = tableCommand();
    std::string out;
    ASSERT_EQ(runCommand(table + gameCommand(server.webSocketPort()) +
                             " --script join.txt >/dev/null 2>seat.err & g=$!; " + MidGame +
                             "kill -9 $t; wait $t; cp table/kept-game.txt killed.txt; cp -p table/table-seats.txt "
                             "killed-seats.txt; " +
                             table + "wait $g; s=$?; wait $t; echo $? $s",
                         &out),
              0);
    EXPECT_EQ(out, "0 0\n") << "table: " << readFile("table.err") << "seat: " << readFile("seat.err");
    EXPECT_NE(readFile("killed.txt").find("turn 6 "), std::string::npos);
    EXPECT_EQ(readFile("killed.txt").find("\nbag -\n"), std::string::npos) << "killed after the end";
    EXPECT_EQ(runCommand("test \"$(stat -c %a killed-seats.txt)\" = 600"), 0);
    EXPECT_EQ(runCommand("test -e table/table-seats.txt"), 1) << "the filed game leaves no seats to go on with";
    expectTheSameFiles();
}

}  // namespace
