// What the companion panel shows, as plain records: the boxes and the lines
// of text, each where it goes. The panel is built as a view, compared with
// the one drawn last, and drawn only when it differs; the tests read its
// texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The colours of the panel's text.
enum class PanelInk : std::uint8_t { Plain, Dim, Heading, Good, Bad, Turn };

struct PanelText {
    int x = 0, y = 0;  // top-left of the line
    std::string text;  // Latin-1, one line
    PanelInk ink = PanelInk::Plain;
    bool large = false;
    bool operator==(const PanelText&) const = default;
};

struct PanelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // corners, as fillRect takes them
    std::uint32_t colour = 0;            // 0xAABBGGRR
    bool operator==(const PanelBox&) const = default;
};

// A place on the panel a pointer can take: a board (its squares `step`
// pixels from (x0, y0)) or one rack tile.
struct PanelSpot {
    enum class Kind : std::uint8_t { Board, RackTile };
    Kind kind = Kind::Board;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int step = 0;          // Board: the squares' size
    int rackPosition = 0;  // RackTile
    bool operator==(const PanelSpot&) const = default;
};

struct PanelView {
    std::vector<PanelBox> boxes;  // drawn first, in order
    std::vector<PanelText> texts;
    std::vector<PanelSpot> spots;  // not drawn
    bool operator==(const PanelView&) const = default;
};

// Lines are laid out top to bottom from a starting height; a line that does
// not fit the width is cut with "...", and nothing is written below `bottom`.
struct PanelColumn {
    PanelView& view;
    int x = 4;
    int width = 0;   // in pixels
    int y = 0;       // where the next line goes
    int bottom = 0;  // no line reaches below this
    // One line in the small face (or the large one); false once the column is full.
    bool line(const std::string& text, PanelInk ink = PanelInk::Plain, bool large = false, int indent = 0);
    // The text cut into lines at spaces to fit the width.
    bool wrapped(const std::string& text, PanelInk ink = PanelInk::Plain, int indent = 0);
    void gap(int pixels) { y += pixels; }
    bool full() const;
};

// The panel's fonts, loaded on first use: the game's face in two sizes and
// the panel's inks.
void usePanelFont(PanelInk ink, bool large);
int panelLineStep(bool large);
int panelTextWidth(const std::string& text, bool large);

// Draws the view on the panel (kit::beginPanelDrawing is the caller's); the
// current font is the caller's again afterwards.
void drawPanelView(const PanelView& view);

// How many of the text's first bytes fit `width` pixels with `suffix` after
// them; it measures no further than what fits.
std::size_t panelFittingLength(std::string_view text, int width, bool large, std::string_view suffix = {});

// Text cut to fit `width` pixels, ending in "..." when cut.
std::string fitText(const std::string& text, int width, bool large);

// A text that may be long (a field read from a file) cut to what a line
// `width` pixels wide could show, before it is kept or measured; fitText
// makes the same line of it as of the whole text.
std::string shownPart(std::string text, int width);
