// The program's options: what they set, and the command lines refused with
// status 2 before the game starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/start/command_line.h"
#include "tests/support/test_support.h"

using testing_support::runCommand;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Checks how option lists become settings, by calling parseCommandLine directly and, where the
// exit status and the output streams matter, by running the built program through runCommand. A
// parse returns ok, an error text, warnings and the settings themselves, so the tests look at ok
// before they trust the rest. Tests that need files hold a ScratchDir, which makes a scratch
// folder the current one; short names such as run.txt then resolve there, for the parser and for
// the program alike. The refused lines form one table, and each row goes through both the parser
// and the program.
const std::string Game = LEXITURA_GAME_DIR "/lexitura";

TEST(CommandLine, DefaultsMatchAWindowedRun) {
    // The list holds the options alone, without the program's name in front.
    const CommandLineResult r = parseCommandLine({});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.line.kit.headless);
    EXPECT_EQ(r.line.kit.scale, 2);
    EXPECT_FALSE(r.line.kit.fullscreen);
    EXPECT_EQ(r.line.kit.startTime, 1000000000);
    EXPECT_TRUE(r.line.dataDir.empty());
    EXPECT_FALSE(r.line.help);
}

TEST(CommandLine, EveryOptionLands) {
    ScratchDir dir;
    // Each script line gives a frame and what is held from then on, until the next line changes
    // it. DOWN is held on frame 3 only, because the bare 4 lets go of everything; CROSS and L are
    // held from 5, and the last line sets the quit frame.
    writeFile("run.txt", "3 DOWN\n4\n5 CROSS L\n9 quit\n");
    const CommandLineResult r = parseCommandLine({"--data", "somewhere", "--scale", "3", "--fullscreen", "--headless",
                                                  "--script", "run.txt", "--shot", "4=a.png", "--shot", "0=/tmp/b.png",
                                                  "--time", "1234", "--state-dir", "kept", "--continue"});
    ASSERT_TRUE(r.ok) << r.error;
    // The data folder is kept as typed, unlike the shot and state paths below, which are made
    // absolute.
    EXPECT_EQ(r.line.dataDir, "somewhere");
    EXPECT_EQ(r.line.kit.scale, 3);
    EXPECT_TRUE(r.line.kit.fullscreen);
    EXPECT_TRUE(r.line.kit.headless);
    EXPECT_EQ(r.line.kit.startTime, 1234);
    // A repeated --shot adds a picture instead of replacing the last one, and the order given is
    // kept. The size is asserted because the lines below index into the list.
    ASSERT_EQ(r.line.kit.shots.size(), 2u);
    EXPECT_EQ(r.line.kit.shots[0].frame, 4);
    // The game runs in its own folder: the picture goes where the player was.
    EXPECT_EQ(r.line.kit.shots[0].path, (std::filesystem::current_path() / "a.png").string());
    EXPECT_EQ(r.line.kit.shots[1].frame, 0);
    EXPECT_EQ(r.line.kit.shots[1].path, "/tmp/b.png");
    EXPECT_EQ(r.line.kit.quitFrame, 9);
    EXPECT_EQ(r.line.stateDir, (std::filesystem::current_path() / "kept").string());
    EXPECT_TRUE(r.line.continueGame);
    // An unset heldAt could not be called, so this has to stop the test before the calls below.
    ASSERT_TRUE(r.line.kit.heldAt);
    EXPECT_EQ(r.line.kit.heldAt(2), 0u);
    EXPECT_EQ(r.line.kit.heldAt(3), 0x40u);
    EXPECT_EQ(r.line.kit.heldAt(4), 0u);
    // Frame 7 has no script line of its own: it still holds both buttons pressed at frame 5.
    EXPECT_EQ(r.line.kit.heldAt(7), 0x4000u | 0x100u);
}

TEST(CommandLine, HeadlessWithoutScriptQuitsAfterStartUp) {
    const CommandLineResult r = parseCommandLine({"--headless"});
    ASSERT_TRUE(r.ok) << r.error;
    // Quit frame 0 still lets the start-up draw frames 0 and 1, which is why a shot of frame 1
    // gets no warning further down.
    EXPECT_EQ(r.line.kit.quitFrame, 0);
}

TEST(CommandLine, HelpIsNotAnError) {
    const CommandLineResult r = parseCommandLine({"--help"});
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.line.help);
    EXPECT_NE(usageText().find("--shot F=FILE"), std::string::npos);
    // Every exit status is named, the window's keys beside the console's.
    for (const char* piece : {"0 normal end", "1 a data file", "2 a bad command line", "3 no window could be opened",
                              "4 the trace or a picture", "5 an unexpected internal error", "6 the display was lost",
                              "Enter = CROSS", "Escape = CIRCLE"})
        EXPECT_NE(usageText().find(piece), std::string::npos) << piece;
}

