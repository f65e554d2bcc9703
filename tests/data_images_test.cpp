// The board, cursor and preview pictures, and the files the build writes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/kit.h"
#include "tests/support/test_support.h"
#include "tools/board_images.h"

using testing_support::readFile;
using testing_support::runCommand;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// The alpha sits in the top byte of a pixel: 0xFF000000 gives 0xFF.
std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

// A board with one premium: the braces set every square to 0, which is plain, and squares are
// stored row after row.
tools::PremiumTable tableWith(int row, int col, int kind) {
    tools::PremiumTable premiums{};
    premiums[row * tools::BoardSquares + col] = kind;
    return premiums;
}

TEST(ParsePremiumTable, ReadsEighteenBytesARow) {
    std::string text;
    for (int i = 0; i < 17; ++i) text += std::string(17, '0') + "\n";
    // Text and table have different strides, because a row of text also holds its line feed: byte
    // 18 * 3 + 5 = 59 of the text becomes entry 3 * 17 + 5 = 56 of the table.
    text[18 * 3 + 5] = '4';
    text[18 * 16 + 16] = '5';
    text[18 * 0 + 0] = 'A';  // any byte is taken minus "0"
    const tools::PremiumTable premiums = tools::parsePremiumTable(text);
    EXPECT_EQ(premiums[3 * 17 + 5], 4);
    EXPECT_EQ(premiums[16 * 17 + 16], 5);
    // The code of 'A' is 65 and that of '0' is 48, which leaves 17; the parser does not reject it.
    EXPECT_EQ(premiums[0], 17);
    EXPECT_EQ(premiums[1], 0);
}

// Two bytes fill two squares, and the remaining 287 must read as 0.
TEST(ParsePremiumTable, SquaresPastAShortTextArePlain) {
    const tools::PremiumTable premiums = tools::parsePremiumTable("23");
    EXPECT_EQ(premiums[0], 2);
    EXPECT_EQ(premiums[1], 3);
    for (std::size_t k = 2; k < premiums.size(); ++k) EXPECT_EQ(premiums[k], 0) << k;
}

// The set drops equal colours, so a size of five proves all five differ. The odd kinds can come
// from the parser, which takes any byte: a space gives 32 - 48 = -16.
TEST(PremiumColour, EveryPremiumHasItsOwnColourAndOddKindsArePlain) {
    const std::set<std::uint32_t> colours = {tools::premiumColour(0), tools::premiumColour(2), tools::premiumColour(3),
                                             tools::premiumColour(4), tools::premiumColour(5)};
    EXPECT_EQ(colours.size(), 5u);
    for (const int plain : {1, 6, 9, -16, 17}) EXPECT_EQ(tools::premiumColour(plain), tools::premiumColour(0)) << plain;
    for (const int kind : {0, 2, 3, 4, 5}) EXPECT_EQ(alphaOf(tools::premiumColour(kind)), 0xFFu) << kind;
}

TEST(DrawBoard, ThirtyPixelSquaresInTheirPremiumColour) {
    for (const int kind : {2, 3, 4, 5}) {
        SCOPED_TRACE(kind);
        // The table takes row then column, while at() takes x then y, so row 2, column 7 starts at
        // x = 7 * 30 = 210 and y = 2 * 30 = 60.
        const tools::Picture board = tools::drawBoard(tableWith(2, 7, kind));
        ASSERT_EQ(board.width, 510);
        ASSERT_EQ(board.height, 510);
        ASSERT_EQ(board.pixels.size(), 510u * 510u);
        // Square (row 2, column 7) lies at (210, 60); its cap, inside the grid
        // line, carries the colour: the top band and both sides down to the bottom.
        EXPECT_EQ(board.at(212, 62), tools::premiumColour(kind));
        EXPECT_EQ(board.at(235, 64), tools::premiumColour(kind));
        EXPECT_EQ(board.at(211, 89), tools::premiumColour(kind));
        EXPECT_EQ(board.at(238, 89), tools::premiumColour(kind));
        // Its neighbours are plain.
        EXPECT_EQ(board.at(242, 62), tools::premiumColour(0));
        // Column 8 starts at x = 240 and row 3 at y = 90, so these two points lie just inside the
        // squares to the right and below.
        EXPECT_EQ(board.at(212, 92), tools::premiumColour(0));
        // The label stands out from the square's colour somewhere in the middle.
        bool labelled = false;
        // Pixels on x = 210 and y = 60 are skipped: they belong to the grid lines, which differ
        // from the square's colour with or without a label.
        for (int y = 60; y < 90; ++y)
            for (int x = 210; x < 240; ++x)
                if (board.at(x, y) != tools::premiumColour(kind) && x % 30 != 0 && y % 30 != 0) labelled = true;
        EXPECT_TRUE(labelled);
    }
}

// Where a laid tile's letter goes (and two pixels round it), every square
// shows the same dark body, so the letter reads alike on every kind.
TEST(DrawBoard, PremiumMarksStayClearOfTheLetter) {
    // Square (8, 8) starts at (240, 240). Kind 0 is in the list because this is the centre square,
    // whose own mark must keep clear of the letter as well.
    for (const int kind : {0, 2, 3, 4, 5}) {
        SCOPED_TRACE(kind);
        const tools::Picture board = tools::drawBoard(tableWith(8, 8, kind));
        for (int y = 240 + 10; y < 270; ++y)
            for (int x = 240 + 3; x < 240 + 28; ++x)
                ASSERT_EQ(board.at(x, y), tools::premiumColour(0)) << x << "," << y;
    }
}

