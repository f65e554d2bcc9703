// Fonts, the console and the load-failure box, checked by region: glyph
// pixels differ between machines, so only "text is drawn here" is asserted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"
#include "support/test_support.h"
#include "tests/support/headless_canvas.h"

namespace {

using namespace kit;

constexpr const char* SystemFont = "flash0:/font/ltn0.pgf";
constexpr std::uint32_t Green = 0xff00ff00;

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("LEXITURA_FONT_DIR");
        KitOptions options;
        options.quitFrame = 2;
        platform_testing::startHeadlessCanvas(options);
        clearScreen(Green);
    }
    void TearDown() override { unsetenv("LEXITURA_FONT_DIR"); }

    // Counts the pixels of the box [x0, x1) x [y0, y1) that are `colour`.
    static int countIn(int x0, int y0, int x1, int y1, std::uint32_t colour) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += canvasPixels()[y * ScreenWidth + x] == colour;
        return count;
    }
    static bool untouchedOutside(int x0, int y0, int x1, int y1) {
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x)
                if ((x < x0 || x >= x1 || y < y0 || y >= y1) && canvasPixels()[y * ScreenWidth + x] != Green)
                    return false;
        return true;
    }
};

TEST_F(Text, WhiteTextWithABlackShadowFromItsTopLeft) {
    Font* font = loadFont(SystemFont);
    ASSERT_NE(font, nullptr);
    setFontStyle(font, 0.95f, 0xffffffff, 0xff000000);
    setCurrentFont(font);
    EXPECT_EQ(currentFont(), font);
    drawText(100, 50, "Hello Wg");
    // About 15 px: everything between the top-left and a line and a bit below.
    EXPECT_GT(countIn(100, 50, 200, 70, 0xffffffff), 20);
    EXPECT_GT(countIn(100, 50, 200, 71, 0xff000000), 10);
    EXPECT_TRUE(untouchedOutside(100, 50, 200, 71));
}

TEST_F(Text, LineBreakStartsALineBelow) {
    Font* font = loadFont(SystemFont);
    setFontStyle(font, 0.7f, 0xffffffff, 0xff000000);
    setCurrentFont(font);
    drawText(10, 10, "AAAA\nBBBB");
    EXPECT_GT(countIn(10, 10, 60, 22, 0xffffffff), 10);  // first line
    EXPECT_GT(countIn(10, 24, 60, 36, 0xffffffff), 10);  // second line, same left edge
    EXPECT_TRUE(untouchedOutside(10, 10, 60, 40));
}

TEST_F(Text, SmallSizeIsSmallerThanLarge) {
    Font* large = loadFont(SystemFont);
    Font* small = loadFont(SystemFont);
    setFontStyle(large, 0.95f, 0xffffffff, 0xff000000);
    setFontStyle(small, 0.7f, 0xffffffff, 0xff000000);
    setCurrentFont(large);
    drawText(0, 0, "MMMM");
    const int largeInk = countIn(0, 0, 200, 40, 0xffffffff);
    clearScreen(Green);
    setCurrentFont(small);
    drawText(0, 0, "MMMM");
    EXPECT_LT(countIn(0, 0, 200, 40, 0xffffffff), largeInk);
}

TEST_F(Text, DrawCharAndLatin1BytesAndClipping) {
    Font* font = loadFont(SystemFont);
    setFontStyle(font, 0.95f, 0xffffffff, 0xff000000);
    setCurrentFont(font);
    drawChar(20, 20, 'W');
    EXPECT_GT(countIn(20, 20, 40, 40, 0xffffffff), 5);
    clearScreen(Green);
    drawText(20, 20, "\xC8\xE9");  // E grave, e acute in Latin-1
    EXPECT_GT(countIn(20, 20, 50, 40, 0xffffffff), 5);
    // Text past the edges is clipped, never written outside the canvas.
    drawText(-5, -5, "clipped");
    drawText(470, 265, "clipped");
}

// A line of any length draws what a screen's width of it does, and the line
// after it still shows; lines below the screen draw nothing.
TEST_F(Text, AnOverlongLineDrawsItsPartOnTheScreenAndTheNextLine) {
    Font* font = loadFont(SystemFont);
    setFontStyle(font, 0.7f, 0xffffffff, 0xff000000);
    setCurrentFont(font);
    const std::string screenful(120, 'W');
    drawText(-3, 10, (screenful + "\nAAAA").c_str());
    const std::vector<std::uint32_t> expected(canvasPixels(), canvasPixels() + ScreenWidth * ScreenHeight);
    clearScreen(Green);
    drawText(-3, 10, (screenful + std::string(1000000, 'W') + "\nAAAA\n" + std::string(300, '\n') + "BBBB").c_str());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), canvasPixels()));
    EXPECT_GT(countIn(0, 24, 40, 40, 0xffffffff), 10);  // the line after the long one
}

