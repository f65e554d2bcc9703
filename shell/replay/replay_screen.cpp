/*
 * Draws a replay's step in two stages: replayScreenView lists the tiles as boxes and the texts
 * with their places, and drawReplayScreen paints that list over a halved picture of the table. The
 * picture is costly to make, so it is kept in the replay session and made again only when needed.
 * The view depends on the session and the loaded texts but not on the picture, so tiles and scores
 * appear even when there is no table image to halve.
 */
#include "shell/replay/replay_screen.h"

#include <algorithm>
#include <cstdio>

#include "core/resources.h"
#include "lang/menu_strings.h"
#include "platform/kit.h"
#include "shell/loaded_texts.h"
#include "shell/panel/panel_words.h"
#include "shell/replay/replay_words.h"

namespace {

constexpr int TextWidth = kit::ScreenWidth - ReplayTextLeft - 4;
constexpr int BoardPixels = BoardSize * ReplaySquare;

// Averages the 2 by 2 block from x, y, each 8-bit channel by itself so that none carries into the
// next. At the right and lower edges the last pixel is used again in place of one outside.
std::uint32_t meanOf(const kit::Image& image, int x, int y) {
    std::uint32_t mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int px = std::min(x + dx, image.width - 1), py = std::min(y + dy, image.height - 1);
                sum += (image.pixels[static_cast<std::size_t>(py * image.width + px)] >> shift) & 0xffu;
            }
        // Adding 2 rounds to the nearest: values 1, 2, 2 and 2 sum to 7 and give 2, where 7 / 4
        // alone would give 1.
        mean |= ((sum + 2) / 4) << shift;
    }
    return mean;
}

const ReplayBoardPicture& boardPicture(ReplayBoardPicture& smallBoard) {
    // The halved picture serves until tableImage points elsewhere. With no table image, or one
    // under 2 pixels a side, the pixels stay empty and the next call tries again.
    if (smallBoard.from == tableImage && !smallBoard.image.pixels.empty()) return smallBoard;
    smallBoard = ReplayBoardPicture{};
    smallBoard.from = tableImage;
    if (tableImage == nullptr || tableImage->width < 2 || tableImage->height < 2) return smallBoard;
    kit::Image& image = smallBoard.image;
    image.x = ReplayBoardLeft;
    image.y = ReplayBoardTop;
    image.width = std::min(tableImage->width / 2, BoardPixels);
    image.height = std::min(tableImage->height / 2, BoardPixels);
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels[static_cast<std::size_t>(y * image.width + x)] = meanOf(*tableImage, 2 * x, 2 * y);
    // The colour of a plain square's middle fills the rest of the screen.
    smallBoard.background = meanOf(*tableImage, 44, 14) | 0xff000000u;
    return smallBoard;
}

// A line of the text column in the game's large or small face, cut to fit.
struct TextColumn {
    PanelView& view;
    int y = ReplayBoardTop;
    void line(const std::string& text, PanelInk ink = PanelInk::Plain, bool large = false) {
        view.texts.push_back(PanelText{ReplayTextLeft, y, fitText(text, TextWidth, large), ink, large});
        y += panelLineStep(large);
    }
    // The text cut at spaces into at most `lines` lines, the last cut to fit.
    void wrapped(const std::string& text, int lines, PanelInk ink = PanelInk::Plain) {
        std::string rest = text;
        for (int k = 1; k < lines; ++k) {
            const std::size_t fits = panelFittingLength(rest, TextWidth, false);
            if (fits == rest.size()) break;
            // The last space within what fits ends the line.
            const std::size_t cut = rest.rfind(' ', fits);
            // The search takes in index fits itself, as the space need not fit: "AB CD EF" with 5
            // fitting is cut at 5 into "AB CD" and "EF". With no space to cut at, the rest goes
            // out as one line that fitText shortens.
            if (cut == std::string::npos || cut == 0) break;
            line(rest.substr(0, cut), ink);
            rest = rest.substr(cut + 1);
        }
        line(rest, ink);
    }
};

