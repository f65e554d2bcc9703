// The pictures the game draws from img/: the board with its premium squares,
// the cursor frame and the mark of the further squares of a move.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tools {

constexpr int BoardSquares = 17;  // squares along each side of the board
constexpr int SquarePixels = 30;  // the game lays tiles on a 30-pixel grid
constexpr int BoardPixels = BoardSquares * SquarePixels;

// The premium kind of every square, row-major: 0 or 1 plain, 2 and 3 letter
// premiums, 4 and 5 word premiums; any other value plays as plain.
using PremiumTable = std::array<int, BoardSquares * BoardSquares>;

// Reads sys/table.txt the way the game does: square (i, j) is the byte at
// 18 i + j minus "0"; squares past the end of a short text are plain.
PremiumTable parsePremiumTable(std::string_view text);

// Pixels are 0xAABBGGRR, row by row from the top-left.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The colour of a square of this premium kind.
std::uint32_t premiumColour(int kind);

// img/table.png: the 510 x 510 board, square (i, j) at (30 j, 30 i), each
// premium in its own colour with a small label, thin grid lines and a mark
// round the middle of the centre square.
Picture drawBoard(const PremiumTable& premiums);
// img/sel.png: the cursor, a bright opaque frame, clear inside.
Picture drawCursor();
// img/sel1.png: the further squares of a move, a light veil with a thin frame.
Picture drawPreview();
// img/0.png: the game loads it but never draws it.
Picture drawPlaceholder();

}  // namespace tools