// The longest start of a text that measures within a width, with a suffix
// after it, is what measuring every start would find; a text of any length
// gives what its first screenful gives.
TEST_F(Text, FittingLengthIsTheLongestStartThatMeasuresWithin) {
    Font* font = loadFont(SystemFont);
    const std::string huge = "Wide and narrow: " + std::string(300000, 'W');
    for (const float size : {0.7f, 0.95f}) {
        setFontStyle(font, size, 0xffffffff, 0xff000000);
        setCurrentFont(font);
        for (const std::string text : {"", "i", "Hello, Wg", "two\nlines, the second longer", "ends with a break\n",
                                       "\xC8\xE9t\xE9 \xE0 Citt\xE0"}) {
            for (const std::string suffix : {"", "...", "ab\nlonger below", "\n"}) {
                const int widest = measureText((text + suffix).c_str());
                for (int width = -1; width <= widest + 1; ++width) {
                    std::size_t longest = 0;
                    for (std::size_t k = 0; k <= text.size(); ++k)
                        if (measureText((text.substr(0, k) + suffix).c_str()) <= width) longest = k;
                    EXPECT_EQ(fittingLength(text, width, suffix), longest)
                        << '"' << text << "\" + \"" << suffix << "\" in " << width;
                }
            }
        }
        for (const int width : {0, 5, 300, 479})
            EXPECT_EQ(fittingLength(huge, width, "..."), fittingLength(huge.substr(0, 500), width, "...")) << width;
    }
    setCurrentFont(nullptr);
    EXPECT_EQ(fittingLength(huge, 10), huge.size()) << "without a font nothing has a width";
}

TEST_F(Text, NoCurrentFontDrawsNothing) {
    setCurrentFont(nullptr);
    drawText(10, 10, "nothing");
    EXPECT_TRUE(untouchedOutside(0, 0, 0, 0));
}

TEST_F(Text, ConsolePrintsLinesFromTheTopLeft) {
    consolePrint("Lexitura    ---by Morvand\n");
    EXPECT_GT(countIn(0, 0, 220, 16, 0xffffffff), 20);
    EXPECT_TRUE(untouchedOutside(0, 0, 230, 16));
    consolePrint("second");
    EXPECT_TRUE(untouchedOutside(0, 0, 230, 34));
    EXPECT_GT(countIn(0, 14, 60, 34, 0xffffffff), 10);
}

TEST_F(Text, MissingFontGivesNullWithoutQuitOnFailure) {
    setenv("LEXITURA_FONT_DIR", "/nonexistent-fonts", 1);
    EXPECT_EQ(loadFont(SystemFont), nullptr);
    EXPECT_EQ(loadFont("no/such/font.ttf"), nullptr);
}

using TextDeathTest = Text;

// The box with CROSS held from the start (no new press), let go at frame 2 and
// pressed again at frame 6; the picture of frame 3 is kept.
[[noreturn]] void failWithCrossPressedAtFrame6() {
    KitOptions options;
    options.headless = true;
    options.shots.push_back(Shot{3, "box.png"});
    options.heldAt = [](long frame) -> std::uint32_t { return frame < 2 || frame >= 6 ? std::uint32_t{BtnCross} : 0u; };
    configure(options);
    readKeys();
    failLoad("img/table.png");
}

TEST_F(TextDeathTest, MissingFontWithQuitOnFailureShowsTheBoxAndExits1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("LEXITURA_FONT_DIR", "/nonexistent-fonts", 1);
            setQuitOnLoadFailure(true);
            loadFont(SystemFont);
        },
        ::testing::ExitedWithCode(1),
        "Fatal error: Unable to locate the following file: flash0:/font/ltn0.pgf\n"
        "Please reinstall the application and read the instructions carefully.");
}

TEST_F(TextDeathTest, BoxLeavesOnANewCross) {
    // Forked without re-running the test, so the child writes into this scratch folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    testing_support::ScratchDir scratch;
    EXPECT_EXIT(failWithCrossPressedAtFrame6(), ::testing::ExitedWithCode(1), "img/table.png");
    // The box was up until frame 6, so its frame-3 picture exists and shows a panel.
    Image* box = loadImage("box.png");
    ASSERT_NE(box, nullptr);
    int notBlack = 0;
    for (std::uint32_t p : box->pixels) notBlack += p != 0xff000000;
    EXPECT_GT(notBlack, 1000);
}

}  // namespace
