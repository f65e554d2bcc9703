#include "tools/board_images.h"

#include <cmath>
#include <cstdlib>

namespace tools {
namespace {

constexpr std::uint32_t rgba(unsigned r, unsigned g, unsigned b, unsigned a = 0xFF) {
    return (a << 24) | (b << 16) | (g << 8) | r;
}

// Dark enough that a laid tile's half-clear cream stands out on every square.
constexpr std::uint32_t PlainColour = rgba(0x2E, 0x5C, 0x49);
constexpr std::uint32_t DoubleLetterColour = rgba(0x7F, 0xBF, 0xE8);
constexpr std::uint32_t TripleLetterColour = rgba(0x1F, 0x4F, 0xB0);
constexpr std::uint32_t FourWordColour = rgba(0xF0, 0x8C, 0x3C);
constexpr std::uint32_t FiveWordColour = rgba(0xC8, 0x1E, 0x32);
constexpr std::uint32_t GridColour = rgba(0x16, 0x2C, 0x22);
constexpr std::uint32_t CentreMarkColour = rgba(0xF5, 0xC8, 0x3C);
constexpr std::uint32_t DarkLabel = rgba(0x10, 0x2C, 0x50);
constexpr std::uint32_t LightLabel = rgba(0xFF, 0xFF, 0xFF, 0xE0);

constexpr std::uint32_t CursorColour = rgba(0xFF, 0xE6, 0x00);
constexpr std::uint32_t PreviewFrameColour = rgba(0xFF, 0xFF, 0xFF, 0xE0);
constexpr std::uint32_t PreviewVeilColour = rgba(0xFF, 0xFF, 0xFF, 0x50);
constexpr std::uint32_t Clear = 0;

// A 3 x 5 pixel glyph, one row of three bits a byte, top row first.
struct Glyph {
    char symbol;
    unsigned char rows[5];
};
constexpr Glyph Glyphs[] = {
    {'2', {0b111, 0b001, 0b111, 0b100, 0b111}},
    {'3', {0b111, 0b001, 0b111, 0b001, 0b111}},
    {'4', {0b101, 0b101, 0b111, 0b001, 0b001}},
    {'5', {0b111, 0b100, 0b111, 0b001, 0b111}},
    {'L', {0b100, 0b100, 0b100, 0b100, 0b111}},
    {'x', {0b000, 0b101, 0b010, 0b101, 0b000}},
};
constexpr int GlyphScale = 2;  // each glyph pixel is 2 x 2 picture pixels
constexpr int GlyphWidth = 3 * GlyphScale;
constexpr int GlyphHeight = 5 * GlyphScale;
constexpr int GlyphGap = 2;

Picture blankPicture(int width, int height, std::uint32_t colour) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<std::size_t>(width) * height, colour);
    return picture;
}

void setPixel(Picture& picture, int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = colour;
}

void fillRect(Picture& picture, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) setPixel(picture, x, y, colour);
}

// A frame `thickness` pixels wide along the inside edge of the rectangle.
void drawFrame(Picture& picture, int x0, int y0, int x1, int y1, int thickness, std::uint32_t colour) {
    fillRect(picture, x0, y0, x1, y0 + thickness, colour);
    fillRect(picture, x0, y1 - thickness, x1, y1, colour);
    fillRect(picture, x0, y0, x0 + thickness, y1, colour);
    fillRect(picture, x1 - thickness, y0, x1, y1, colour);
}

// Blends colour over the pixel, as the game's screen does.
void blendPixel(Picture& picture, int x, int y, std::uint32_t colour) {
    const std::uint32_t under = picture.at(x, y);
    const unsigned alpha = colour >> 24;
    std::uint32_t mixed = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned top = (colour >> shift) & 0xFF;
        const unsigned bottom = (under >> shift) & 0xFF;
        mixed |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
    }
    setPixel(picture, x, y, mixed);
}

void drawGlyph(Picture& picture, char symbol, int left, int top, std::uint32_t colour) {
    for (const Glyph& glyph : Glyphs) {
        if (glyph.symbol != symbol) continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                if (!(glyph.rows[row] & (0b100 >> col))) continue;
                for (int dy = 0; dy < GlyphScale; ++dy)
                    for (int dx = 0; dx < GlyphScale; ++dx)
                        blendPixel(picture, left + col * GlyphScale + dx, top + row * GlyphScale + dy, colour);
            }
    }
}

