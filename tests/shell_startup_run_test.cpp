// Scripted headless runs of the real program on a small game folder: the
// start-up trace, the pictures of the title screens, the saved language and
// the files it cannot do without.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/game_program.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/test_support.h"

using namespace shell_testing;
using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Pixels are packed with alpha in the top byte and red in the lowest, so opaque red is 0xff0000ff.
// The console picture has a black background; the menu pictures are checked against green.
constexpr std::uint32_t Green = 0xff00ff00;
constexpr std::uint32_t Red = 0xff0000ff;
constexpr std::uint32_t Black = 0xff000000;

// The expected figures are asked of the headless kit in this process, not written down, so the
// trace still matches if the kit's figure changes. The format must hold three int conversions, in
// the order bytes, kb, Mb. Division rounds down: 33000000 bytes give 32226 kb and 31 Mb.
std::string memoryLine(const char* format) {
    kit::KitOptions options;
    options.headless = true;
    kit::configure(options);
    const std::int64_t bytes = kit::memoryStatus().maxAvailable;
    char line[200];
    // The casts are needed because %i reads an int, and the quotients are 64-bit.
    std::snprintf(line, sizeof line, format, static_cast<int>(bytes), static_cast<int>(bytes / 1024),
                  static_cast<int>(bytes / 1048576));
    return line;
}

// The start-up trace up to the self-test, with the language's own lines.
std::string startupTrace(const std::string& dictionaryLines, const std::string& selfTest) {
    // The trace is compared whole, so spacing and blank lines count: these seven newlines are
    // followed by the one that opens the memory line, eight in all.
    return std::string(7, '\n') + memoryLine("\nStarting free Ram: %10i b | %10i kb | %10i Mb\n") +
           "Charging fonts...\t\tDone.\n"
           "Charging images..." +
           dictionaryLines +
           "\nCharged Dictionary!  !\n\n"
           "1\n1\n1\n1\n"
           "\t\tDone.\n"
           "reading Cfg...\t\t\tDone.\t\t\n"
           "Charging Menu's strings...\tDone.\t\t\n" +
           memoryLine("\nFree Ram:          %10i b | %10i kb | %10i Mb\n") + selfTest;
}

// The first number fits the word's length less two and the second its first letter counted from A
// = 0: PROBLEMI has 8 letters and starts with P, giving 6 and 15.
const std::string ItalianLoad = "0 0 0 AB\n2 2 0 CASA\n6 15 0 PROBLEMI\n";
const std::string EnglishLoad = "0 0 0 AT\n1 3 0 DOG\n2 22 0 WORD\n";

// Paths in the tests are relative to the scratch folder. googletest builds a new fixture for each
// test, so a file changed or removed by one does not reach the next.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override { writeGameFolder("game"); }

    // Runs the program on the folder with this script; shots land in shots/.
    int run(const std::string& script, const std::vector<long>& shotFrames, std::string* out, std::string* err,
            const std::string& environment = "") {
        // Written even when empty, so a run without input still has its script file.
        writeFile("script.txt", script);
        std::filesystem::create_directories("shots");
        std::string shots;
        // Frame 3 adds " --shot 3=shots/3.png"; shot() builds the same path to find the picture
        // again.
        for (long frame : shotFrames)
            shots += " --shot " + std::to_string(frame) + "=shots/" + std::to_string(frame) + ".png";
        return runHeadless(shots, out, err, environment);
    }

    // The picture of frame F, 480 x 272.
    std::vector<std::uint32_t> shot(long frame) {
        kit::KitOptions options;
        options.headless = true;
        kit::configure(options);
        // With this off, a picture that is absent or unreadable comes back as null and is reported
        // as a test failure, where otherwise the kit would end the test process.
        kit::setQuitOnLoadFailure(false);
        const std::string path = "shots/" + std::to_string(frame) + ".png";
        kit::Image* image = kit::loadImage(path.c_str());
        // The size has to be right because inkIn() hands on a bare pointer, with no length to
        // check its boxes against.
        if (image == nullptr || image->width != kit::ScreenWidth || image->height != kit::ScreenHeight) {
            ADD_FAILURE() << "no picture of frame " << frame;
            // ASSERT macros cannot be used in a function that returns a value. A full-sized blank
            // picture keeps the caller's later box checks within bounds.
            return std::vector<std::uint32_t>(kit::ScreenWidth * kit::ScreenHeight, 0);
        }
        return image->pixels;
    }

    // The far edges are exclusive: 0, 0, 480, 272 is the whole picture. It shows that something is
    // drawn in the box, not what it says.
    static bool inkIn(const std::vector<std::uint32_t>& pixels, int x0, int y0, int x1, int y1,
                      std::uint32_t background) {
        return boxHasOtherThan(pixels.data(), x0, y0, x1, y1, background);
    }

    ScratchDir dir;
};

