// The game itself joins a game from afar: `lexitura --headless --join CODE`
// with a script that asks for the hint and lays it, or exchanges, against
// a table process whose computer plays the other seat, while another game
// watches with --watch. The game is over when nobody can move; the seat and
// the watcher keep the table's kept game and record, byte for byte. A game of another language is refused at the
// hello and said.
#include <gtest/gtest.h>

#include <string>

#include "tests/net/hinting_script.h"
#include "tests/net/nats_server.h"
#include "tests/support/game_program.h"
#include "tests/support/test_support.h"

namespace {

using net_testing::hintingScript;
using net_testing::NatsServer;
using testing_support::readFile;
using testing_support::runCommand;
using testing_support::ScratchDir;
using testing_support::writeFile;

class NetJoinGameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.problem();
        shell_testing::copyBuiltGameFolder("0");  // the game starts in Italian
    }
    void TearDown() override { server.stop(); }

    // Runs the table, a watching game and the joining game together; the
    // statuses as "T W J".
    std::string play(const std::string& tableLanguage) {
        writeFile("join.txt", hintingScript());
        writeFile("watch.txt", "20000 quit\n");
        const std::string table = std::string("'") + LEXITURA_NET_PLAY + "' table 127.0.0.1 " +
                                  std::to_string(server.port()) + " tcp ABCD2345 table " + tableLanguage +
                                  " >/dev/null 2>table.err & t=$!; ";
        const std::string program =
            std::string("'") + LEXITURA_GAME_DIR +
            "/lexitura' --headless --data game --server 127.0.0.1:" + std::to_string(server.webSocketPort());
        const std::string watcher =
            program + " --watch ABCD2345 --state-dir watcher --script watch.txt >/dev/null 2>watcher.err & w=$!; ";
        const std::string game =
            program + " --join abcd-2345 --state-dir seat --script join.txt >/dev/null 2>seat.err; s=$?; ";
        // The watcher may hear the end after the seat: once the seat kept
        // it, the watcher is stopped only when it has kept it too (its
        // record comes last), or after 20 s.
        const std::string watcherKept =
            "if [ -f seat/records/game-ABCD2345.txt ]; then for i in $(seq 1000); do "
            "[ -f watcher/records/game-ABCD2345.txt ] && break; sleep 0.02; done; fi; ";
        std::string out;
        EXPECT_EQ(runCommand(table + watcher + game + watcherKept +
                                 "kill $t $w 2>/dev/null; wait $t; t=$?; wait $w; echo $t $? $s",
                             &out),
                  0);
        return out;
    }

    NatsServer server;
    ScratchDir scratch;
};

TEST_F(NetJoinGameTest, TheGameKeepsTheTablesEndByteForByte) {
    EXPECT_EQ(play("ita"), "0 0 0\n") << "table: " << readFile("table.err") << "seat: " << readFile("seat.err")
                                      << "watcher: " << readFile("watcher.err");
    for (const char* side : {"seat", "watcher"}) {
        EXPECT_EQ(runCommand(std::string("cmp table/kept-game.txt ") + side + "/kept-game.txt"), 0)
            << side << ": " << readFile(std::string(side) + ".err");
        EXPECT_EQ(runCommand(std::string("cmp table/records/game-ABCD2345.txt ") + side + "/records/game-ABCD2345.txt"),
                  0)
            << side;
    }
    const std::string record = readFile("seat/records/game-ABCD2345.txt");
    // The joiner's own moves are in it, as the person's of seat 2.
    EXPECT_NE(record.find(" seat 2 person play "), std::string::npos) << record;
    EXPECT_NE(readFile("seat.err").find("the game is over"), std::string::npos);
}

