// Text: FreeType faces standing in for the console's Latin system font,
// each with its own style and a cache of its rendered glyphs.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

#ifndef LEXITURA_FONT_DIR
#define LEXITURA_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace kit {

struct Glyph {
    bool rendered = false;
    int left = 0, top = 0;  // bitmap offset from the pen on the baseline
    int width = 0, rows = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

struct Font {
    std::string path;                         // the file the face was opened from
    std::shared_ptr<const std::string> file;  // its bytes, which FreeType reads from while the face lives
    FT_Face face = nullptr;
    int pixelSize = 0;
    std::uint32_t colour = 0xffffffff;
    std::uint32_t shadowColour = 0xff000000;
    std::array<Glyph, 256> glyphs;  // one per Latin-1 byte, at pixelSize
};

namespace {

constexpr const char* SystemFontPrefix = "flash0:/font/";
// A Latin face is well under a MiB; the limit leaves room for large ones
// (behaviour choice 31).
constexpr std::size_t MaxFontFileBytes = 32 * MiB;
// How far left of its pen a glyph may draw at the game's sizes, with room to spare.
constexpr int GlyphReachBack = 64;
FT_Library freetype = nullptr;
Font* selectedFont = nullptr;
// Every face ever opened: fonts are loaded once and kept until the program ends.
std::vector<Font*>* openedFonts = new std::vector<Font*>;  // behaviour choice 40

bool startFreetype() { return freetype != nullptr || FT_Init_FreeType(&freetype) == 0; }

int pixelSizeFor(float size) {
    const long pixels = std::lround(16.0f * size);
    return pixels < 1 ? 1 : (pixels > 256 ? 256 : static_cast<int>(pixels));
}

void setPixelSize(Font& font, int pixelSize) {
    if (font.pixelSize == pixelSize) return;
    font.pixelSize = pixelSize;
    FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(pixelSize));
    for (Glyph& glyph : font.glyphs) glyph = Glyph{};
}

const Glyph& glyphOf(Font& font, unsigned char byte) {
    Glyph& glyph = font.glyphs[byte];
    if (glyph.rendered) return glyph;
    glyph.rendered = true;
    // Latin-1 bytes are the first 256 code points.
    if (FT_Load_Char(font.face, byte, FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = font.face->glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int r = 0; r < glyph.rows; ++r)
        std::memcpy(&glyph.coverage[static_cast<std::size_t>(r) * glyph.width],
                    slot->bitmap.buffer + static_cast<std::ptrdiff_t>(r) * slot->bitmap.pitch,
                    static_cast<std::size_t>(glyph.width));
    return glyph;
}

int ascender(const Font& font) { return static_cast<int>(font.face->size->metrics.ascender >> 6); }

void drawGlyph(const Glyph& glyph, int penX, int baseline, std::uint32_t colour) {
    if (glyph.width <= 0) return;
    for (int r = 0; r < glyph.rows; ++r)
        detail::blendCoverageRun(penX + glyph.left, baseline - glyph.top + r,
                                 &glyph.coverage[static_cast<std::size_t>(r) * glyph.width], glyph.width, colour);
}

std::string resolveFontPath(const char* path) {
    if (std::strncmp(path, SystemFontPrefix, std::strlen(SystemFontPrefix)) == 0)
        return detail::fontDir() + "/DejaVuSans.ttf";
    return path;
}

}  // namespace

namespace detail {

std::string fontDir() {
    const char* fromEnvironment = std::getenv("LEXITURA_FONT_DIR");
    return fromEnvironment != nullptr ? fromEnvironment : LEXITURA_FONT_DIR;
}

Font* openFontFile(const std::string& file, int pixelSize) {
    if (!startFreetype()) return nullptr;
    // Faces of one file share its bytes: the game's two fonts are one file
    // at two sizes, read once.
    std::shared_ptr<const std::string> bytes;
    for (const Font* opened : *openedFonts)
        if (opened->path == file) {
            bytes = opened->file;
            break;
        }
    if (bytes == nullptr) {
        // Read whole first, so that only a regular file of a font's size is opened.
        std::string read;
        if (!readRegularFile(file.c_str(), MaxFontFileBytes, read).empty()) return nullptr;
        bytes = std::make_shared<const std::string>(std::move(read));
    }
    auto* font = new Font;
    font->path = file;
    font->file = std::move(bytes);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(freetype, reinterpret_cast<const FT_Byte*>(font->file->data()),
                           static_cast<FT_Long>(font->file->size()), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        if (face != nullptr) FT_Done_Face(face);
        delete font;
        return nullptr;
    }
    font->face = face;
    setPixelSize(*font, pixelSize);
    openedFonts->push_back(font);
    return font;
}

void drawPlainText(Font* font, int x, int y, const char* text, std::uint32_t colour) {
    if (font == nullptr || text == nullptr) return;
    const int lineStep = lineHeight(font);
    const int top = ascender(*font);
    int penX = x, baseline = y + top;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte == '\n') {
            penX = x;
            baseline += lineStep;
            // Every later line starts below the screen.
            if (lineStep > 0 && baseline - top - lineStep > detail::drawingHeight()) return;
            continue;
        }
        // Past the right edge nothing of the line shows: on to its end, so a
        // line of any length costs what a screen's width of it does
        // (behaviour choice 64). The margin covers a glyph that reaches back
        // left of its pen.
        if (penX >= detail::drawingWidth() + GlyphReachBack) {
            const char* end = std::strchr(p, '\n');
            if (end == nullptr) return;
            p = end - 1;
            continue;
        }
        const Glyph& glyph = glyphOf(*font, byte);
        drawGlyph(glyph, penX, baseline, colour);
        penX += glyph.advance;
    }
}

