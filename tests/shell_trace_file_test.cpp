// Where the trace goes: standard output by default and with "--trace -", a
// file with --trace FILE (emptied at each start), the user's state folder's
// trace.txt with --from-desktop; a file that cannot be written is said. The
// state folder's trace.txt is only ever a regular file of its own: a named
// pipe or a link there leaves the trace on standard output after one line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/game_program.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/test_support.h"

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

class TraceFile : public ::testing::Test {
protected:
    void SetUp() override {
        shell_testing::writeGameFolder("game");
        writeFile("script.txt", "3 CROSS\n4\n5 CROSS\n6\n20 quit\n");  // into a game: the deal's lines too
        ASSERT_EQ(run("", "", &plain, &err), 0) << err;
        ASSERT_NE(plain.find("ciao"), std::string::npos);
    }

    int run(const std::string& environment, const std::string& options, std::string* out, std::string* error) {
        return shell_testing::runHeadless(options, out, error, environment);
    }

    ScratchDir dir;
    std::string plain, err;
};

TEST_F(TraceFile, DashIsStandardOutputAndAFileTakesTheSameBytes) {
    std::string out;
    ASSERT_EQ(run("", " --trace -", &out, &err), 0) << err;
    EXPECT_EQ(out, plain);

    writeFile("old-trace.txt", std::string(200000, 'x'));  // a longer trace of an earlier start
    ASSERT_EQ(run("", " --trace old-trace.txt", &out, &err), 0) << err;
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
    EXPECT_EQ(readFile("old-trace.txt"), plain) << "the file was not replaced";
}

TEST_F(TraceFile, FromTheDesktopItGoesToTheStateFolder) {
    std::string out;
    ASSERT_EQ(run("env XDG_STATE_HOME=\"$PWD/state\" ", " --from-desktop", &out, &err), 0) << err;
    EXPECT_EQ(out, "");
    EXPECT_EQ(readFile("state/lexitura/trace.txt"), plain);

    ASSERT_EQ(run("env -u XDG_STATE_HOME HOME=\"$PWD/home\" ", " --from-desktop", &out, &err), 0) << err;
    EXPECT_EQ(readFile("home/.local/state/lexitura/trace.txt"), plain);

    // With no state folder at all the game starts all the same, as from a terminal.
    ASSERT_EQ(run("env -u XDG_STATE_HOME -u HOME ", " --from-desktop", &out, &err), 0) << err;
    EXPECT_EQ(out, plain);
    EXPECT_NE(err.find("no state folder"), std::string::npos) << err;
}

TEST_F(TraceFile, FromTheDesktopAPipeOrALinkIsNeitherWaitedOnNorFollowed) {
    std::filesystem::create_directories("state/lexitura");
    const std::string trace = "state/lexitura/trace.txt";
    writeFile("own-file.txt", "a player's own file\n");
    struct Case {
        const char* what;
        const char* said;
    };
    for (const Case& c :
         {Case{"pipe without a reader", "is a named pipe"}, Case{"pipe with a reader", "is a named pipe"},
          Case{"link to a file", "is a symbolic link"}, Case{"link to nothing", "is a symbolic link"}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(trace);
        const std::string what = c.what;
        int reader = -1;
        if (what.starts_with("pipe")) {
            ASSERT_EQ(mkfifo(trace.c_str(), 0600), 0);
            if (what == "pipe with a reader") reader = open(trace.c_str(), O_RDONLY | O_NONBLOCK);
        } else {
            std::filesystem::create_symlink(what == "link to a file" ? "../../own-file.txt" : "../../nothing.txt",
                                            trace);
        }
        std::string out;
        // A start that waited on the pipe would be stopped here and fail.
        EXPECT_EQ(run("timeout 60 env XDG_STATE_HOME=\"$PWD/state\" ", " --from-desktop", &out, &err), 0) << err;
        if (reader >= 0) close(reader);
        EXPECT_EQ(out, plain);
        EXPECT_EQ(err, "lexitura: cannot write the trace to " + std::filesystem::absolute("state").string() +
                           "/lexitura/trace.txt: " + c.said +
                           (what.starts_with("pipe") ? ", not a regular file" : ", which is not followed") +
                           "; the trace goes to standard output\n");
        EXPECT_EQ(readFile("own-file.txt"), "a player's own file\n");
        EXPECT_FALSE(std::filesystem::exists("nothing.txt"));
    }
}

TEST_F(TraceFile, AFileThatCannotBeWrittenIsSaidAndNothingStarts) {
    std::filesystem::create_directories("a-folder");
    writeFile("not-a-folder", "");
    for (const char* path : {"a-folder", "not-a-folder/trace.txt"}) {
        std::string out;
        EXPECT_EQ(run("", std::string(" --trace ") + path, &out, &err), 4) << path;
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(path), std::string::npos) << err;
    }
}

}  // namespace