// Two glyphs centred on the square whose top-left is (left, top).
void drawLabel(Picture& picture, const char* label, int left, int top, std::uint32_t colour) {
    const int width = 2 * GlyphWidth + GlyphGap;
    const int x = left + (SquarePixels - width) / 2;
    const int y = top + (SquarePixels - GlyphHeight) / 2;
    drawGlyph(picture, label[0], x, y, colour);
    drawGlyph(picture, label[1], x + GlyphWidth + GlyphGap, y, colour);
}

// A diamond outline round the middle of the square at (left, top): it stays
// visible round the letter of a tile laid on it.
void drawCentreMark(Picture& picture, int left, int top) {
    const double centre = SquarePixels / 2.0;
    for (int y = 0; y < SquarePixels; ++y)
        for (int x = 0; x < SquarePixels; ++x) {
            const double distance = std::fabs(x + 0.5 - centre) + std::fabs(y + 0.5 - centre);
            if (distance >= 11.0 && distance <= 13.5) setPixel(picture, left + x, top + y, CentreMarkColour);
        }
}

const char* premiumLabel(int kind) {
    switch (kind) {
    case 2: return "2L";
    case 3: return "3L";
    case 4: return "x4";
    case 5: return "x5";
    default: return nullptr;
    }
}

std::uint32_t labelColour(int kind) {
    return kind == 2 || kind == 4 ? DarkLabel : LightLabel;
}

}  // namespace

PremiumTable parsePremiumTable(std::string_view text) {
    PremiumTable premiums{};
    for (int i = 0; i < BoardSquares; ++i)
        for (int j = 0; j < BoardSquares; ++j) {
            const std::size_t position = static_cast<std::size_t>(18 * i + j);
            if (position < text.size())
                premiums[i * BoardSquares + j] = static_cast<signed char>(text[position] - '0');
        }
    return premiums;
}

std::uint32_t premiumColour(int kind) {
    switch (kind) {
    case 2: return DoubleLetterColour;
    case 3: return TripleLetterColour;
    case 4: return FourWordColour;
    case 5: return FiveWordColour;
    default: return PlainColour;
    }
}

Picture drawBoard(const PremiumTable& premiums) {
    Picture board = blankPicture(BoardPixels, BoardPixels, PlainColour);
    for (int i = 0; i < BoardSquares; ++i)
        for (int j = 0; j < BoardSquares; ++j) {
            const int kind = premiums[i * BoardSquares + j];
            const int left = j * SquarePixels;
            const int top = i * SquarePixels;
            fillRect(board, left, top, left + SquarePixels, top + SquarePixels, premiumColour(kind));
            if (const char* label = premiumLabel(kind)) {
                drawLabel(board, label, left, top, labelColour(kind));
            } else if (i == BoardSquares / 2 && j == BoardSquares / 2) {
                drawCentreMark(board, left, top);
            }
        }
    // One-pixel lines on every square's top and left edge, and round the board.
    for (int k = 0; k < BoardSquares; ++k) {
        fillRect(board, k * SquarePixels, 0, k * SquarePixels + 1, BoardPixels, GridColour);
        fillRect(board, 0, k * SquarePixels, BoardPixels, k * SquarePixels + 1, GridColour);
    }
    fillRect(board, BoardPixels - 1, 0, BoardPixels, BoardPixels, GridColour);
    fillRect(board, 0, BoardPixels - 1, BoardPixels, BoardPixels, GridColour);
    return board;
}

Picture drawCursor() {
    Picture cursor = blankPicture(SquarePixels, SquarePixels, Clear);
    drawFrame(cursor, 0, 0, SquarePixels, SquarePixels, 3, CursorColour);
    return cursor;
}

Picture drawPreview() {
    Picture preview = blankPicture(SquarePixels, SquarePixels, PreviewVeilColour);
    drawFrame(preview, 1, 1, SquarePixels - 1, SquarePixels - 1, 2, PreviewFrameColour);
    return preview;
}

Picture drawPlaceholder() {
    return blankPicture(1, 1, Clear);
}

}  // namespace tools