// A seat that leaves mid-game (its run ends) comes back with the token it
// kept in its state folder, to its seat and rack, and plays on to the end.
TEST_F(NetJoinGameTest, ASeatThatLeavesComesBackWithItsToken) {
    writeFile("join.txt", hintingScript());
    writeFile("leave.txt",
              "10 HINT\n12 HINT\n14 CROSS\n16 HINT\n18 HINT\n20 CROSS\n22 HINT\n24 HINT\n26 CROSS\n28 quit\n");
    const std::string table = std::string("'") + LEXITURA_NET_PLAY + "' table 127.0.0.1 " +
                              std::to_string(server.port()) + " tcp ABCD2345 table ita >/dev/null 2>table.err & t=$!; ";
    const std::string program =
        std::string("'") + LEXITURA_GAME_DIR +
        "/lexitura' --headless --data game --join ABCD-2345 --state-dir seat --server 127.0.0.1:" +
        std::to_string(server.webSocketPort());
    const std::string runs = program +
                             " --script leave.txt >/dev/null 2>first.err; f=$?; cp seat/seat-token.txt token; " +
                             program + " --script join.txt >/dev/null 2>seat.err; s=$?; wait $t; echo $? $f $s";
    std::string out;
    ASSERT_EQ(runCommand(table + runs, &out), 0);
    EXPECT_EQ(out, "0 0 0\n") << "table: " << readFile("table.err") << "first: " << readFile("first.err")
                              << "seat: " << readFile("seat.err");
    EXPECT_EQ(readFile("token").substr(0, 9), "ABCD2345 ");
    EXPECT_NE(readFile("seat.err").find("back in the game ABCD-2345"), std::string::npos) << readFile("seat.err");
    EXPECT_EQ(runCommand("cmp table/kept-game.txt seat/kept-game.txt"), 0);
    EXPECT_EQ(runCommand("cmp table/records/game-ABCD2345.txt seat/records/game-ABCD2345.txt"), 0);
    // The token is the player's alone.
    EXPECT_EQ(runCommand("test \"$(stat -c %a seat/seat-token.txt)\" = 600"), 0);
}

// Two games, one hosting (--host: the table runs in it, seat 1 is its
// own), one joining with the code the host shows; both players ask for the
// hint and lay it. Both machines end with the same files.
TEST_F(NetJoinGameTest, TwoGamesPlayAWholeGameHostAndJoiner) {
    writeFile("play.txt", hintingScript());
    const std::string program = std::string("'") + LEXITURA_GAME_DIR +
                                "/lexitura' --headless --data game --script play.txt --server 127.0.0.1:" +
                                std::to_string(server.webSocketPort());
    const std::string script = program + " --host --state-dir host >/dev/null 2>host.err & h=$!; " +
                               "for i in $(seq 200); do code=$(grep -o -- '--join [A-Z0-9]\\{4\\}-[A-Z0-9]\\{4\\}' "
                               "host.err | cut -d' ' -f2); " +
                               "[ -n \"$code\" ] && break; sleep 0.05; done; " + program +
                               " --join \"$code\" --state-dir seat >/dev/null 2>seat.err; s=$?; wait $h; echo $? $s";
    std::string out;
    ASSERT_EQ(runCommand(script, &out), 0);
    EXPECT_EQ(out, "0 0\n") << "host: " << readFile("host.err") << "seat: " << readFile("seat.err");
    EXPECT_EQ(runCommand("cmp host/kept-game.txt seat/kept-game.txt"), 0);
    EXPECT_EQ(runCommand("cmp host/records/*.txt seat/records/*.txt"), 0);
    const std::string host = readFile("host.err");
    EXPECT_NE(host.find("this machine deals"), std::string::npos) << host;
    EXPECT_NE(host.find("the game is over"), std::string::npos) << host;
}

TEST_F(NetJoinGameTest, AGameOfAnotherLanguageIsRefusedAtTheHello) {
    const std::string statuses = play("eng");
    // The table is still waiting for a seat when it is stopped.
    EXPECT_EQ(statuses.substr(statuses.size() - 2), "0\n") << readFile("seat.err");
    EXPECT_NE(readFile("seat.err").find("the table cut this machine off: wrong-language"), std::string::npos)
        << readFile("seat.err");
    EXPECT_EQ(runCommand("test -e seat/kept-game.txt"), 1);
}

}  // namespace
