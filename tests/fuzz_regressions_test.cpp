// What the fuzz harnesses rely on and what they turned up: the load-failure
// hook and the state a refused file leaves, and a picture header that claims
// a size no picture of this game has.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/process_wide.h"
#include "lang/dictionary.h"
#include "lang/menu_strings.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

struct LoadRefused {
    std::string path;
};

std::string hookedPath;
void throwingHook(const char* path) {
    hookedPath = path;
    throw LoadRefused{path};
}
void returningHook(const char* path) { hookedPath = path; }

class FuzzRegressions : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        hookedPath.clear();
        kit::KitOptions options;
        options.headless = true;
        options.quitFrame = 0;  // the load-failure box closes at once
        kit::configure(options);
        kit::setLoadFailureHook(throwingHook);
    }
    void TearDown() override {
        kit::setLoadFailureHook(nullptr);
        kit::setQuitOnLoadFailure(false);
        resetProgramState();
    }
    ScratchDir scratch;
};

// A 68-byte PNG whose header claims 30000 x 30000 pixels, with almost no
// image data: the kit used to ask for 3.6 GB before libpng found the data
// short.
const unsigned char OversizedPngBytes[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x75, 0x30, 0x00, 0x00, 0x75, 0x30, 0x08, 0x06, 0x00, 0x00, 0x00, 0x66, 0x27, 0xf8, 0xba, 0x00,
    0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x80, 0x02, 0x00, 0x00, 0x09, 0x00,
    0x01, 0xfb, 0x52, 0xb8, 0xa9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};
const std::string OversizedPng(reinterpret_cast<const char*>(OversizedPngBytes), sizeof OversizedPngBytes);

struct RefusedFile {
    const char* name;
    const char* path;     // the file written, and the one the refusal names
    const char* content;  // null: the file is missing
    std::function<void()> load;
};

std::ostream& operator<<(std::ostream& out, const RefusedFile& c) { return out << c.name; }

class RefusedFiles : public FuzzRegressions, public ::testing::WithParamInterface<RefusedFile> {};

// The hook sees the refused path and unwinds out of the loader; what the
// loader owns is left as it was before the load.
TEST_P(RefusedFiles, HookUnwindsAndLeavesThePreviousResources) {
    const RefusedFile& c = GetParam();
    const std::vector<std::string> previousMenu(MenuStringsInUse, "menu");
    menuStrings = previousMenu;
    letterSet = std::string(40, 'A');
    currentGame.bag.count = 40;
    currentGame.premiums.kind[squareIndex(8, 8)] = PremiumMoveFour;
    const Game gameBefore = currentGame;
    appendDictionaryWord(dictionary, 0, 0, "AB");
    if (c.content != nullptr) writeFile(c.path, c.content);

    EXPECT_THROW(c.load(), LoadRefused);
    EXPECT_EQ(hookedPath, c.path);
    EXPECT_EQ(menuStrings, previousMenu);
    EXPECT_EQ(letterSet, std::string(40, 'A'));
    EXPECT_TRUE(currentGame == gameBefore);
    EXPECT_EQ(dictionaryListWords(dictionary, 0, 0), std::vector<std::string>{"AB"});
}

INSTANTIATE_TEST_SUITE_P(
    Loaders, RefusedFiles,
    ::testing::Values(
        RefusedFile{"missing_dictionary", "sys/lang/dic.ita", nullptr, [] { loadDictionary(currentGame.language); }},
        RefusedFile{"missing_menu", "sys/lang/mnu.ita", nullptr, [] { loadMenuStrings(currentGame.language); }},
        RefusedFile{"menu_with_empty_lines", "sys/lang/mnu.ita", "a\nb\n\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\n",
                    [] { loadMenuStrings(currentGame.language); }},
        RefusedFile{"menu_without_line_feeds", "sys/lang/mnu.ita", "abcdefghijklmnop",
                    [] { loadMenuStrings(currentGame.language); }},
        RefusedFile{"letter_set_of_31_tiles", "sys/lang/let.ita", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                    [] { loadLetterSet(currentGame.language); }},
        RefusedFile{"letter_set_without_letters", "sys/lang/let.ita", "0101010101010101010101010101010101",
                    [] { loadLetterSet(currentGame.language); }},
        RefusedFile{"missing_premium_table", "sys/table.txt", nullptr, [] { loadPremiumGrid(currentGame.premiums); }}),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

using FuzzRegressionsDeathTest = FuzzRegressions;

TEST_F(FuzzRegressionsDeathTest, HookThatReturnsFallsBackToTheBoxAndExit1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            kit::setLoadFailureHook(returningHook);
            kit::failLoad("sys/lang/dic.ita");
        },
        ::testing::ExitedWithCode(1), "Unable to locate the following file: sys/lang/dic.ita");
}

TEST_F(FuzzRegressions, PictureClaimingAHugeSizeIsRefusedWithoutAllocatingIt) {
    writeFile("img/huge.png", OversizedPng);
    EXPECT_EQ(kit::loadImage("img/huge.png"), nullptr);

    // With quitting on it is a load failure like any broken picture.
    kit::setQuitOnLoadFailure(true);
    EXPECT_THROW(kit::loadImage("img/huge.png"), LoadRefused);
    EXPECT_EQ(hookedPath, "img/huge.png");
}

TEST_F(FuzzRegressions, PictureOfAnOrdinarySizeStillLoads) {
    std::uint32_t pixels[6 * 5];
    for (std::uint32_t& p : pixels) p = 0xff336699;
    ASSERT_TRUE(kit::writePng("small.png", pixels, 6, 5));
    kit::Image* image = kit::loadImage("small.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 6);
    EXPECT_EQ(image->height, 5);
    EXPECT_EQ(image->pixels.front(), 0xff336699u);
}

}  // namespace
