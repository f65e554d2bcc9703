// The canvas: blending, rectangles and image blits at and past every edge.
#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/headless_canvas.h"

namespace {

using namespace kit;

// Colours here hold alpha in the top byte, then blue, green and red, so red is the lowest byte;
// this is opaque black.
constexpr std::uint32_t Black = 0xff000000;

class Canvas : public platform_testing::HeadlessCanvas {
protected:
    static std::uint32_t at(int x, int y) { return platform_testing::screenAt(x, y); }
    // Scans the whole screen for an exact match, alpha included, so a pixel drawn outside the
    // expected area changes the count as surely as one missing inside it.
    static int countOf(std::uint32_t colour) {
        int count = 0;
        for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) count += canvasPixels()[i] == colour;
        return count;
    }
};

// One channel of src over dst at alpha a, rounded: (s*a + d*(255-a) + 127) / 255.
struct BlendCase {
    // The first colour goes through clearScreen and the second through fillRect, so a case covers
    // both calls.
    std::uint32_t under, over, expected;
};
const BlendCase BlendCases[] = {
    {0xff000000, 0xff123456, 0xff123456},  // opaque replaces
    {0xff445566, 0x00ffffff, 0xff445566},  // transparent leaves alone
    // a = 128 of white over black: (255*128 + 0 + 127) / 255 = 128 = 0x80
    {0xff000000, 0x80ffffff, 0xff808080},
    // a = 0x40 = 64, red 200 over 100: (200*64 + 100*191 + 127) / 255 = 125 = 0x7d;
    // green 0 over 255: (0 + 255*191 + 127) / 255 = 191 = 0xbf; blue 50 over 10:
    // (50*64 + 10*191 + 127) / 255 = 20 = 0x14
    {0xff0aff64, 0x400000c8 | (50u << 16), 0xff14bf7d},
};

TEST_F(Canvas, InitGraphicsClearsToOpaqueBlack) { EXPECT_EQ(countOf(Black), ScreenWidth * ScreenHeight); }

TEST_F(Canvas, FillRectBlends) {
    for (const BlendCase& c : BlendCases) {
        clearScreen(c.under);
        fillRect(0, 0, 1, 1, c.over);
        EXPECT_EQ(at(0, 0), c.expected) << std::hex << c.under << " under " << c.over;
    }
}

// The colour passed has alpha 0, yet every pixel must read back with alpha 0xff and the same
// green.
TEST_F(Canvas, ClearScreenIsOpaque) {
    clearScreen(0x0000ff00);
    EXPECT_EQ(countOf(0xff00ff00), ScreenWidth * ScreenHeight);
}

// The right and bottom bounds are exclusive: columns 10 to 12 and rows 20 to 23 make 12 pixels.
// The four black checks sit one pixel beyond each side.
TEST_F(Canvas, FillRectCoversHalfOpenBounds) {
    fillRect(10, 20, 13, 24, 0xffffffff);
    EXPECT_EQ(countOf(0xffffffff), 3 * 4);
    EXPECT_EQ(at(10, 20), 0xffffffffu);
    EXPECT_EQ(at(12, 23), 0xffffffffu);
    EXPECT_EQ(at(13, 23), Black);
    EXPECT_EQ(at(12, 24), Black);
    EXPECT_EQ(at(9, 20), Black);
    EXPECT_EQ(at(10, 19), Black);
}

struct ClipCase {
    int x0, y0, x1, y1;
    int expectedCount;
};
// Each count is the area left after clipping to 480 by 272. From (-5, -5) to (3, 2) only columns 0
// to 2 and rows 0 to 1 remain, 6 pixels; reversed or empty bounds must draw nothing.
const ClipCase ClipCases[] = {
    {-5, -5, 3, 2, 3 * 2},                                  // top-left corner
    {478, 270, 490, 300, 2 * 2},                            // bottom-right corner
    {-100, 5, 1000, 6, ScreenWidth},                        // a row across the whole width
    {5, -100, 6, 1000, ScreenHeight},                       // a column down the whole height
    {-1000, -1000, 1000, 1000, ScreenWidth* ScreenHeight},  // everything
    {480, 0, 500, 10, 0},                                   // right of the screen
    {0, 272, 10, 300, 0},                                   // below
    {-10, 0, 0, 10, 0},                                     // left
    {0, -10, 10, 0, 0},                                     // above
    {20, 20, 10, 30, 0},                                    // reversed
    {20, 20, 20, 30, 0},                                    // empty
};

