/*
 * Builds the companion panel as lists of boxes and texts, drawing nothing itself. buildPanelView
 * first measures the key hints, which sit at the foot, and gives the rest of the height to what
 * stands above them. On the game screen that is the small board and the seats; on other screens it
 * is a title and a note. It reads the shared currentGame and screens without changing them, so the
 * view shows their state at the time of the call.
 */
#include "shell/panel_content.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/language_data.h"
#include "core/state.h"
#include "lang/menu_strings.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/panel_keys.h"
#include "shell/panel_words.h"

namespace {

constexpr int Margin = 4;
constexpr std::uint32_t BoardFrame = 0xff18100c;
constexpr std::uint32_t TileSquare = 0xffc5e7f3;  // the game's tile colour, opaque
constexpr std::uint32_t ViewFrame = 0xff40ffff;   // the part the game screen shows
constexpr std::uint32_t CursorMark = 0xffffffff;

// The premium kinds as the board picture tells them apart.
std::uint32_t premiumColour(int kind) {
    switch (kind) {
        case 2:
            return 0xffe0b070;  // letter x2
        case 3:
            return 0xffc06020;  // letter x3
        case 4:
            return 0xff9060e0;  // word x4
        case 5:
            return 0xff3030d0;  // word x5
        default:
            return 0xff5a4a3c;
    }
}

// Cuts the text at 159 characters. The format must take exactly one int.
std::string formatted(const char* format, int value) {
    char text[160];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Four boxes one pixel thick. The far edges lie outside the frame: with x1 = 20 the right side
// covers pixel 19 alone.
void addFrame(PanelView& view, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    view.boxes.push_back({x0, y0, x1, y0 + 1, colour});
    view.boxes.push_back({x0, y1 - 1, x1, y1, colour});
    view.boxes.push_back({x0, y0, x0 + 1, y1, colour});
    view.boxes.push_back({x1 - 1, y0, x1, y1, colour});
}

// The whole board, one small square a square: premiums, tiles, the part the
// game screen shows and the cursor.
void addBoard(PanelView& view) {
    const int left = PanelBoardLeft, top = PanelBoardTop, step = PanelBoardSquare;
    // Goes in first, as it covers the whole board and the squares must come over it. It reaches
    // one pixel past the board on each side.
    view.boxes.push_back({left - 1, top - 1, left + BoardSize * step + 1, top + BoardSize * step + 1, BoardFrame});
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            const int index = squareIndex(row, col);
            const std::uint32_t colour =
                currentGame.board.square[index] != 0 ? TileSquare : premiumColour(currentGame.premiums.kind[index]);
            const int x = left + col * step, y = top + row * step;
            // Each square is one pixel short of its step, so the frame colour shows between
            // squares as the grid.
            view.boxes.push_back({x, y, x + step - 1, y + step - 1, colour});
        }
    // The game screen shows 16 columns and 9 rows from (-viewRow, -viewCol).
    const int firstCol = -screens.viewCol, firstRow = -screens.viewRow;
    // Cut off at the board's edge: with viewCol at -3 the frame starts at column 3 and ends before
    // column 19 or BoardSize, whichever is less.
    addFrame(view, left + firstCol * step - 1, top + firstRow * step - 1,
             left + std::min(firstCol + 16, BoardSize) * step, top + std::min(firstRow + 9, BoardSize) * step,
             ViewFrame);
    // A cursor off the board gets no mark, which would otherwise be drawn outside the small board.
    if (screens.cursorRow >= 0 && screens.cursorRow < BoardSize && screens.cursorCol >= 0 &&
        screens.cursorCol < BoardSize)
        addFrame(view, left + screens.cursorCol * step - 1, top + screens.cursorRow * step - 1,
                 left + (screens.cursorCol + 1) * step, top + (screens.cursorRow + 1) * step, CursorMark);
}

// Every seat with its kind and score, the one to move marked, then the bag.
void addSeats(PanelColumn& column) {
    const PanelWords& words = panelWords();
    const int toMove = seatToMove(currentGame);
    for (int seat = 0; seat < currentGame.playerCount; ++seat) {
        const bool moving = seat == toMove;
        // Menu text 7 names a computer's seat and 8 a person's.
        const std::string kind = menuText(7 + (isComputerSeat(static_cast<std::int16_t>(seat)) ? 0 : 1));
        char text[200];
        std::snprintf(text, sizeof text, "%s%s %i  %s", moving ? "> " : "   ", menuText(5), seat + 1, kind.c_str());
        const std::string score = std::to_string(static_cast<long>(currentGame.seats[seat].score));
        // Taken before the line is added, so it is the index of that line's text, and the score
        // can borrow its height.
        const int before = static_cast<int>(column.view.texts.size());
        // When the column has no room for the line, the listing ends there, and the bag and turn
        // are left out too.
        if (!column.line(text, moving ? PanelInk::Turn : PanelInk::Plain)) return;
        // The score right-aligned at the column's edge.
        const int width = panelTextWidth(score, false);
        column.view.texts.push_back(PanelText{column.x + column.width - width, column.view.texts[before].y, score,
                                              moving ? PanelInk::Turn : PanelInk::Plain, false});
    }
    // turnCount starts the display one higher, so a count of 0 reads as turn 1.
    column.line(
        formatted(words.bag, currentGame.bag.count) + "   " + formatted(words.turnOf, currentGame.turnCount + 1),
        PanelInk::Dim);
}

void addKeys(PanelView& view, const PanelInputs& inputs, int top) {
    const PanelWords& words = panelWords();
    PanelColumn column{view, Margin, kit::PanelWidth - 2 * Margin, top, kit::PanelHeight - 2};
    column.line(std::string(words.keys) + ": " + currentModeName(inputs.held), PanelInk::Heading);
    std::string line;
    for (const KeyHint& hint : currentKeyHints(inputs.held, inputs.controllerAttached)) {
        const std::string item = hint.keys + " " + hint.action;
        const std::string longer = line.empty() ? item : line + "   " + item;
        // Fills each line with as many hints as fit and never splits one. The test for an empty
        // line lets a hint wider than the column stand alone instead of pushing out a blank line.
        if (!line.empty() && panelTextWidth(longer, false) > column.width) {
            if (!column.line(line)) return;
            line = item;
        } else {
            line = longer;
        }
    }
    // The loop writes a line only when the next hint does not fit, so the last one is still
    // waiting here.
    if (!line.empty()) column.line(line);
}

// How many lines the keys take at the foot of the panel.
int keysHeight(const PanelInputs& inputs) {
    PanelView scratch;
    addKeys(scratch, inputs, 0);
    return scratch.texts.empty() ? 0 : scratch.texts.back().y + panelLineStep(false);
}

}  // namespace

PanelView buildPanelView(const PanelInputs& inputs) {
    PanelView view;
    // Must be known before anything else is placed: it is both where the hints start and where the
    // title's column has to end.
    const int keysTop = kit::PanelHeight - 2 - keysHeight(inputs);
    if (screens.screenState != ScreenGame) {
        PanelColumn column{view, Margin, kit::PanelWidth - 2 * Margin, Margin, keysTop};
        column.line("Lexitura", PanelInk::Heading, true);
        column.wrapped(panelWords().title, PanelInk::Dim);
        // A kept game is named here once there is one.
        addKeys(view, inputs, keysTop);
        return view;
    }
    addBoard(view);
    // The column starts at Margin and is PanelSeatsWidth - Margin wide, so it ends at
    // PanelSeatsWidth. Its foot is level with the board's.
    PanelColumn seats{view, Margin, PanelSeatsWidth - Margin, Margin, PanelBoardTop + BoardSize * PanelBoardSquare};
    addSeats(seats);
    addKeys(view, inputs, keysTop);
    return view;
}
