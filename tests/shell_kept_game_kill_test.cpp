// The real program killed outright (SIGKILL) at random moments of a game
// the computer plays against itself: the kept game it leaves is always one
// the game wrote after a whole turn, never a broken file, although the
// writes are made on a thread of their own beside the frames.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "tests/support/game_program.h"
#include "tests/support/test_support.h"

using shell_testing::headlessCommand;
using shell_testing::runHeadless;
using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Both seats to "CPU" through the options, then mode 0; the game plays
// itself until the quit.
const char* const BothSeatsComputer =
    "3 DOWN\n4\n5 DOWN\n6\n7 CROSS\n8\n9 LEFT\n10\n11 CIRCLE\n12\n"
    "13 UP\n14\n15 UP\n16\n17 CROSS\n18\n19 CROSS\n20\n";
// Long enough for a dozen turns; shorter under AddressSanitizer, where
// every frame costs far more.
const long QuitFrame = testing_support::UnderAddressSanitizer ? 700 : 2000;

// The program on the copied folder, its output thrown away.
// The shell execs the game in its own place, so the child is the game.
pid_t startGame(const std::string& stateFolder) {
    const std::string command = "exec " + headlessCommand(" --state-dir " + stateFolder);
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

TEST(KeptGameKill, AKilledGameLeavesTheKeptGameOfATurnBeforeOrAfterNeverABrokenOne) {
    ScratchDir dir;
    shell_testing::copyBuiltGameFolder("1");
    writeFile("script.txt", std::string(BothSeatsComputer) + std::to_string(QuitFrame) + " quit\n");

    // The whole run, for its length and its final record.
    const auto began = std::chrono::steady_clock::now();
    std::string err;
    ASSERT_EQ(runHeadless(" --state-dir whole", nullptr, &err), 0) << err;
    const auto length = std::chrono::steady_clock::now() - began;
    KeptGame whole;
    ASSERT_TRUE(readKeptGame(readFile("whole/kept-game.txt"), whole).ok());
    ASSERT_GE(whole.record.turns.size(), 3u);
    // The files are written beside the frames; the run's end waits for them,
    // so the record filed at the end is there and holds every turn kept.
    std::vector<std::string> records;
    for (const auto& entry : std::filesystem::directory_iterator("whole/records"))
        records.push_back(entry.path().string());
    ASSERT_EQ(records.size(), 1u);
    GameRecord filed;
    ASSERT_TRUE(readRecord(readFile(records[0]), filed).ok());
    EXPECT_EQ(filed, whole.record);
    EXPECT_EQ(whole.position.turnCount, static_cast<std::int16_t>(whole.record.turns.size()));

    std::mt19937 random(19);
    const long longest = std::chrono::duration_cast<std::chrono::microseconds>(length).count();
    // On a busy machine the killed runs go slower than the whole one did, and
    // more of the moments fall before the first turn: a few more runs then,
    // until enough of them find a game kept.
    const int leastRuns = testing_support::UnderAddressSanitizer ? 4 : 8;
    const int wantedWithAGame = testing_support::UnderAddressSanitizer ? 1 : 3;
    int killedWithAGame = 0;
    for (int run = 0; run < leastRuns || (killedWithAGame < wantedWithAGame && run < 3 * leastRuns); ++run) {
        const std::string folder = "killed-" + std::to_string(run);
        const pid_t pid = startGame(folder);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned long>(longest)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!std::filesystem::exists(folder + "/kept-game.txt")) continue;  // killed before the first turn
        ++killedWithAGame;

        // Whole and readable, and the game as it stood after one of its turns.
        KeptGame kept;
        const ReadProblem read = readKeptGame(readFile(folder + "/kept-game.txt"), kept);
        ASSERT_TRUE(read.ok()) << folder << ": " << read.problem;
        const std::size_t turns = kept.record.turns.size();
        ASSERT_LE(turns, whole.record.turns.size());
        EXPECT_GE(turns, 1u);
        EXPECT_EQ(kept.record.header, whole.record.header);
        for (std::size_t k = 0; k < turns; ++k) EXPECT_EQ(kept.record.turns[k], whole.record.turns[k]) << k;
        EXPECT_EQ(kept.position.turnCount, static_cast<std::int16_t>(turns));
        // A killed run leaves at most the temporary file of a write, never a
        // second kept game.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "kept-game.txt" || name == "records" || name == "keeping.lock" ||
                        name.rfind(".kept-game.txt.", 0) == 0)
                << name;
        }
    }
    // The moments spread over the run: most of them find a game kept.
    EXPECT_GE(killedWithAGame, wantedWithAGame);
}

}  // namespace
