/*
 * Measures, lays out and draws the panel's text. PanelColumn cuts lines to its width and appends
 * them to a PanelView, which drawPanelView later paints. Measuring and drawing both go through the
 * kit's one current font, so these functions note the caller's font, set a panel font and put the
 * caller's back.
 */
#include "shell/panel/panel_view.h"

#include <array>

#include "core/resources.h"
#include "platform/kit.h"

namespace {

constexpr std::uint32_t PanelBackground = 0xff2e2218;  // a dark slate blue
constexpr std::uint32_t ShadowColour = 0xff000000;

struct InkStyle {
    PanelInk ink;
    std::uint32_t colour;
};
// The rows must follow the order of PanelInk, since fonts are made by position here and picked by
// the ink's value. The assertion checks the number of rows, not their order.
constexpr InkStyle InkStyles[] = {
    {PanelInk::Plain, 0xffffffff}, {PanelInk::Dim, 0xffb4a8a0}, {PanelInk::Heading, 0xff70d8ff},
    {PanelInk::Good, 0xff80ff80},  {PanelInk::Bad, 0xff7070ff}, {PanelInk::Turn, 0xff40ffff},
};
static_assert(sizeof InkStyles / sizeof InkStyles[0] == PanelInkCount, "a panel font for every ink");
constexpr float LargeSize = 0.95f;  // the game's two sizes
constexpr float SmallSize = 0.7f;

// Once, when the first panel is drawn.
void loadPanelFonts() {
    if (panelFonts.loaded) return;
    panelFonts.loaded = true;
    for (int large = 0; large < 2; ++large)
        for (int ink = 0; ink < PanelInkCount; ++ink) {
            // Size and colour are set on the font itself, so each pairing needs its own: two sizes
            // by six inks, twelve fonts.
            kit::Font* font = kit::loadFont(SystemFontPath);
            kit::setFontStyle(font, large ? LargeSize : SmallSize, InkStyles[ink].colour, ShadowColour);
            panelFonts.fonts[large][ink] = font;
        }
}

}  // namespace

// Leaves the panel font current; restoring the earlier one is up to the caller.
void usePanelFont(PanelInk ink, bool large) {
    loadPanelFonts();
    kit::setCurrentFont(panelFonts.fonts[large ? 1 : 0][static_cast<int>(ink)]);
}

// Measured in the plain ink for any ink, as the inks differ in colour only.
int panelLineStep(bool large) {
    kit::Font* before = kit::currentFont();
    usePanelFont(PanelInk::Plain, large);
    const int step = kit::textLineStep();
    kit::setCurrentFont(before);
    return step;
}

int panelTextWidth(const std::string& text, bool large) {
    kit::Font* before = kit::currentFont();
    usePanelFont(PanelInk::Plain, large);
    const int width = kit::measureText(text.c_str());
    kit::setCurrentFont(before);
    return width;
}

std::size_t panelFittingLength(std::string_view text, int width, bool large, std::string_view suffix) {
    kit::Font* before = kit::currentFont();
    usePanelFont(PanelInk::Plain, large);
    const std::size_t length = kit::fittingLength(text, width, suffix);
    kit::setCurrentFont(before);
    return length;
}

std::string fitText(const std::string& text, int width, bool large) {
    if (panelFittingLength(text, width, large) == text.size()) return text;
    // Measured again because the dots take up room too: fewer characters fit with them than
    // without.
    return text.substr(0, panelFittingLength(text, width, large, "...")) + "...";
}

// With a width of 200 a longer text keeps 201 characters. Those need at least 201 pixels, so
// fitText still finds the line too long and adds the dots.
std::string shownPart(std::string text, int width) {
    // Every glyph of the panel's faces moves the pen on by a pixel at least,
    // so no more than `width` characters ever show: one more keeps the "...".
    if (width >= 0 && text.size() > static_cast<std::size_t>(width) + 1)
        text.resize(static_cast<std::size_t>(width) + 1);
    return text;
}

bool PanelColumn::full() const { return y + panelLineStep(false) > bottom; }

bool PanelColumn::line(const std::string& text, PanelInk ink, bool large, int indent) {
    const int step = panelLineStep(large);
    // A line that would pass the bottom adds nothing and leaves `y` where it was.
    if (y + step > bottom) return false;
    view.texts.push_back(PanelText{x + indent, y, fitText(text, width - indent, large), ink, large});
    y += step;
    return true;
}

// Fills each line with as many words as fit. When the column runs out it returns false, with the
// lines already written left in the view; an empty text writes nothing and returns true.
bool PanelColumn::wrapped(const std::string& text, PanelInk ink, int indent) {
    std::string current;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t space = text.find(' ', start);
        if (space == std::string::npos) space = text.size();
        const std::string word = text.substr(start, space - start);
        const std::string longer = current.empty() ? word : current + " " + word;
        // A first word is taken whatever its width, so one too wide for the column gets a line of
        // its own, which line() cuts.
        if (!current.empty() && panelTextWidth(longer, false) > width - indent) {
            if (!line(current, ink, false, indent)) return false;
            current = word;
        } else {
            current = longer;
        }
        // After the last word this is one past the size, which ends the loop: for "ab cd" `start`
        // goes 0, 3, 6.
        start = space + 1;
    }
    return current.empty() || line(current, ink, false, indent);
}

// Boxes are filled before the texts are drawn, so text lies over them.
void drawPanelView(const PanelView& view) {
    kit::Font* before = kit::currentFont();
    kit::clearScreen(PanelBackground);
    for (const PanelBox& box : view.boxes) kit::fillRect(box.x0, box.y0, box.x1, box.y1, box.colour);
    for (const PanelText& text : view.texts) {
        usePanelFont(text.ink, text.large);
        kit::drawText(text.x, text.y, text.text.c_str());
    }
    kit::setCurrentFont(before);
}