struct BadLine {
    std::vector<std::string> args;
    const char* reason;  // a piece of the message
};

// GoogleTest finds this by its name and argument type, so it must stay in BadLine's namespace;
// failures then show the arguments. The quotes make an empty argument visible.
void PrintTo(const BadLine& bad, std::ostream* os) {
    for (const std::string& arg : bad.args) *os << "'" << arg << "' ";
}

class RefusedCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusedCommandLine, IsRefusedWithItsReason) {
    ScratchDir dir;
    // Both scripts go wrong on their second line, which is the line number the table expects: here
    // the frames run backwards, in typo.txt JUMP is no button. The table's missing.txt must not be
    // created.
    writeFile("bad.txt", "3 DOWN\n2 UP\n");
    writeFile("typo.txt", "3 DOWN\n5 JUMP\n");
    const BadLine& bad = GetParam();
    const CommandLineResult r = parseCommandLine(bad.args);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(bad.reason), std::string::npos) << r.error;

    // The program itself: status 2, the reason and the usage on standard
    // error, nothing on standard output.
    std::string command = Game;
    // The quotes carry an empty argument, or one with a blank such as "ABCD 2345", through the
    // shell as a single word. An argument holding a single quote would break this, so the table
    // must not gain one.
    for (const std::string& arg : bad.args) command += " '" + arg + "'";
    std::string out, err;
    EXPECT_EQ(runCommand(command, &out, &err), 2);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find(bad.reason), std::string::npos) << err;
    EXPECT_NE(err.find("usage: lexitura"), std::string::npos) << err;
}

// A reason need only occur somewhere in the message. Rows about the content of a script, shot or
// time also pass --headless, since without it the complaint would be the missing --headless. The
// refused times of 1 and fifteen zeros lie one step beyond the bounds TimeBoundsAreTaken accepts,
// and port 70000 is above the 65535 a port can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLine,
    ::testing::Values(
        BadLine{{"--frobnicate"}, "unknown option \"--frobnicate\""}, BadLine{{"extra"}, "unknown option \"extra\""},
        BadLine{{"--data"}, "--data needs a value"}, BadLine{{"--scale", "0"}, "--scale"},
        BadLine{{"--scale", "9"}, "--scale"}, BadLine{{"--scale", "2x"}, "--scale"},
        BadLine{{"--scale", ""}, "--scale"}, BadLine{{"--headless", "--shot", "5"}, "--shot"},
        BadLine{{"--headless", "--shot", "-1=a.png"}, "--shot"}, BadLine{{"--headless", "--shot", "x=a.png"}, "--shot"},
        BadLine{{"--headless", "--shot", "5="}, "names no file"}, BadLine{{"--headless", "--time", "soon"}, "--time"},
        BadLine{{"--headless", "--time"}, "--time needs a value"},
        BadLine{{"--state-dir", ""}, "--state-dir needs a folder"},
        // The clock adds the frame's second to it: the sum must fit.
        BadLine{{"--headless", "--time", "9223372036854775807"}, "--time wants whole seconds from"},
        BadLine{{"--headless", "--time", "1000000000000000"}, "--time wants whole seconds from"},
        BadLine{{"--headless", "--time", "-1000000000000000"}, "--time wants whole seconds from"},
        BadLine{{"--headless", "--script", "."}, "cannot read the script \".\": is a directory"},
        BadLine{{"--headless", "--script", "/dev/zero"}, "\"/dev/zero\": is a device"},
        BadLine{{"--script", "bad.txt"}, "--script needs --headless"},
        BadLine{{"--shot", "3=a.png"}, "--shot needs --headless"}, BadLine{{"--time", "5"}, "--time needs --headless"},
        BadLine{{"--headless", "--script", "missing.txt"}, "cannot read the script \"missing.txt\""},
        BadLine{{"--headless", "--script", "bad.txt"}, "script line 2"},
        BadLine{{"--headless", "--script", "typo.txt"}, "script line 2"},
        BadLine{{"--join", "ABCD-234"}, "--join wants a game's code"},
        BadLine{{"--join", "ABCD-2340"}, "--join wants a game's code"},  // 0 is no code letter
        BadLine{{"--watch", "ABCD 2345"}, "--watch wants a game's code"},
        BadLine{{"--join", "ABCD-2345", "--watch", "ABCD-2345"}, "--host, --join and --watch cannot go together"},
        BadLine{{"--host", "--join", "ABCD-2345"}, "--host, --join and --watch cannot go together"},
        BadLine{{"--host", "--replay", "game.txt"}, "cannot go with --continue or --replay"},
        BadLine{{"--join", "ABCD-2345", "--continue"}, "cannot go with --continue or --replay"},
        BadLine{{"--server", "localhost"}, "--server wants HOST:PORT"},
        BadLine{{"--server", "localhost:70000"}, "--server wants HOST:PORT"},
        BadLine{{"--server", ":4223"}, "--server wants HOST:PORT"}));

