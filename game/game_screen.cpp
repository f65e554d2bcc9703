// The drawing half of the game screen: the board window with its tiles, then
// exactly one layer on top, then that layer's buttons (turn_input.cpp).
#include "game/game_screen.h"

#include <cstdio>
#include <string>

#include "core/resources.h"
#include "game/turn_input.h"
#include "lang/menu_strings.h"
#include "platform/kit.h"

namespace {

constexpr int SquarePixels = 30;
constexpr int ScreenColumns = 16;
constexpr int ScreenRows = 9;

constexpr std::uint32_t TileColour = 0x80c5e7f3;
constexpr std::uint32_t RackPanelColour = 0x80ff0000;
constexpr std::uint32_t JokerPanelColour = 0x800000ff;
constexpr std::uint32_t MarkerColour = 0xff0000ff;
constexpr std::uint32_t PauseColour = 0xe00000ff;
constexpr std::uint32_t TileBackColour = 0xff5a96c8;  // a tile's back: opaque light brown

// Every text is formatted into a buffer of this size first; snprintf keeps
// it inside (behaviour choice 10).
constexpr std::size_t ScratchSize = 256;

void drawImageAt(kit::Image* image, int x, int y) {
    if (image == nullptr) return;
    image->x = x;
    image->y = y;
    kit::drawImage(*image);
}

}  // namespace

void drawBoardWindow(const Game& game, const Screens& screens) {
    drawImageAt(tableImage, SquarePixels * screens.viewCol, SquarePixels * screens.viewRow);
    kit::setCurrentFont(largeFont);
    for (int v = 0; v < ScreenRows; ++v) {
        for (int u = 0; u < ScreenColumns; ++u) {
            std::uint8_t tile = game.board.square[(v - screens.viewRow) * BoardSize + (u - screens.viewCol)];
            if (tile == 0) continue;
            int x = SquarePixels * u, y = SquarePixels * v;
            kit::fillRect(x, y, x + SquarePixels, y + SquarePixels, TileColour);
            kit::drawChar(x + 10, y + 10, static_cast<char>(tile));
        }
    }
}

namespace {

void drawPauseOverlay() {
    kit::setCurrentFont(smallFont);
    kit::fillRect(0, 150, 480, 272, PauseColour);
    kit::drawText(20, 160, "Pause Menu");
    kit::drawText(20, 180, "O to Start Menu");
    kit::setCurrentFont(largeFont);
}

// The seat to move, the turn, the play time and every score, in the panel's colour.
void drawStatusBlock(const Game& game, std::uint32_t colour) {
    char scratch[ScratchSize];
    kit::fillRect(0, 0, 120, 50, colour);
    std::snprintf(scratch, sizeof scratch, "Player %i\nturn: %i", game.currentSeat + 1, game.turnCount + 1);
    kit::drawText(10, 10, scratch);
    kit::fillRect(310, 0, 480, 25 * game.playerCount + 40, colour);
    kit::drawText(330, 10, formatPlayTime(scratch, sizeof scratch, game.playClock.playSeconds));
    for (int seat = 0; seat < game.playerCount; ++seat) {
        std::snprintf(scratch, sizeof scratch, "%s %i: %i", menuText(5), seat + 1,
                      static_cast<int>(game.seats[seat].score));
        kit::drawText(320, 30 + 25 * seat, scratch);
    }
    kit::fillRect(0, 166, 480, 272, colour);
}

void drawRackMarker(int position) { kit::fillRect(54 + 30 * position, 190, 57 + 30 * position, 220, MarkerColour); }

// The computer's rack stays face down while a person watches the game
// (behaviour choice 92): every tile is a plain back, in the tiles' places.
bool rackFaceDown(const Game& game) {
    // A player on another machine keeps their rack to themselves.
    if (game.seatKinds[game.currentSeat] == SeatRemote) return true;
    if (game.seatKinds[game.currentSeat] != SeatComputer) return false;
    for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat)
        if (game.seatKinds[seat] != SeatComputer) return true;
    return false;
}

void drawTileBacks(const Player& player) {
    for (int i = 0; i < player.rackCount; ++i)
        if (player.rack[i] != 0) kit::fillRect(30 + 30 * i - 2, 198, 30 + 30 * i + 18, 218, TileBackColour);
}