int lineHeight(const Font* font) {
    return font == nullptr ? 0 : static_cast<int>(font->face->size->metrics.height >> 6);
}

int textWidth(Font* font, const char* text) {
    if (font == nullptr || text == nullptr) return 0;
    int widest = 0, width = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n') {
            width = 0;
            continue;
        }
        width += glyphOf(*font, static_cast<unsigned char>(*p)).advance;
        if (width > widest) widest = width;
    }
    return widest;
}

std::size_t fittingLength(Font* font, std::string_view text, int width, std::string_view suffix) {
    if (font == nullptr) return text.size();
    const auto advanceOf = [font](char c) { return glyphOf(*font, static_cast<unsigned char>(c)).advance; };
    // textWidth's measure of a start and the suffix after it: the widest
    // running width of the start's lines, of the start's last line carried
    // on by the suffix's first one, and of the suffix's later lines.
    int suffixFirst = 0, suffixLater = 0;
    bool suffixHasFirst = false;
    {
        int running = 0;
        bool later = false;
        for (char c : suffix) {
            if (c == '\n') {
                running = 0;
                later = true;
                continue;
            }
            running += advanceOf(c);
            if (later)
                suffixLater = std::max(suffixLater, running);
            else {
                suffixFirst = suffixHasFirst ? std::max(suffixFirst, running) : running;
                suffixHasFirst = true;
            }
        }
    }
    int widest = 0, running = 0;
    const auto fits = [&] {
        const int carried = suffixHasFirst ? running + suffixFirst : 0;
        return std::max({widest, carried, suffixLater}) <= width;
    };
    // A start's widest line only grows as the start does: once it is too wide
    // no longer start fits, so a long line costs what a line's width of it does.
    std::size_t longest = 0;
    for (std::size_t length = 0;; ++length) {
        if (widest > width) break;
        if (fits()) longest = length;
        if (length == text.size()) break;
        const char c = text[length];
        if (c == '\n') {
            running = 0;
        } else {
            running += advanceOf(c);
            widest = std::max(widest, running);
        }
    }
    return longest;
}

}  // namespace detail

Font* loadFont(const char* path) {
    const char* asked = path != nullptr ? path : "";
    Font* font = detail::openFontFile(resolveFontPath(asked), pixelSizeFor(1.0f));
    if (font == nullptr && detail::quitOnLoadFailure()) failLoad(asked);
    return font;
}

void setFontStyle(Font* font, float size, std::uint32_t colour, std::uint32_t shadowColour) {
    if (font == nullptr) return;
    setPixelSize(*font, pixelSizeFor(size));
    font->colour = colour;
    font->shadowColour = shadowColour;
}

void setCurrentFont(Font* font) { selectedFont = font; }
Font* currentFont() { return selectedFont; }

void drawText(int x, int y, const char* text) {
    Font* font = selectedFont;
    if (font == nullptr || text == nullptr) return;
    // The shadow goes first, one pixel down and right, so the text sits on it.
    detail::drawPlainText(font, x + 1, y + 1, text, font->shadowColour);
    detail::drawPlainText(font, x, y, text, font->colour);
}

int measureText(const char* text) { return detail::textWidth(selectedFont, text); }

std::size_t fittingLength(std::string_view text, int width, std::string_view suffix) {
    return detail::fittingLength(selectedFont, text, width, suffix);
}

int textLineStep() { return detail::lineHeight(selectedFont); }

void drawChar(int x, int y, char c) {
    const char text[2] = {c, '\0'};
    if (c != '\0') drawText(x, y, text);
}

}  // namespace kit