TEST(CommandLine, AGameFromAfarTakesItsCodeAsTyped) {
    const CommandLineResult r = parseCommandLine({"--join", "abcd-2345", "--server", "example.org:8443"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.line.netRole, CommandLine::NetRole::Join);
    // The code is stored in capitals and without its dash; the watch case below shows that the
    // dash may be left out.
    EXPECT_EQ(r.line.netCode, "ABCD2345");
    EXPECT_EQ(r.line.netHost, "example.org");
    EXPECT_EQ(r.line.netPort, 8443);
    EXPECT_EQ(parseCommandLine({"--host"}).line.netRole, CommandLine::NetRole::Host);
    const CommandLineResult watch = parseCommandLine({"--watch", "ZZZZ9999"});
    ASSERT_TRUE(watch.ok) << watch.error;
    EXPECT_EQ(watch.line.netRole, CommandLine::NetRole::Watch);
    // No --server was given here, so host and port are the defaults.
    EXPECT_EQ(watch.line.netHost, "127.0.0.1");
    EXPECT_EQ(watch.line.netPort, 4223);
}

TEST(CommandLine, TimeBoundsAreTaken) {
    for (const char* seconds : {"999999999999999", "-999999999999999"}) {
        const CommandLineResult r = parseCommandLine({"--headless", "--time", seconds});
        ASSERT_TRUE(r.ok) << r.error;
        // Comparing as text shows that neither a digit nor the sign was lost.
        EXPECT_EQ(std::to_string(r.line.kit.startTime), seconds);
    }
}

TEST(CommandLine, ShotsTheRunNeverReachesAreWarnedAbout) {
    ScratchDir dir;
    writeFile("run.txt", "5 quit\n");
    // Frames 0 and 1 are drawn by the start-up whatever the script says.
    const CommandLineResult r = parseCommandLine(
        {"--headless", "--script", "run.txt", "--shot", "4=a.png", "--shot", "5=b.png", "--shot", "9=c.png"});
    ASSERT_TRUE(r.ok) << r.error;
    // A shot is late when its frame is not below the quit frame: with quit at 5, frame 4 is drawn
    // while 5 and 9 are not. That only warns, and the parse still succeeds.
    ASSERT_EQ(r.warnings.size(), 2u);
    EXPECT_EQ(r.warnings[0],
              "--shot 5: the run quits at frame 5, so frame 5 is never drawn and its picture never written");
    EXPECT_NE(r.warnings[1].find("--shot 9:"), std::string::npos);
    const CommandLineResult early = parseCommandLine({"--headless", "--shot", "1=a.png", "--shot", "2=b.png"});
    ASSERT_EQ(early.warnings.size(), 1u);
    EXPECT_NE(early.warnings[0].find("--shot 2:"), std::string::npos);
}

TEST(CommandLine, ARelativeShotWithoutACurrentFolderIsRefused) {
    ScratchDir dir;
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    // The process now stands in a folder that no longer exists, so a relative path has nothing to
    // be resolved against. The removal needs the full path because "gone" is itself the current
    // folder.
    std::filesystem::remove(std::filesystem::path(dir.path()) / "gone");
    const CommandLineResult r = parseCommandLine({"--headless", "--shot", "0=a.png"});
    // Go back before any check, so that the rest of the test and the ScratchDir's clean-up run
    // from a folder that exists.
    std::filesystem::current_path(dir.path());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("the current folder cannot be found"), std::string::npos) << r.error;
}

TEST(Program, MissingGameFolderIsRefused) {
    ScratchDir dir;
    std::string out, err;
    // The parser accepts a --data folder without looking for it, as EveryOptionLands shows with
    // "somewhere"; it is the program that refuses a missing one, with the same status as a bad
    // command line.
    EXPECT_EQ(runCommand(Game + " --headless --data no-such-folder", &out, &err), 2);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("no-such-folder"), std::string::npos) << err;
}

TEST(Program, HelpGoesToStandardError) {
    std::string out, err;
    // Asking for help ends with status 0, though the text goes to the same stream as a refusal's
    // usage.
    EXPECT_EQ(runCommand(Game + " --help", &out, &err), 0);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("usage: lexitura"), std::string::npos);
}

}  // namespace
