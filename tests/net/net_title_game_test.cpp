// Two games play a whole game asked for from their titles: one hosts with
// the script's HOST, the other joins with JOIN and the code the host shows.
// Both keep the table's files in their state folder's net/ folder, byte for
// byte the same, and nothing of their own beside it.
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

TEST(NetTitleGameTest, HostAndJoinFromTheTitlePlayAWholeGame) {
    NatsServer server;
    ASSERT_TRUE(server.start()) << server.problem();
    ScratchDir scratch;
    shell_testing::copyBuiltGameFolder("0");
    writeFile("host.txt", hintingScript("HOST"));
    const std::string program =
        std::string("'") + LEXITURA_GAME_DIR +
        "/lexitura' --headless --data game --server 127.0.0.1:" + std::to_string(server.webSocketPort());
    const std::string script =
        program + " --script host.txt --state-dir host >/dev/null 2>host.err & h=$!; " +
        "for i in $(seq 200); do code=$(grep -o -- '--join [A-Z0-9]\\{4\\}-[A-Z0-9]\\{4\\}' host.err | cut -d' ' -f2); "
        "[ -n \"$code\" ] && break; sleep 0.05; done; " +
        "{ echo \"5 JOIN $code\"; tail -n +2 host.txt; } > join.txt; " + program +
        " --script join.txt --state-dir seat >/dev/null 2>seat.err; s=$?; wait $h; echo $? $s";
    std::string out;
    ASSERT_EQ(runCommand(script, &out), 0);
    EXPECT_EQ(out, "0 0\n") << "host: " << readFile("host.err") << "seat: " << readFile("seat.err");
    EXPECT_EQ(runCommand("cmp host/net/kept-game.txt seat/net/kept-game.txt"), 0);
    EXPECT_EQ(runCommand("cmp host/net/records/*.txt seat/net/records/*.txt"), 0);
    // This machine's own kept game is not the table's.
    EXPECT_EQ(runCommand("test -e host/kept-game.txt -o -e seat/kept-game.txt"), 1);
    EXPECT_NE(readFile("host.err").find("this machine deals"), std::string::npos) << readFile("host.err");
    server.stop();
}

}  // namespace
