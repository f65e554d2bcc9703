// Two runs of the real program on one state folder, in every order that
// matters: the first to start keeps the games there, a second started
// meanwhile says so and keeps nothing (no kept game, no record, no file
// touched), and whatever order they run in, no turn of either game is in no
// file. A run killed outright lets the folder go, and the next clears the
// temporary files its writes left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "tests/support/game_program.h"
#include "tests/support/test_support.h"

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Both seats to "CPU" through the options, then mode 0: the game plays
// itself until the quit.
const char* const NewComputerGame =
    "3 DOWN\n4\n5 DOWN\n6\n7 CROSS\n8\n9 LEFT\n10\n11 CIRCLE\n12\n"
    "13 UP\n14\n15 UP\n16\n17 CROSS\n18\n19 CROSS\n20\n";

// A run of the game in the background on the state folder "state".
struct GameRun {
    pid_t pid = -1;
    std::string errFile;
};

GameRun startRun(const std::string& name, const std::string& script, const std::string& options) {
    writeFile(name + ".script", script);
    GameRun run;
    run.errFile = name + ".err";
    const std::string command = "exec " + shell_testing::GameProgram + " --headless --data game --script " + name +
                                ".script --state-dir state" + options;
    run.pid = fork();
    if (run.pid == 0) {
        const int out = ::open("/dev/null", O_WRONLY);
        const int err = ::open(run.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return run;
}

int finish(GameRun& run) {
    int status = 0;
    waitpid(run.pid, &status, 0);
    run.pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A whole run from start to end: its status, its standard error.
int runToEnd(const std::string& name, const std::string& script, const std::string& options, std::string& err) {
    GameRun run = startRun(name, script, options);
    const int status = finish(run);
    err = readFile(run.errFile);
    return status;
}

KeptGame keptGame() {
    KeptGame kept;
    if (!readKeptGame(readFile("state/kept-game.txt"), kept).ok()) return KeptGame{};
    return kept;
}

std::size_t keptTurns() { return keptGame().record.turns.size(); }

// Waits (polling, at most 60 s) until the kept game holds `turns` turns;
// with `notOf`, of a game other than the one filed under that name.
bool waitForTurns(std::size_t turns, const std::string& notOf = "") {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const KeptGame kept = keptGame();
        if (kept.record.turns.size() >= turns && kept.recordName != notOf) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        // The run writes the file; reading it without a pause would take a
        // core from it on a two-core machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Every file under the folder and its bytes: what a run left.
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = readFile(entry.path().string());
    return files;
}

// The records filed, read.
std::vector<GameRecord> records() {
    std::vector<GameRecord> read;
    for (const auto& entry : std::filesystem::directory_iterator("state/records")) {
        GameRecord record;
        if (readRecord(readFile(entry.path().string()), record).ok()) read.push_back(record);
    }
    return read;
}

// The kept game: every turn of its position is in its record, and its
// record is filed with all of them.
void expectKeptGameWhole(const char* who) {
    KeptGame kept;
    const ReadProblem read = readKeptGame(readFile("state/kept-game.txt"), kept);
    ASSERT_TRUE(read.ok()) << who << ": " << read.problem;
    EXPECT_EQ(static_cast<std::size_t>(kept.position.turnCount - kept.record.header.firstTurn),
              kept.record.turns.size())
        << who;
    GameRecord filed;
    ASSERT_TRUE(readRecord(readFile("state/records/" + kept.recordName), filed).ok()) << who;
    EXPECT_EQ(filed, kept.record) << who;
}

const std::string Refused = "is kept in by another window of the game";

class TwoWindows : public ::testing::Test {
protected:
    void SetUp() override { shell_testing::copyBuiltGameFolder("1"); }
    ScratchDir dir;
};

// One after the other: the second keeps as the first did, and goes on with
// its game; the game's one record holds every turn of both runs.
TEST_F(TwoWindows, OneAfterTheOther) {
    std::string err;
    ASSERT_EQ(runToEnd("a", std::string(NewComputerGame) + "1500 quit\n", "", err), 0) << err;
    const std::size_t first = keptTurns();
    ASSERT_GE(first, 4u);
    ASSERT_EQ(runToEnd("b", "1000 quit\n", " --continue", err), 0) << err;
    EXPECT_EQ(err.find(Refused), std::string::npos) << err;
    EXPECT_GT(keptTurns(), first);
    expectKeptGameWhole("b");
    EXPECT_EQ(records().size(), 1u);
}

struct Interleaving {
    const char* name;
    const char* firstOptions;  // the run that starts first and is held
    bool keptBefore;           // a game is kept before either starts
    const char* secondScript;  // the run started while the first is held
    const char* secondOptions;
    friend void PrintTo(const Interleaving& c, std::ostream* os) { *os << c.name; }
};

class HeldFirstRun : public TwoWindows, public ::testing::WithParamInterface<Interleaving> {};

// The first run is held (stopped) in the middle of its game while the
// second runs from start to end: the second says it keeps nothing and
// leaves every file as it was; the first then goes on and ends as it
// would have, every turn of its game kept and filed, and the game kept
// before either started is filed whole.
TEST_P(HeldFirstRun, TheSecondKeepsNothingAndNoTurnIsLost) {
    const Interleaving& c = GetParam();
    std::string err;
    std::size_t before = 0;
    std::string earlierName;
    if (c.keptBefore) {
        ASSERT_EQ(runToEnd("earlier", std::string(NewComputerGame) + "1000 quit\n", "", err), 0) << err;
        before = keptTurns();
        earlierName = keptGame().recordName;
        ASSERT_GE(before, 3u);
    }
    const bool continues = !std::string(c.firstOptions).empty();
    GameRun first = startRun("first", std::string(continues ? "" : NewComputerGame) + "200000 quit\n", c.firstOptions);
    // Held once its own game has gone on a few turns.
    ASSERT_TRUE(continues ? waitForTurns(before + 5) : waitForTurns(5, earlierName));
    ASSERT_EQ(kill(first.pid, SIGSTOP), 0);
    const auto held = filesUnder("state");

    ASSERT_EQ(runToEnd("second", c.secondScript, c.secondOptions, err), 0) << err;
    EXPECT_NE(err.find("lexitura: the state folder "), std::string::npos) << err;
    EXPECT_NE(err.find(Refused + ": the games of this window are not kept and no record is filed\n"), std::string::npos)
        << err;
    EXPECT_TRUE(filesUnder("state") == held) << "the second run changed the state folder";

    // The first goes on, and ends as a closed window does.
    ASSERT_EQ(kill(first.pid, SIGCONT), 0);
    ASSERT_TRUE(waitForTurns(keptTurns() + 3));
    ASSERT_EQ(kill(first.pid, SIGTERM), 0);
    EXPECT_EQ(finish(first), 0);
    EXPECT_EQ(readFile(first.errFile), "");
    expectKeptGameWhole("first");
    if (c.keptBefore) {
        // The game kept before is filed with every one of its turns (or
        // goes on in the kept game, when the first run continued it).
        std::size_t longest = 0;
        for (const GameRecord& record : records()) longest = std::max(longest, record.turns.size());
        EXPECT_GE(longest, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, HeldFirstRun,
    ::testing::Values(
        // A game in the first window; a second one starts a game of its own.
        Interleaving{"secondStartsAGame", "", false, "3\n4\n5 CROSS\n6\n7 CROSS\n8\n400 quit\n", ""},
        // The case: the first continues the kept game and goes on;
        // the second, on the title meanwhile, starts a new game.
        Interleaving{"firstContinuesSecondStartsAGame", " --continue", true, "3\n4\n5 CROSS\n6\n7 CROSS\n8\n400 quit\n",
                     ""},
        // The first starts a new game over a kept one; the second asks to
        // continue the kept game.
        Interleaving{"secondAsksToContinue", "", true, "100 quit\n", " --continue"},
        // Both continue it.
        Interleaving{"bothContinue", " --continue", true, "100 quit\n", " --continue"}),
    [](const ::testing::TestParamInfo<Interleaving>& info) { return std::string(info.param.name); });

// A run killed outright lets the folder go with its process; the next run
// keeps there, continues the game, and clears the temporary files of the
// killed writes (only its own kinds of name, only regular files).
TEST_F(TwoWindows, AKilledRunLetsTheFolderGoAndItsTemporariesAreCleared) {
    GameRun first = startRun("first", std::string(NewComputerGame) + "200000 quit\n", "");
    ASSERT_TRUE(waitForTurns(4));
    ASSERT_EQ(kill(first.pid, SIGKILL), 0);
    finish(first);
    const std::size_t turns = keptTurns();
    KeptGame kept;
    ASSERT_TRUE(readKeptGame(readFile("state/kept-game.txt"), kept).ok());
    writeFile("state/.kept-game.txt.Ab12Cd", "half a kept game");
    writeFile("state/records/." + kept.recordName + ".x9Y8z7", "half a record");
    writeFile("state/.kept-game.txt.notours", "a name of another kind");
    writeFile("state/records/.notes.txt.Ab12Cd", "not a record's");
    std::filesystem::create_directories("state/.kept-game.txt.Dir123");
    std::string err;
    ASSERT_EQ(runToEnd("second", "600 quit\n", " --continue", err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_FALSE(std::filesystem::exists("state/.kept-game.txt.Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists("state/records/." + kept.recordName + ".x9Y8z7"));
    EXPECT_TRUE(std::filesystem::exists("state/.kept-game.txt.notours"));
    EXPECT_TRUE(std::filesystem::exists("state/records/.notes.txt.Ab12Cd"));
    EXPECT_TRUE(std::filesystem::is_directory("state/.kept-game.txt.Dir123"));
    EXPECT_GT(keptTurns(), turns);
    expectKeptGameWhole("second");
}

}  // namespace