TEST_F(GameRun, StartUpTraceInItalian) {
    std::string out, err;
    EXPECT_EQ(run("", {}, &out, &err), 0);
    EXPECT_EQ(out, startupTrace(ItalianLoad, "6 15 0 PROBLEMI PROBLEMI\nciao 1\n"));
    EXPECT_EQ(err, "");
}

TEST_F(GameRun, StartUpTraceInEnglishWhenTheSettingSaysSo) {
    // Must come after SetUp has written the folder and before the run reads it.
    writeFile("game/sys/lang.cfg", "1");
    std::string out, err;
    EXPECT_EQ(run("", {}, &out, &err), 0);
    // No English list holds eight-letter words under P: nothing is compared.
    EXPECT_EQ(out, startupTrace(EnglishLoad, "ciao 0\n"));
}

TEST_F(GameRun, TitleScreensAndTheTimedModesClockScreen) {
    // The bare frame numbers let the button go, so that the next press counts as a new one.
    const std::string script =
        "3 CROSS   # the main menu opens the game-mode menu\n"
        "4\n"
        "5 DOWN    # mode 1\n"
        "6\n"
        "7 CROSS   # chosen: the clock screen shows from frame 9\n"
        "8\n"
        "11 CIRCLE # back to the game-mode menu\n"
        "12\n"
        "15 CIRCLE # the main menu\n"
        "16\n"
        "18 quit\n";
    std::string out, err;
    // An assertion, since the pictures below exist only if the run got that far.
    ASSERT_EQ(run(script, {1, 2, 3, 6, 9, 13, 16}, &out, &err), 0) << err;

    const auto title = shot(1);  // the console line on black
    EXPECT_TRUE(inkIn(title, 0, 0, 200, 12, Black));
    EXPECT_FALSE(inkIn(title, 0, 40, 480, 272, Black));

    const auto reset = shot(2);
    EXPECT_FALSE(inkIn(reset, 0, 0, 480, 272, Green));

    const auto mainMenu = shot(3);
    EXPECT_TRUE(inkIn(mainMenu, 20, 10, 200, 28, Green));   // header
    EXPECT_TRUE(inkIn(mainMenu, 340, 10, 470, 28, Green));  // the exit hint
    // Rows are 30 pixels apart: entry 0's marker box starts at y 42, entry 1's at 72 and entry 2's
    // at 102. Checking a second row as empty shows that the marker is on one and not the other.
    EXPECT_TRUE(inkIn(mainMenu, 10, 42, 22, 54, Green));    // marker on entry 0
    EXPECT_FALSE(inkIn(mainMenu, 10, 72, 22, 84, Green));
    EXPECT_TRUE(inkIn(mainMenu, 30, 100, 120, 116, Green));  // entry 2

    const auto modeMenu = shot(6);
    EXPECT_TRUE(inkIn(modeMenu, 30, 102, 42, 114, Green));  // marker on mode 1
    EXPECT_FALSE(inkIn(modeMenu, 30, 72, 42, 84, Green));
    // Entry 2's text was looked for at y 100 in the main menu and is now at 160, two rows of 30
    // lower, making room for the modes.
    EXPECT_TRUE(inkIn(modeMenu, 30, 160, 120, 176, Green));  // entry 2 moved down

    // The clock screen: the mode's name, the time and its buttons.
    const auto clocks = shot(9);
    EXPECT_TRUE(inkIn(clocks, 30, 40, 200, 56, Green));
    EXPECT_TRUE(inkIn(clocks, 300, 90, 470, 106, Green));
    EXPECT_TRUE(inkIn(clocks, 30, 220, 400, 236, Green));

    const auto modeAgain = shot(13);
    // The cursor is still on mode 1 after the clock screen, not back on mode 0.
    EXPECT_TRUE(inkIn(modeAgain, 30, 102, 42, 114, Green));
    EXPECT_FALSE(inkIn(modeAgain, 30, 72, 42, 84, Green));

    const auto mainAgain = shot(16);
    EXPECT_TRUE(inkIn(mainAgain, 10, 42, 22, 54, Green));
}

