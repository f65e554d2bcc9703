// A laid tile's letter stays readable on every kind of square: drawn by the
// game screen over the board picture the build generates, the letter's white
// has a contrast ratio of at least 4.5:1 (relative luminance, as web
// accessibility guidelines measure it) against every pixel around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/game_screen_fixture.h"

using namespace game_screen_testing;

namespace {

double linear(std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t pixel) {
    return 0.2126 * linear(pixel & 0xff) + 0.7152 * linear((pixel >> 8) & 0xff) + 0.0722 * linear((pixel >> 16) & 0xff);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr std::uint32_t LetterColour = 0xffffffff;  // the large font's colour
constexpr int Around = 2;                           // pixels around the letter: within this distance of its ink

// One board square of each kind within the first view (rows 0..8, columns
// 0..15), by sys/table.txt; the centre square has its own mark.
struct SquareKind {
    const char* name;
    int row, col;
};
constexpr SquareKind Kinds[] = {
    {"plain", 0, 1}, {"2L", 0, 2}, {"3L", 0, 4}, {"x4", 0, 8}, {"x5", 0, 0}, {"centre", 8, 8},
};

class BoardContrast : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        kit::setQuitOnLoadFailure(false);
        const std::string path = std::string(LEXITURA_GAME_DIR) + "/img/table.png";
        realTable.reset(kit::loadImage(path.c_str()));
        ASSERT_NE(realTable, nullptr) << path;
        tableImage = realTable.get();
        screens.cursorRow = 6;  // the cursor on a square no case looks at
        screens.cursorCol = 14;
    }

    // The lowest contrast between the letter and the pixels around it, over
    // every letter A..Z laid on the square.
    double lowestContrast(const SquareKind& kind) {
        double lowest = 21.0;
        const int left = 30 * kind.col, top = 30 * kind.row;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            currentGame.board.square[squareIndex(kind.row, kind.col)] = static_cast<std::uint8_t>(letter);
            runFrame();
            // What the square shows without the letter: the tile over the board picture.
            std::vector<std::uint32_t> tileOnly(30 * 30);
            std::vector<bool> ink(30 * 30);
            bool lettered = false;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x) {
                    tileOnly[y * 30 + x] = over(realTable->pixels[(top + y) * 510 + left + x], TileColour);
                    ink[y * 30 + x] = pixel(left + x, top + y) != tileOnly[y * 30 + x];
                    lettered = lettered || luminance(pixel(left + x, top + y)) > 0.75;  // the letter's core
                }
            EXPECT_TRUE(lettered) << letter;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x) {
                    if (ink[y * 30 + x]) continue;
                    bool near = false;
                    for (int dy = -Around; dy <= Around && !near; ++dy)
                        for (int dx = -Around; dx <= Around && !near; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            near = nx >= 0 && ny >= 0 && nx < 30 && ny < 30 && ink[ny * 30 + nx];
                        }
                    if (near) lowest = std::min(lowest, contrast(LetterColour, pixel(left + x, top + y)));
                }
        }
        currentGame.board.square[squareIndex(kind.row, kind.col)] = 0;
        return lowest;
    }

    std::unique_ptr<kit::Image> realTable;
};

TEST_F(BoardContrast, EveryLetterReadsOnEveryKindOfSquare) {
    for (const SquareKind& kind : Kinds) {
        const double ratio = lowestContrast(kind);
        std::printf("contrast of a laid letter on %-6s %.2f:1\n", kind.name, ratio);
        EXPECT_GE(ratio, 4.5) << kind.name;
    }
}

}  // namespace
