// The real program, headless, with pictures of the companion panel asked
// for: the game's trace and pictures stay what they are without them, and
// the panel's pictures are 320 x 272 with the panel drawn on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/game_program.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/test_support.h"

using shell_testing::runHeadless;
using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// A game against the computer: the title, a new game, the rack panel held,
// a tile laid and the computer's answer.
const std::string Script =
    "3 CROSS\n4\n5 CROSS\n6\n"
    "10 R\n20\n"
    "30 CROSS\n31\n"
    "40 PANEL\n41\n"  // the desk key changes nothing of the game
    "200 quit\n";
const std::vector<long> Frames = {3, 8, 15, 35, 45, 150};

std::string shotOptions(const std::string& option, const std::string& folder) {
    std::string options;
    for (long frame : Frames)
        options += " " + option + " " + std::to_string(frame) + "=" + folder + "/" + std::to_string(frame) + ".png";
    return options;
}

TEST(PanelRun, TheGamesTraceAndPicturesAreTheSameWithThePanelDrawn) {
    ScratchDir dir;
    shell_testing::writeGameFolder("game");
    writeFile("script.txt", Script);
    std::filesystem::create_directories("plain");
    std::filesystem::create_directories("with/panel");
    std::string plainOut, withOut, err;
    ASSERT_EQ(runHeadless(shotOptions("--shot", "plain"), &plainOut, &err), 0) << err;
    ASSERT_EQ(runHeadless(shotOptions("--shot", "with") + shotOptions("--panel-shot", "with/panel"), &withOut, &err), 0)
        << err;
    EXPECT_EQ(withOut, plainOut);
    for (long frame : Frames) {
        const std::string name = "/" + std::to_string(frame) + ".png";
        EXPECT_EQ(readFile("with" + name), readFile("plain" + name)) << "frame " << frame;
        kit::KitOptions options;
        options.headless = true;
        kit::configure(options);
        kit::setQuitOnLoadFailure(false);
        kit::Image* panel = kit::loadImage(("with/panel" + name).c_str());
        ASSERT_NE(panel, nullptr) << "no panel picture of frame " << frame;
        EXPECT_EQ(panel->width, kit::PanelWidth);
        EXPECT_EQ(panel->height, kit::PanelHeight);
        bool drawn = false;
        for (std::uint32_t pixel : panel->pixels) drawn = drawn || pixel != panel->pixels[0];
        EXPECT_TRUE(drawn) << "the panel of frame " << frame << " is one colour";
    }
}

}  // namespace