void drawRackPanel(const Game& game, const Screens& screens) {
    char scratch[ScratchSize];
    const Player& player = currentSeatRecord(game);
    const bool faceDown = rackFaceDown(game);
    if (faceDown) drawTileBacks(player);
    for (int i = 0; i < player.rackCount && !faceDown; ++i) {
        char tile = static_cast<char>(player.rack[i]);
        if (tile == '0' || tile == '1') {
            // A joker reads lx0 or lx1, in the small face.
            std::snprintf(scratch, sizeof scratch, "lx%c", tile);
            kit::setCurrentFont(smallFont);
            kit::drawText(30 + 30 * i, 200, scratch);
            kit::setCurrentFont(largeFont);
        } else {
            std::snprintf(scratch, sizeof scratch, "%c", tile);
            kit::drawText(30 + 30 * i, 200, scratch);
        }
    }
    drawImageAt(cursorImage, 25 + 30 * screens.rackCursor, 190);
    drawRackMarker(screens.rackCursor);
    drawRackMarker(player.lastTile);  // right of the last tile the move lays
    std::snprintf(scratch, sizeof scratch, "%s:  %s", menuText(10), menuText(11 + player.direction));
    kit::drawText(50, 240, scratch);
    if (screens.rackMode == RackSwap) drawImageAt(cursorImage, 25 + 30 * screens.swapFrom, 190);
}

void drawJokerPanel(const Game& game, const Screens& screens) {
    char scratch[ScratchSize];
    const Player& player = currentSeatRecord(game);
    std::snprintf(scratch, sizeof scratch, "%s 1:  %c", menuText(15), static_cast<char>(player.jokerLetters[0]));
    kit::drawText(40, 200, scratch);
    std::snprintf(scratch, sizeof scratch, "%s 2:  %c", menuText(15), static_cast<char>(player.jokerLetters[1]));
    kit::drawText(40, 230, scratch);
    kit::drawText(20, 200 + 30 * screens.jokerCursor, ">");
}

// The squares the move would cover, drawn wherever they fall, on or off the
// board; the rules test the move, not the preview.
void drawCursorAndPreview(const Game& game, const Screens& screens) {
    const Player& player = currentSeatRecord(game);
    Step step = DirectionSteps[player.direction];
    int col = screens.cursorCol + screens.viewCol, row = screens.cursorRow + screens.viewRow;
    drawImageAt(cursorImage, SquarePixels * col, SquarePixels * row);
    for (int k = 1; k <= player.lastTile; ++k)
        drawImageAt(selectionImage, SquarePixels * (col + k * step.dx), SquarePixels * (row + k * step.dy));
}

}  // namespace

char* formatPlayTime(char* buffer, std::size_t size, std::int32_t playSeconds) {
    std::snprintf(buffer, size, "%i:%i:%i", static_cast<int>((playSeconds / 3600) % 24),
                  static_cast<int>((playSeconds / 60) % 60), static_cast<int>(playSeconds % 60));
    return buffer;
}

void drawGameLayer(const Game& game, const Screens& screens, std::uint32_t held) {
    if (screens.paused == 1) {
        drawPauseOverlay();
        return;
    }
    kit::setCurrentFont(largeFont);
    if (held & kit::BtnR) {
        drawStatusBlock(game, RackPanelColour);
        drawRackPanel(game, screens);
    } else if (held & kit::BtnL) {
        drawStatusBlock(game, JokerPanelColour);
        drawJokerPanel(game, screens);
    } else {
        drawCursorAndPreview(game, screens);
    }
}

void handleGameButtons(Game& game, const Rules& rules, Screens& screens, SeatButtons buttons, TurnReports& taken) {
    if (screens.paused == 1) {
        handlePauseButtons(screens, buttons.pressed);
    } else if (buttons.held & kit::BtnR) {
        handleRackButtons(game, screens, buttons.pressed, taken);
    } else if (buttons.held & kit::BtnL) {
        handleJokerButtons(game, screens, buttons.pressed);
    } else {
        handleBoardButtons(game, rules, screens, buttons.pressed, taken);
    }
}