void addTiles(PanelView& view, const ReplayStep& step) {
    for (int square = 0; square < BoardSquares; ++square) {
        const std::uint8_t tile = step.board[static_cast<std::size_t>(square)];
        if (tile == 0) continue;
        const bool laid = std::find(step.laidSquares.begin(), step.laidSquares.end(), square) != step.laidSquares.end();
        // Squares are numbered row by row: the one in row 1, column 2 lies at x = 8 + 2 * 15 = 38
        // and y = 8 + 15 = 23.
        const int x = ReplayBoardLeft + (square % BoardSize) * ReplaySquare;
        const int y = ReplayBoardTop + (square / BoardSize) * ReplaySquare;
        view.boxes.push_back(
            {x, y, x + ReplaySquare - 1, y + ReplaySquare - 1, laid ? ReplayLaidColour : ReplayTileColour});
        const std::string letter(1, static_cast<char>(tile));
        const int width = panelTextWidth(letter, false);
        // Centred in the box's 14 pixels: a letter 6 wide starts 4 in.
        view.texts.push_back(PanelText{x + (ReplaySquare - 1 - width) / 2, y + 1, letter, PanelInk::Plain, false});
    }
}

}  // namespace

PanelView replayScreenView(const ReplaySession& replay, const LoadedTexts& texts) {
    PanelView view;
    if (replay.steps.empty()) return view;
    const ReplayWords& words = texts.replay;
    const ReplayStep& step = replay.steps[std::min(replay.step, replay.steps.size() - 1)];
    addTiles(view, step);

    TextColumn column{view};
    column.line(words.heading, PanelInk::Heading, true);
    char stepText[160];
    std::snprintf(stepText, sizeof stepText, words.stepOf, static_cast<int>(replay.step),
                  static_cast<int>(replay.steps.size() - 1));
    column.line(stepText, PanelInk::Dim);
    column.y += 6;
    const RecordTurn* turn = replayTurnShown(replay);
    const RecordHeader& header = replay.record.header;
    for (int seat = 0; seat < header.playerCount && seat < SeatCount; ++seat) {
        const bool mover = turn != nullptr && turn->seat == seat;
        column.line(std::string(mover ? "> " : "") + menuText(5) + " " + std::to_string(seat + 1) + ": " +
                        std::to_string(static_cast<long>(step.scores[static_cast<std::size_t>(seat)])),
                    mover ? PanelInk::Turn : PanelInk::Plain, true);
    }
    column.y += 6;
    if (turn == nullptr) {
        column.line(words.deal, PanelInk::Heading);
    } else if (turn->kind == TurnKind::Exchange) {
        column.line(formatted(texts.panel.turnOf, turn->shownTurn), PanelInk::Heading);
        column.line(texts.panel.exchanged);
    } else {
        column.line(formatted(texts.panel.turnOf, turn->shownTurn) + "  " + replayWhere(*turn), PanelInk::Heading);
        column.wrapped(replayWordList(*turn), 3);
        column.line(replayPoints(*turn), PanelInk::Good);
    }
    // Placed from the screen's bottom and not from column.y, so the key hint keeps its place
    // however many lines the turn took.
    view.texts.push_back(
        PanelText{ReplayTextLeft, kit::ScreenHeight - 4 - panelLineStep(false),
                  fitText(std::string("< >  ") + words.stepKeys + "   O  " + texts.panel.toTitle, TextWidth, false),
                  PanelInk::Dim, false});
    return view;
}

void drawReplayScreen(ReplaySession& replay, const LoadedTexts& texts) {
    const ReplayBoardPicture& board = boardPicture(replay.board);
    kit::clearScreen(board.background);
    if (!board.image.pixels.empty()) kit::drawImage(board.image);
    const PanelView view = replayScreenView(replay, texts);
    // usePanelFont changes the current font, so the one found here is put back at the end.
    kit::Font* before = kit::currentFont();
    // Boxes before texts, since the letters lie on the tiles.
    for (const PanelBox& box : view.boxes) kit::fillRect(box.x0, box.y0, box.x1, box.y1, box.colour);
    for (const PanelText& text : view.texts) {
        usePanelFont(text.ink, text.large);
        kit::drawText(text.x, text.y, text.text.c_str());
    }
    kit::setCurrentFont(before);
}
