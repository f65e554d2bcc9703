// PNG pictures: written and read back, every colour type, broken files.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"
#include "support/test_support.h"

namespace {

using namespace kit;
using testing_support::ScratchDir;
using testing_support::writeFile;

TEST(Images, WrittenPictureReadsBackExactly) {
    ScratchDir scratch;
    std::vector<std::uint32_t> pixels;
    // Every pixel gets its own value with all four bytes moving, so swapped channels, rows or
    // columns would show. Pixel 2, for example, is 0x82040608. The alpha stays partial, from 0x80
    // to 0x94, so colours scaled by alpha on the way would show too.
    for (int i = 0; i < 7 * 3; ++i) pixels.push_back(0x01020304u * static_cast<std::uint32_t>(i) + 0x80000000u);
    // Fully transparent black must come back as it went in.
    pixels[0] = 0x00000000;
    pixels[1] = 0xff0000ff;  // opaque red: red sits in the low byte
    ASSERT_TRUE(writePng("round.png", pixels.data(), 7, 3));
    Image* image = loadImage("round.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 7);
    EXPECT_EQ(image->height, 3);
    EXPECT_EQ(image->x, 0);
    EXPECT_EQ(image->y, 0);
    EXPECT_EQ(image->pixels, pixels);
}

// A 2x1 PNG written directly with libpng in a given colour type.
void writeRawPng(const char* path, int colourType, const std::vector<unsigned char>& row, int bitDepth = 8) {
    FILE* file = std::fopen(path, "wb");
    // A failed ASSERT leaves only this function, which is why it returns void; the caller carries
    // on.
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, 2, 1, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A palette picture needs its colours set before png_write_info, which writes them ahead of
    // the pixel rows. Index 0 is red and index 1 is blue.
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[2] = {{255, 0, 0}, {0, 0, 255}};
        png_set_PLTE(png, info, palette, 2);
    }
    png_write_info(png, info);
    std::vector<unsigned char> bytes = row;
    png_write_row(png, bytes.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// The row holds the raw bytes of two pixels, so its length follows the colour type: one byte a
// pixel for grey or a palette index, two for grey with alpha, three for RGB and four for RGBA. The
// last two fields are the left and right pixel expected after loading.
struct ColourTypeCase {
    const char* name;
    int colourType;
    std::vector<unsigned char> row;
    std::uint32_t first, second;
};

TEST(Images, EveryColourTypeDecodesToAbgr) {
    // Red goes in the lowest byte and alpha in the highest, so RGB 1, 2, 3 becomes 0xff030201,
    // with full alpha filled in. Grey is copied to all three colours: 0x10 with alpha 0x80 gives
    // 0x80101010. Palette index 0 is looked up as red, 0xff0000ff.
    const ColourTypeCase cases[] = {
        {"grey", PNG_COLOR_TYPE_GRAY, {0x10, 0xf0}, 0xff101010, 0xfff0f0f0},
        {"grey+alpha", PNG_COLOR_TYPE_GRAY_ALPHA, {0x10, 0x80, 0xf0, 0xff}, 0x80101010, 0xfff0f0f0},
        {"rgb", PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6}, 0xff030201, 0xff060504},
        {"rgba", PNG_COLOR_TYPE_RGBA, {1, 2, 3, 4, 5, 6, 7, 8}, 0x04030201, 0x08070605},
        {"palette", PNG_COLOR_TYPE_PALETTE, {0, 1}, 0xff0000ff, 0xffff0000},
    };
    ScratchDir scratch;
    for (const ColourTypeCase& c : cases) {
        writeRawPng("raw.png", c.colourType, c.row);
        Image* image = loadImage("raw.png");
        ASSERT_NE(image, nullptr) << c.name;
        // This has to stop the test on a mismatch, because the next lines index both pixels.
        ASSERT_EQ(image->pixels.size(), 2u) << c.name;
        EXPECT_EQ(image->pixels[0], c.first) << c.name;
        EXPECT_EQ(image->pixels[1], c.second) << c.name;
    }
}

TEST(Images, MissingOrBrokenFileGivesNullWithoutQuitOnFailure) {
    KitOptions options;
    options.headless = true;
    configure(options);
    // With this off a failed load returns null to the caller; the death test below covers the
    // other setting.
    setQuitOnLoadFailure(false);
    ScratchDir scratch;
    // This file starts with the full eight-byte PNG signature, so a check of the signature alone
    // would accept it. The other one fails already at its first byte.
    writeFile("broken.png", "\x89PNG\r\n\x1a\n this is no picture");
    writeFile("text.png", "hello");
    EXPECT_EQ(loadImage("missing.png"), nullptr);
    EXPECT_EQ(loadImage("broken.png"), nullptr);
    EXPECT_EQ(loadImage("text.png"), nullptr);
}

TEST(Images, WritingWhereNoFileCanBeFails) {
    ScratchDir scratch;
    const std::uint32_t pixel = 0xffffffff;
    // Three separate reasons to fail: a folder that does not exist, no pixels, and a width of
    // zero.
    EXPECT_FALSE(writePng("no/such/folder/x.png", &pixel, 1, 1));
    EXPECT_FALSE(writePng("x.png", nullptr, 1, 1));
    EXPECT_FALSE(writePng("x.png", &pixel, 0, 1));
}

TEST(ImagesDeathTest, MissingFileWithQuitOnFailureEndsInTheFatalBox) {
    // In this style the child process runs the test again from its start, so it makes its own
    // scratch folder and broken.png before it reaches the statement under test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScratchDir scratch;
    writeFile("broken.png", "\x89PNG\r\n\x1a\n truncated");
    for (const char* path : {"img/missing.png", "broken.png"}) {
        // A file that is there but cannot be decoded must end with the same message as a missing
        // one. The message is searched for as a pattern in what the child writes to standard
        // error.
        EXPECT_EXIT(
            {
                KitOptions options;
                options.headless = true;
                options.quitFrame = 3;
                configure(options);
                setQuitOnLoadFailure(true);
                loadImage(path);
            },
            ::testing::ExitedWithCode(1), std::string("Unable to locate the following file: ") + path);
    }
}

}  // namespace