TEST_F(Canvas, FillRectClipsAtEveryEdge) {
    for (const ClipCase& c : ClipCases) {
        // Without this the white of the previous case would be counted too.
        clearScreen(Black);
        fillRect(c.x0, c.y0, c.x1, c.y1, 0xffffffff);
        EXPECT_EQ(countOf(0xffffffff), c.expectedCount) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

// An image whose pixel (i, j) names its own position.
Image numberedImage(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // Pixels are appended row by row, with the row in the second byte and the column in the
    // lowest: (3, 2) becomes 0xff000203. Numbers stay distinct only while both sides are at most
    // 256.
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) image.pixels.push_back(0xff000000u | (j << 8) | i);
    return image;
}

struct BlitCase {
    int x, y;
    int expectedCount;
};
// At (460, 250) a 40 by 30 image keeps 480 - 460 = 20 columns and 272 - 250 = 22 rows. At x = -39
// just its last column shows, and at -40 none.
const BlitCase BlitCases[] = {
    {0, 0, 40 * 30},  {100, 100, 40 * 30}, {-10, -5, 30 * 25},    {460, 250, 20 * 22},
    {-39, 0, 1 * 30}, {0, -29, 40 * 1},    {-40, 0, 0},           {480, 0, 0},
    {0, 272, 0},      {0, -30, 0},         {-100000, -100000, 0},
};

TEST_F(Canvas, ImageBlitsClipAtAnyPosition) {
    Image image = numberedImage(40, 30);
    for (const BlitCase& c : BlitCases) {
        // No pixel of the numbered image is white, so whatever is not white afterwards was drawn.
        clearScreen(0xffffffff);
        image.x = c.x;
        image.y = c.y;
        drawImage(image);
        EXPECT_EQ(ScreenWidth * ScreenHeight - countOf(0xffffffff), c.expectedCount) << c.x << "," << c.y;
        // Every drawn pixel came from the image pixel over it.
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) {
                if (at(x, y) == 0xffffffff) continue;
                const int i = x - c.x, j = y - c.y;
                // The assertions stop at the first wrong pixel, so a misplaced blit does not
                // report thousands of failures.
                ASSERT_TRUE(i >= 0 && i < 40 && j >= 0 && j < 30) << x << "," << y;
                ASSERT_EQ(at(x, y), 0xff000000u | (j << 8) | i);
            }
    }
}

TEST_F(Canvas, ImagesBlendTheirAlpha) {
    Image image;
    image.width = 2;
    image.height = 1;
    // Alpha 0 must leave the black beneath, while alpha 128 of white gives 0x80 in each colour
    // channel.
    image.pixels = {0x00ffffff, 0x80ffffff};
    image.x = 5;
    image.y = 5;
    drawImage(image);
    EXPECT_EQ(at(5, 5), Black);
    EXPECT_EQ(at(6, 5), 0xff808080u);
}

TEST_F(Canvas, ImageWithTooFewPixelsIsNotDrawn) {
    Image image;
    image.width = 10;
    image.height = 10;
    // Five pixels stand where 10 by 10 needs 100; even those five must stay off the screen.
    image.pixels.assign(5, 0xffffffff);
    drawImage(image);
    EXPECT_EQ(countOf(Black), ScreenWidth * ScreenHeight);
}

TEST_F(Canvas, ConfigureStartsWithABlackCanvas) {
    // Filling with red first means the black counted below can come only from configure.
    clearScreen(0xff0000ff);
    KitOptions options;
    options.headless = true;
    configure(options);
    EXPECT_EQ(countOf(Black), ScreenWidth * ScreenHeight);
}

}  // namespace