TEST(DrawBoard, OpaqueWithGridLinesAndACentreMark) {
    const tools::Picture board = tools::drawBoard(tools::PremiumTable{});
    // ASSERT stops at the first bad pixel; EXPECT could report up to 260100 failures.
    for (const std::uint32_t pixel : board.pixels) ASSERT_EQ(alphaOf(pixel), 0xFFu);
    // Grid lines between squares differ from the squares.
    EXPECT_NE(board.at(30, 15), tools::premiumColour(0));
    EXPECT_NE(board.at(15, 30), tools::premiumColour(0));
    // Seventeen squares of 30 pixels end at 509, so the last pixel column closes the board with a
    // line of its own.
    EXPECT_NE(board.at(509, 15), tools::premiumColour(0));
    // The centre square (8, 8) has a cap; another plain square has none.
    EXPECT_NE(board.at(240 + 1, 240 + 15), tools::premiumColour(0));
    EXPECT_NE(board.at(240 + 15, 240 + 2), tools::premiumColour(0));
    // The same offsets, (1, 15) and (15, 2), in the square at column 3, row 5, so the difference
    // comes from the centre's cap alone.
    EXPECT_EQ(board.at(30 * 3 + 1, 30 * 5 + 15), tools::premiumColour(0));
    EXPECT_EQ(board.at(30 * 3 + 15, 30 * 5 + 2), tools::premiumColour(0));
}

// The frame is three pixels wide, 0 to 2 and 27 to 29, around a clear area of 24 by 24. The frame
// is probed at the middle of each side, the inside at every pixel.
TEST(DrawCursor, OpaqueFrameClearInside) {
    const tools::Picture cursor = tools::drawCursor();
    ASSERT_EQ(cursor.width, 30);
    ASSERT_EQ(cursor.height, 30);
    for (const int edge : {0, 1, 2, 27, 28, 29}) {
        EXPECT_EQ(alphaOf(cursor.at(edge, 15)), 0xFFu) << edge;
        EXPECT_EQ(alphaOf(cursor.at(15, edge)), 0xFFu) << edge;
    }
    for (int y = 3; y < 27; ++y)
        for (int x = 3; x < 27; ++x) ASSERT_EQ(alphaOf(cursor.at(x, y)), 0u) << x << "," << y;
}

// The middle must be neither clear nor opaque. The last check looks at (1, 15), which lies in the
// cursor's frame, so the two pictures differ there.
TEST(DrawPreview, SeeThroughAndUnlikeTheCursor) {
    const tools::Picture preview = tools::drawPreview();
    const tools::Picture cursor = tools::drawCursor();
    ASSERT_EQ(preview.width, 30);
    ASSERT_EQ(preview.height, 30);
    const std::uint32_t middle = preview.at(15, 15);
    EXPECT_GT(alphaOf(middle), 0u);
    EXPECT_LT(alphaOf(middle), 0xFFu);
    EXPECT_NE(preview.at(1, 15), cursor.at(1, 15));
}

// ---- The files the build writes ------------------------------------------------

std::unique_ptr<kit::Image> load(const std::string& path) {
    // Set before each load so that a picture that fails to load reaches the test's own null check
    // instead of ending the whole test program.
    kit::setQuitOnLoadFailure(false);
    return std::unique_ptr<kit::Image>(kit::loadImage(path.c_str()));
}

// The ASSERT on the image leaves only this helper, so a caller goes on to its next picture after a
// missing one.
void expectSamePicture(const std::string& path, const tools::Picture& expected) {
    SCOPED_TRACE(path);
    const auto image = load(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, expected.width);
    EXPECT_EQ(image->height, expected.height);
    // EXPECT_TRUE on the comparison keeps the pixel values out of the failure message.
    EXPECT_TRUE(image->pixels == expected.pixels);
}

// The expected pictures are drawn afresh from the source table, so files left from an older table
// or older drawing code fail here. For 0.png only loading is checked.
TEST(GeneratedImages, GameFolderHoldsTheFourPictures) {
    const std::string img = std::string(LEXITURA_GAME_DIR) + "/img/";
    const tools::PremiumTable premiums =
        tools::parsePremiumTable(readFile(std::string(LEXITURA_SOURCE_DIR) + "/sys/table.txt"));
    expectSamePicture(img + "table.png", tools::drawBoard(premiums));
    expectSamePicture(img + "sel.png", tools::drawCursor());
    expectSamePicture(img + "sel1.png", tools::drawPreview());
    EXPECT_NE(load(img + "0.png"), nullptr);
}

const std::string MakeImages = std::string(LEXITURA_BINARY_DIR) + "/tools/make_images";

TEST(MakeImagesTool, DrawsTheBoardOfTheGivenTable) {
    ScratchDir scratch;
    std::string table;
    // Row 4 is all threes and the rest plain, so the result shows that the tool drew the table it
    // was given.
    for (int i = 0; i < 17; ++i) table += std::string(17, i == 4 ? '3' : '0') + "\n";
    writeFile("table.txt", table);
    ASSERT_EQ(runCommand(MakeImages + " table.txt game"), 0);
    expectSamePicture("game/img/table.png", tools::drawBoard(tools::parsePremiumTable(table)));
    for (const char* name : {"sel.png", "sel1.png", "0.png"}) EXPECT_NE(load(std::string("game/img/") + name), nullptr);
}

// Status 2 is for missing arguments, 1 for a table that cannot be read, and the message must name
// that file.
TEST(MakeImagesTool, RefusesBadArgumentsAndMissingTable) {
    ScratchDir scratch;
    EXPECT_EQ(runCommand(MakeImages), 2);
    std::string err;
    EXPECT_EQ(runCommand(MakeImages + " missing.txt game", nullptr, &err), 1);
    EXPECT_NE(err.find("missing.txt"), std::string::npos);
}

}  // namespace
