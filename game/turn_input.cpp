// What the buttons do on the game screen. Every counter here is a 16-bit
// value and is updated at that width.
#include "game/turn_input.h"

#include <utility>

#include "game/move.h"
#include "platform/kit.h"

namespace {

constexpr std::int16_t LastSquare = BoardSize - 1;  // 16
constexpr std::int16_t VisibleRows = 9;

bool has(std::uint32_t pressed, kit::Button button) { return (pressed & button) != 0; }

std::int16_t plusOne(std::int16_t value) { return static_cast<std::int16_t>(value + 1); }
std::int16_t minusOne(std::int16_t value) { return static_cast<std::int16_t>(value - 1); }

// The rack cursor wraps around the positions in use. A rack with no position
// in use keeps the cursor on position 0 instead of letting it run away.
void rackCursorLeft(Screens& screens, const Player& player) {
    screens.rackCursor = minusOne(screens.rackCursor);
    if (screens.rackCursor < 0)
        screens.rackCursor = player.rackCount > 0 ? minusOne(player.rackCount) : 0;  // behaviour choice 47
}

void rackCursorRight(Screens& screens, const Player& player) {
    screens.rackCursor = plusOne(screens.rackCursor);
    if (screens.rackCursor >= player.rackCount) screens.rackCursor = 0;
}

void handleRackBrowse(Game& game, Screens& screens, std::uint32_t pressed, Player& player, TurnReports& taken) {
    if (has(pressed, kit::BtnCross)) {
        screens.swapFrom = screens.rackCursor;
        screens.rackMode = RackSwap;
    } else if (has(pressed, kit::BtnSquare)) {
        player.lastTile = screens.rackCursor;
    } else if (has(pressed, kit::BtnCircle)) {
        screens.rackMode = RackDirection;
    } else if (has(pressed, kit::BtnTriangle)) {
        const std::int16_t seat = game.currentSeat;
        taken.push_back(exchangeReport(seat, exchangeRack(game)));  // passes the turn
    } else if (has(pressed, kit::BtnLeft)) {
        rackCursorLeft(screens, player);
    } else if (has(pressed, kit::BtnRight)) {
        rackCursorRight(screens, player);
    }
}

void handleRackSwap(Screens& screens, std::uint32_t pressed, Player& player) {
    if (has(pressed, kit::BtnCross)) {
        std::swap(player.rack[screens.swapFrom], player.rack[screens.rackCursor]);
        screens.rackMode = RackBrowse;
    } else if (has(pressed, kit::BtnLeft)) {
        rackCursorLeft(screens, player);
    } else if (has(pressed, kit::BtnRight)) {
        rackCursorRight(screens, player);
    }
}

// The mode stays after a direction is set: only CIRCLE goes back to browsing.
void handleRackDirection(Screens& screens, std::uint32_t pressed, Player& player) {
    if (has(pressed, kit::BtnUp)) {
        player.direction = DirUp;
    } else if (has(pressed, kit::BtnDown)) {
        player.direction = DirDown;
    } else if (has(pressed, kit::BtnLeft)) {
        player.direction = DirLeft;
    } else if (has(pressed, kit::BtnRight)) {
        player.direction = DirRight;
    } else if (has(pressed, kit::BtnCircle)) {
        screens.rackMode = RackBrowse;
    }
}

}  // namespace

void handlePauseButtons(Screens& screens, std::uint32_t pressed) {
    if (has(pressed, kit::BtnStart)) {
        screens.paused = 0;
    } else if (has(pressed, kit::BtnCircle)) {
        // Nothing of the game is cleared: a new game replaces it.
        screens.screenState = ScreenReset;
        screens.paused = 0;
    }
}

// Rows scroll one at a time when the cursor would leave the nine rows shown;
// columns show 0..15 until the cursor reaches 16, then 1..16 until it is back
// on 0.
void handleBoardButtons(Game& game, const Rules& rules, Screens& screens, std::uint32_t pressed, TurnReports& taken) {
    if (has(pressed, kit::BtnDown)) {
        if (screens.cursorRow < LastSquare) screens.cursorRow = plusOne(screens.cursorRow);
        if (screens.cursorRow + screens.viewRow >= VisibleRows) screens.viewRow = minusOne(screens.viewRow);
    } else if (has(pressed, kit::BtnUp)) {
        if (screens.cursorRow > 0) screens.cursorRow = minusOne(screens.cursorRow);
        if (screens.cursorRow + screens.viewRow < 0) screens.viewRow = plusOne(screens.viewRow);
    } else if (has(pressed, kit::BtnRight)) {
        if (screens.cursorCol < LastSquare) screens.cursorCol = plusOne(screens.cursorCol);
        if (screens.cursorCol == LastSquare) screens.viewCol = -1;
    } else if (has(pressed, kit::BtnLeft)) {
        if (screens.cursorCol > 0) screens.cursorCol = minusOne(screens.cursorCol);
        if (screens.cursorCol == 0) screens.viewCol = 0;
    } else if (has(pressed, kit::BtnStart)) {
        screens.paused = 1;
    } else if (has(pressed, kit::BtnCross)) {
        // An accepted move passes the turn; a refused one leaves all as it was.
        TraceSink trace = TraceSink::standardOutput();
        const std::int16_t seat = game.currentSeat;
        taken.push_back(moveReport(
            seat,
            playMove(game, rules, moveSetUpBy(currentSeatRecord(game), screens.cursorRow, screens.cursorCol), trace)));
    }
}

void handleRackButtons(Game& game, Screens& screens, std::uint32_t pressed, TurnReports& taken) {
    Player& player = currentSeatRecord(game);
    switch (screens.rackMode) {
        case RackBrowse:
            handleRackBrowse(game, screens, pressed, player, taken);
            break;
        case RackSwap:
            handleRackSwap(screens, pressed, player);
            break;
        case RackDirection:
            handleRackDirection(screens, pressed, player);
            break;
        default:
            break;
    }
}

void handleJokerButtons(Game& game, Screens& screens, std::uint32_t pressed) {
    Player& player = currentSeatRecord(game);
    if (has(pressed, kit::BtnUp)) {
        screens.jokerCursor = minusOne(screens.jokerCursor);
        if (screens.jokerCursor < 0) screens.jokerCursor = 1;
    } else if (has(pressed, kit::BtnDown)) {
        screens.jokerCursor = plusOne(screens.jokerCursor);
        if (screens.jokerCursor >= 2) screens.jokerCursor = 0;
    } else if (has(pressed, kit::BtnLeft)) {
        std::int16_t letter = minusOne(player.jokerLetters[screens.jokerCursor]);
        if (letter < 'A') letter = 'Z';
        player.jokerLetters[screens.jokerCursor] = static_cast<std::uint8_t>(letter);
    } else if (has(pressed, kit::BtnRight)) {
        std::int16_t letter = plusOne(player.jokerLetters[screens.jokerCursor]);
        if (letter > 'Z') letter = 'A';
        player.jokerLetters[screens.jokerCursor] = static_cast<std::uint8_t>(letter);
    }
}
