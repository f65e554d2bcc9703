#include "tools/board_images.h"

#include <cstdlib>

namespace tools {
namespace {

constexpr std::uint32_t rgba(unsigned r, unsigned g, unsigned b, unsigned a = 0xFF) {
    return (a << 24) | (b << 16) | (g << 8) | r;
}

// Every square is nearly black where a laid tile's letter goes: the tile is
// a half-clear cream, and only over a body this dark does its white letter
// keep a contrast of 4.5:1. A premium shows as a cap of its colour along the
// top and down the sides of the square, with its mark in the top-left
// corner, all clear of the letter.
constexpr std::uint32_t BodyColour = rgba(0x00, 0x00, 0x20);
constexpr std::uint32_t DoubleLetterColour = rgba(0x8C, 0xD2, 0xF0);
constexpr std::uint32_t TripleLetterColour = rgba(0x3C, 0x6E, 0xF0);
constexpr std::uint32_t FourWordColour = rgba(0xF0, 0x8C, 0x3C);
constexpr std::uint32_t FiveWordColour = rgba(0xDC, 0x28, 0x3C);
constexpr std::uint32_t GridColour = rgba(0x30, 0x3C, 0x64);
constexpr std::uint32_t CentreMarkColour = rgba(0xF5, 0xC8, 0x3C);
constexpr std::uint32_t DarkLabel = rgba(0x10, 0x18, 0x30);
constexpr std::uint32_t LightLabel = rgba(0xFF, 0xFF, 0xFF);

// The cap: a band along the top of the square, and one down each side.
constexpr int CapHeight = 9;  // rows 1..9, above the letter
constexpr int CapSide = 2;    // columns 1..2 and 28..29, beside it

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
    {'2', {0b111, 0b001, 0b111, 0b100, 0b111}}, {'3', {0b111, 0b001, 0b111, 0b001, 0b111}},
    {'4', {0b101, 0b101, 0b111, 0b001, 0b001}}, {'5', {0b111, 0b100, 0b111, 0b001, 0b111}},
    {'L', {0b100, 0b100, 0b100, 0b100, 0b111}}, {'x', {0b000, 0b101, 0b010, 0b101, 0b000}},
};
constexpr int GlyphScale = 1;  // small enough to sit in the cap
constexpr int GlyphWidth = 3 * GlyphScale;
constexpr int GlyphHeight = 5 * GlyphScale;
constexpr int GlyphGap = 1;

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

// The cap of a premium square whose top-left is (left, top), inside the
// grid line.
void drawCap(Picture& picture, int left, int top, std::uint32_t colour) {
    fillRect(picture, left + 1, top + 1, left + SquarePixels, top + 1 + CapHeight, colour);
    fillRect(picture, left + 1, top + 1, left + 1 + CapSide, top + SquarePixels, colour);
    fillRect(picture, left + SquarePixels - CapSide, top + 1, left + SquarePixels, top + SquarePixels, colour);
}

// Two glyphs in the top-left corner of the cap.
void drawLabel(Picture& picture, const char* label, int left, int top, std::uint32_t colour) {
    const int x = left + 1 + CapSide + 2;
    const int y = top + 1 + (CapHeight - GlyphHeight) / 2;
    drawGlyph(picture, label[0], x, y, colour);
    drawGlyph(picture, label[1], x + GlyphWidth + GlyphGap, y, colour);
}

const char* premiumLabel(int kind) {
    switch (kind) {
        case 2:
            return "2L";
        case 3:
            return "3L";
        case 4:
            return "x4";
        case 5:
            return "x5";
        default:
            return nullptr;
    }
}

std::uint32_t labelColour(int kind) { return kind == 2 || kind == 4 ? DarkLabel : LightLabel; }

}  // namespace

PremiumTable parsePremiumTable(std::string_view text) {
    PremiumTable premiums{};
    for (int i = 0; i < BoardSquares; ++i)
        for (int j = 0; j < BoardSquares; ++j) {
            const std::size_t position = static_cast<std::size_t>(18 * i + j);
            if (position < text.size()) premiums[i * BoardSquares + j] = static_cast<signed char>(text[position] - '0');
        }
    return premiums;
}

std::uint32_t premiumColour(int kind) {
    switch (kind) {
        case 2:
            return DoubleLetterColour;
        case 3:
            return TripleLetterColour;
        case 4:
            return FourWordColour;
        case 5:
            return FiveWordColour;
        default:
            return BodyColour;
    }
}

Picture drawBoard(const PremiumTable& premiums) {
    Picture board = blankPicture(BoardPixels, BoardPixels, BodyColour);
    for (int i = 0; i < BoardSquares; ++i)
        for (int j = 0; j < BoardSquares; ++j) {
            const int kind = premiums[i * BoardSquares + j];
            const int left = j * SquarePixels;
            const int top = i * SquarePixels;
            if (const char* label = premiumLabel(kind)) {
                drawCap(board, left, top, premiumColour(kind));
                drawLabel(board, label, left, top, labelColour(kind));
            } else if (i == BoardSquares / 2 && j == BoardSquares / 2) {
                drawCap(board, left, top, CentreMarkColour);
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

Picture drawPlaceholder() { return blankPicture(1, 1, Clear); }

}  // namespace tools
