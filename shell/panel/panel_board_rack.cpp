/*
 * Turns the game state into boxes, texts and pointer spots that are appended to a PanelView, for
 * the rack and for a board large enough to carry letters. Nothing is drawn here and no state is
 * kept between calls. The layout counts on later boxes lying over earlier ones, so the board's
 * background goes in before its squares and the frames go in last. Rack and board both take the
 * move being set up as a MoveAt, so they mark the same tiles.
 */
#include "shell/panel/panel_board_rack.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Colours are written alpha, blue, green, red: 0xff1a80d0 has red d0, green 80 and blue 1a, which
// gives the amber of the last move.
constexpr std::uint32_t TileColour = 0xff2a5a8a;      // a wooden tile
constexpr std::uint32_t LaidTileColour = 0xff2a7a2a;  // a tile the move being set up lays
constexpr std::uint32_t BoardTile = 0xff4a7aa8;       // a tile on the board: light wood, for white letters
constexpr std::uint32_t LastMoveTile = 0xff1a80d0;    // the last move's tiles: amber
constexpr std::uint32_t MoveOk = 0xff50c050;          // the move set up, taken by the rules
constexpr std::uint32_t MoveRefused = 0xff5050d0;     // the move set up, refused
constexpr std::uint32_t BoardFrame = 0xff18100c;
constexpr std::uint32_t CursorMark = 0xffffffff;
constexpr std::uint32_t ViewFrame = 0xff40ffff;

}  // namespace

std::uint32_t panelPremiumColour(int kind) {
    switch (kind) {
        case 2:
            return 0xffe0b070;  // letter x2
        case 3:
            return 0xffc06020;  // letter x3
        case 4:
            return 0xff2090ff;  // word x4
        case 5:
            return 0xff3030d0;  // word x5
        default:
            return 0xff5a4a3c;
    }
}

// The edges x1 and y1 are exclusive: with x0 10 and x1 20 the right side covers column 19 alone.
void addPanelFrame(PanelView& view, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    view.boxes.push_back({x0, y0, x1, y0 + 1, colour});
    view.boxes.push_back({x0, y1 - 1, x1, y1, colour});
    view.boxes.push_back({x0, y0, x0 + 1, y1, colour});
    view.boxes.push_back({x1 - 1, y0, x1, y1, colour});
}

namespace {

// The kinds must match those of panelPremiumColour. A kind without a label gives an empty string
// rather than null, so the caller can test its first character.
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
            return "";
    }
}

// A letter centred in the box.
void centred(PanelView& view, int x, int y, int size, const std::string& text, PanelInk ink, bool large) {
    const int width = panelTextWidth(text, large);
    const int height = panelLineStep(large);
    view.texts.push_back(PanelText{x + (size - width) / 2, y + (size - height) / 2, text, ink, large});
}

int letterValue(std::uint8_t letter) { return letter >= 'A' && letter <= 'Z' ? LetterValues[letter - 'A'] : 0; }

}  // namespace

void addRackTiles(PanelView& view, int x, int y, const Game& game, const MoveAt& setUp) {
    const Player& player = currentSeatRecord(game);
    for (int i = 0; i < player.rackCount && i < RackSize; ++i) {
        const std::uint8_t tile = player.rack[i];
        // An empty position leaves a gap: left comes from i, so position 3 stays at x + 72
        // whatever is missing before it.
        if (tile == 0) continue;
        const int left = x + i * RackTileStep;
        const bool laid = i <= setUp.lastTile;
        view.boxes.push_back({left, y, left + RackTileSize, y + RackTileSize, laid ? LaidTileColour : TileColour});
        // The two jokers are the digits '0' and '1', and the digit is also the index into
        // jokerLetters.
        const bool joker = tile == '0' || tile == '1';
        // A joker shows the letter it stands for in small, and no value.
        const std::string letter =
            joker ? std::string(1, static_cast<char>(std::tolower(player.jokerLetters[tile - '0']))) + "?"
                  : std::string(1, static_cast<char>(tile));
        centred(view, left, y - 2, RackTileSize, letter, PanelInk::Plain, true);
        const std::string value = std::to_string(joker ? 0 : letterValue(tile));
        view.texts.push_back(PanelText{left + RackTileSize - panelTextWidth(value, false) - 1,
                                       y + RackTileSize - panelLineStep(false) + 2, value, PanelInk::Dim, false});
        // The last field is the rack position, not a count of the tiles drawn, so it stays right
        // when an earlier position is empty.
        view.spots.push_back(
            PanelSpot{PanelSpot::Kind::RackTile, left, y, left + RackTileSize, y + RackTileSize, 0, i});
    }
}