TEST_F(GameRun, LeavingTheOptionsInEnglishSavesAndReloads) {
    const std::string script =
        "3 DOWN\n4\n5 DOWN\n6\n"
        "7 CROSS   # the options screen\n8\n"
        "9 UP      # the language row\n10\n"
        "11 RIGHT  # eng\n12\n"
        "13 CIRCLE # leave and save\n14\n"
        "16 quit\n";
    std::string out, err;
    ASSERT_EQ(run(script, {12, 14}, &out, &err), 0) << err;
    EXPECT_EQ(readFile("game/sys/lang.cfg"), "1");
    // Leaving the options loads the English dictionary after the complete Italian start-up,
    // without repeating the self-test or the other start-up lines.
    EXPECT_EQ(out, startupTrace(ItalianLoad, "6 15 0 PROBLEMI PROBLEMI\nciao 1\n") + EnglishLoad +
                       "\nCharged Dictionary!  !\n\n1\n1\n1\n1\n");
    const auto options = shot(12);
    // One UP on entering reaches row 5: 42 + 5 * 30 = 192.
    EXPECT_TRUE(inkIn(options, 30, 192, 42, 204, Green));    // marker on the language row
    EXPECT_TRUE(inkIn(options, 300, 190, 340, 206, Green));  // its code
    const auto mainMenu = shot(14);
    EXPECT_TRUE(inkIn(mainMenu, 10, 102, 22, 114, Green));    // the main menu, still on entry 2
    EXPECT_FALSE(inkIn(mainMenu, 300, 40, 480, 272, Green));  // no options column
}

// With `file` null the folder stays whole and the environment alone causes the failure. A
// non-empty `environment` must end in a space, as it is put directly before the command.
struct MissingFile {
    const char* name;
    const char* file;         // removed, or rewritten when `bytes` is given
    const char* bytes;        // null: removed
    const char* environment;  // before the command
    const char* named;        // expected in the message
};

// googletest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const MissingFile& c, std::ostream* os) { *os << c.name; }

class StartUpFailure : public GameRun, public ::testing::WithParamInterface<MissingFile> {};

TEST_P(StartUpFailure, EndsWithStatusOneNamingTheFile) {
    const MissingFile& c = GetParam();
    if (c.file != nullptr) {
        const std::string path = std::string("game/") + c.file;
        if (c.bytes == nullptr) {
            std::filesystem::remove(path);
        } else {
            writeFile(path, c.bytes);
        }
    }
    // An existing but empty folder, so that the Font case fails on the font file it looks for
    // there.
    std::filesystem::create_directories("no-fonts");
    std::string out, err;
    EXPECT_EQ(run("3\n", {}, &out, &err, c.environment), 1);
    EXPECT_NE(err.find("Fatal error"), std::string::npos) << err;
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
    // "ciao" belongs to the self-test that closes the start-up trace, so its absence shows the
    // program stopped before that point.
    EXPECT_EQ(out.find("ciao"), std::string::npos);
}

// The language files damaged here are the Italian ones, which a start without a saved setting
// loads. The name of a case becomes part of the test's name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpFailure,
    ::testing::Values(MissingFile{"ZeroImage", "img/0.png", nullptr, "", "img/0.png"},
                      MissingFile{"TableImage", "img/table.png", nullptr, "", "img/table.png"},
                      MissingFile{"SelectionImage", "img/sel1.png", nullptr, "", "img/sel1.png"},
                      MissingFile{"BrokenImage", "img/sel.png", "not a picture", "", "img/sel.png"},
                      MissingFile{"Font", nullptr, nullptr, "LEXITURA_FONT_DIR=no-fonts ", "ltn0.pgf"},
                      MissingFile{"ShortMenu", "sys/lang/mnu.ita", "one\ntwo\nthree\n", "", "sys/lang/mnu.ita"},
                      MissingFile{"MissingMenu", "sys/lang/mnu.ita", nullptr, "", "sys/lang/mnu.ita"},
                      MissingFile{"MissingTexts", "sys/lang/txt.ita", nullptr, "", "sys/lang/txt.ita"},
                      MissingFile{"MalformedTexts", "sys/lang/txt.ita", "panel.bag=Bag\n", "",
                                  "sys/lang/txt.ita: line 1: panel.bag must hold %i and no other %"}),
    [](const ::testing::TestParamInfo<MissingFile>& info) { return std::string(info.param.name); });

}  // namespace
