// The real program, headless, on a copy of the built game folder (the full
// word lists): both seats set to "CPU" through the options, the game plays
// itself. Every move the computer commits is accepted (its premium lines
// follow the words it tests), the rack panel is seen while it arranges its
// rack, and nothing is written on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "opponent/turn_pacing.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/captured_stream.h"
#include "tests/support/game_program.h"
#include "tests/support/test_support.h"

using shell_testing::runHeadless;
using testing_support::countOf;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

constexpr long QuitFrame = 1000;
// The game starts on frame 20 (the CROSS below) and its first frame is 21.
constexpr long FirstGameFrame = 21;

// Main menu to the options, player 1 to "CPU" (player 2 already is), back,
// and mode 0 started.
const char* const BothSeatsComputer =
    "3 DOWN\n4\n5 DOWN\n6\n7 CROSS\n8\n9 LEFT\n10\n11 CIRCLE\n12\n"
    "13 UP\n14\n15 UP\n16\n17 CROSS\n18\n19 CROSS\n20\n";

std::uint32_t pixelOf(const std::string& path, int x, int y) {
    kit::KitOptions options;
    options.headless = true;
    kit::configure(options);
    kit::setQuitOnLoadFailure(false);
    kit::Image* image = kit::loadImage(path.c_str());
    if (image == nullptr || image->width != kit::ScreenWidth) {
        ADD_FAILURE() << "no picture " << path;
        return 0;
    }
    return image->pixels[static_cast<std::size_t>(y * kit::ScreenWidth + x)];
}

TEST(ComputerRun, TwoComputerSeatsPlayTheGameThemselves) {
    ScratchDir dir;
    shell_testing::copyBuiltGameFolder("0");
    writeFile("script.txt", std::string(BothSeatsComputer) + std::to_string(QuitFrame) + " quit\n");
    std::filesystem::create_directories("shots");
    // The board alone while the computer thinks; the rack panel once it
    // arranges its rack.
    const long thinking = FirstGameFrame + 2;
    const long arranging = FirstGameFrame + ThinkFrames + RackLeadFrames / 2;
    std::string out, err;
    const std::string shots = " --shot " + std::to_string(thinking) + "=shots/thinking.png --shot " +
                              std::to_string(arranging) + "=shots/arranging.png";
    ASSERT_EQ(runHeadless(shots, &out, &err), 0) << err;
    EXPECT_EQ(err, "");

    // The trace of each move the rules were asked about: from its board up
    // to the next one. Every one was accepted: it ends in premium lines.
    std::istringstream lines(out);
    int moves = 0, accepted = 0, premiumLines = 0;
    bool inMove = false, scored = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("p1: ", 0) == 0) {
            if (inMove && scored) ++accepted;
            inMove = true;
            scored = false;
            ++moves;
        } else if (line.rfind("..::|| ", 0) == 0) {
            scored = true;
            ++premiumLines;
        }
    }
    if (inMove && scored) ++accepted;
    // About two and a half seconds a turn: a handful in 1000 frames.
    EXPECT_GE(moves, 4);
    EXPECT_EQ(accepted, moves);
    EXPECT_GE(premiumLines, moves);

    // The status block's corner: the bare board picture while thinking,
    // the blue panel over it while arranging.
    EXPECT_NE(pixelOf("shots/thinking.png", 100, 40), pixelOf("shots/arranging.png", 100, 40));
}

// The pace of the computer's turns in a headless run: the normal one
// whatever the player's kept settings say, so a script plays the same
// frames everywhere; PACE in the script goes round the paces for the run.
TEST(ComputerRun, AHeadlessRunTakesThePaceFromItsScriptNeverFromTheKeptSettings) {
    ScratchDir dir;
    shell_testing::copyBuiltGameFolder("0");
    const std::string quit = std::to_string(QuitFrame) + " quit\n";
    writeFile("normal.txt", std::string(BothSeatsComputer) + quit);
    // PACE twice with the first two presses: instant.
    std::string instant = BothSeatsComputer;
    instant.replace(instant.find("3 DOWN"), 6, "3 DOWN PACE");
    instant.replace(instant.find("5 DOWN"), 6, "5 DOWN PACE");
    writeFile("instant.txt", instant + quit);
    auto run = [](const char* script, std::string& out) {
        std::filesystem::copy_file(script, "script.txt", std::filesystem::copy_options::overwrite_existing);
        std::string err;
        EXPECT_EQ(runHeadless("", &out, &err), 0) << err;
        EXPECT_EQ(err, "");
    };
    std::string plain, kept, quick;
    run("normal.txt", plain);
    writeFile("game/sys/panel.cfg", "pace instant\n");
    run("normal.txt", kept);
    EXPECT_EQ(kept, plain) << "the kept pace changed a headless run";
    EXPECT_EQ(testing_support::readFile("game/sys/panel.cfg"), "pace instant\n") << "a headless run wrote it";
    run("instant.txt", quick);
    // Two or three seconds a turn against one frame: many more moves.
    EXPECT_GE(countOf(quick, "p1: "), 4 * countOf(plain, "p1: "));
}

}  // namespace