void addLargeBoard(PanelView& view, const BoardLook& look, const Game& game, const Screens& screens,
                   const std::vector<int>& lastMove, const MoveAt& setUp) {
    const int left = look.left, top = look.top, step = look.step;
    view.boxes.push_back({left - 1, top - 1, left + BoardSize * step + 1, top + BoardSize * step + 1, BoardFrame});
    // The squares the move set up would cover, with the letters it lays.
    std::uint8_t moveLetter[BoardSquares] = {};
    // The direction indexes DirectionSteps, so it is checked first; with a value out of range no
    // move is marked.
    if (look.showMove && setUp.direction >= DirUp && setUp.direction <= DirRight) {
        const Step dir = DirectionSteps[setUp.direction];
        for (int k = 0; k <= setUp.lastTile && k < RackSize; ++k) {
            const int row = setUp.row + k * dir.dy, col = setUp.col + k * dir.dx;
            const std::uint8_t tile = setUp.tiles[k];
            // A tile that would land off the board is left out by itself; the tiles after it are
            // still tried.
            if (row < 0 || row >= BoardSize || col < 0 || col >= BoardSize || tile == 0) continue;
            // A tile already lying keeps its square, so a square never has both a lying letter and
            // a move letter.
            if (game.board.square[squareIndex(row, col)] != 0) continue;
            moveLetter[squareIndex(row, col)] =
                tile == '0' || tile == '1' ? static_cast<std::uint8_t>(std::tolower(setUp.jokerLetters[tile - '0']))
                                           : tile;
        }
    }
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            const int index = squareIndex(row, col);
            const int x = left + col * step, y = top + row * step;
            const std::uint8_t lying = game.board.square[index];
            const bool last = std::find(lastMove.begin(), lastMove.end(), index) != lastMove.end();
            std::uint32_t colour = panelPremiumColour(game.premiums.kind[index]);
            if (lying != 0) colour = last ? LastMoveTile : BoardTile;
            if (moveLetter[index] != 0) colour = look.moveAccepted ? MoveOk : MoveRefused;
            // Squares are one pixel smaller than the step, and the background box shows through as
            // the grid lines.
            view.boxes.push_back({x, y, x + step - 1, y + step - 1, colour});
            // One text at most per square: a letter hides the premium's label, and labels need a
            // step of at least 13.
            if (lying != 0) {
                centred(view, x, y, step - 1, std::string(1, static_cast<char>(lying)), PanelInk::Plain, false);
            } else if (moveLetter[index] != 0) {
                centred(view, x, y, step - 1, std::string(1, static_cast<char>(moveLetter[index])), PanelInk::Plain,
                        false);
            } else if (const char* label = premiumLabel(game.premiums.kind[index]); *label != 0 && step >= 13) {
                centred(view, x, y, step - 1, label, PanelInk::Dim, false);
            }
        }
    // The view offsets are negated: a viewCol of -3 means that the game screen starts at column 3.
    // The frame runs along the grid lines around its 16 by 9 squares and is cut at the board's far
    // edges.
    const int firstCol = -screens.viewCol, firstRow = -screens.viewRow;
    addPanelFrame(view, left + firstCol * step - 1, top + firstRow * step - 1,
                  left + std::min(firstCol + 16, BoardSize) * step, top + std::min(firstRow + 9, BoardSize) * step,
                  ViewFrame);
    if (screens.cursorRow >= 0 && screens.cursorRow < BoardSize && screens.cursorCol >= 0 &&
        screens.cursorCol < BoardSize)
        addPanelFrame(view, left + screens.cursorCol * step - 1, top + screens.cursorRow * step - 1,
                      left + (screens.cursorCol + 1) * step, top + (screens.cursorRow + 1) * step, CursorMark);
    // The step goes into the spot, so that a point on the board can be turned into a row and
    // column whatever size the board is shown at.
    view.spots.push_back(
        PanelSpot{PanelSpot::Kind::Board, left, top, left + BoardSize * step, top + BoardSize * step, step, 0});
}
