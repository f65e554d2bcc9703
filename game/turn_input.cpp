// What the buttons do on the game screen. Every counter here is a 16-bit
// value and is updated at that width.
#include "game/turn_input.h"

#include <utility>

#include "core/state.h"
#include "lang/tile_bag.h"
#include "platform/kit.h"

namespace {

constexpr std::int16_t LastSquare = BoardSize - 1;  // 16
constexpr std::int16_t VisibleRows = 9;

bool has(std::uint32_t pressed, kit::Button button) { return (pressed & button) != 0; }

std::int16_t plusOne(std::int16_t value) { return static_cast<std::int16_t>(value + 1); }
std::int16_t minusOne(std::int16_t value) { return static_cast<std::int16_t>(value - 1); }

// The rack cursor wraps around the positions in use. A rack with no position
// in use keeps the cursor on position 0 instead of letting it run away.
void rackCursorLeft(const Player& player) {
    rackCursor = minusOne(rackCursor);
    if (rackCursor < 0) rackCursor = player.rackCount > 0 ? minusOne(player.rackCount) : 0;  // behaviour choice 47
}

void rackCursorRight(const Player& player) {
    rackCursor = plusOne(rackCursor);
    if (rackCursor >= player.rackCount) rackCursor = 0;
}

void handleRackBrowse(std::uint32_t pressed, Player& player) {
    if (has(pressed, kit::BtnCross)) {
        swapFrom = rackCursor;
        rackMode = RackSwap;
    } else if (has(pressed, kit::BtnSquare)) {
        player.lastTile = rackCursor;
    } else if (has(pressed, kit::BtnCircle)) {
        rackMode = RackDirection;
    } else if (has(pressed, kit::BtnTriangle)) {
        exchangeRack(player);  // passes the turn
    } else if (has(pressed, kit::BtnLeft)) {
        rackCursorLeft(player);
    } else if (has(pressed, kit::BtnRight)) {
        rackCursorRight(player);
    }
}

void handleRackSwap(std::uint32_t pressed, Player& player) {
    if (has(pressed, kit::BtnCross)) {
        std::swap(player.rack[swapFrom], player.rack[rackCursor]);
        rackMode = RackBrowse;
    } else if (has(pressed, kit::BtnLeft)) {
        rackCursorLeft(player);
    } else if (has(pressed, kit::BtnRight)) {
        rackCursorRight(player);
    }
}

// The mode stays after a direction is set: only CIRCLE goes back to browsing.
void handleRackDirection(std::uint32_t pressed, Player& player) {
    if (has(pressed, kit::BtnUp)) {
        player.direction = DirUp;
    } else if (has(pressed, kit::BtnDown)) {
        player.direction = DirDown;
    } else if (has(pressed, kit::BtnLeft)) {
        player.direction = DirLeft;
    } else if (has(pressed, kit::BtnRight)) {
        player.direction = DirRight;
    } else if (has(pressed, kit::BtnCircle)) {
        rackMode = RackBrowse;
    }
}

}  // namespace

void handlePauseButtons(std::uint32_t pressed) {
    if (has(pressed, kit::BtnStart)) {
        paused = 0;
    } else if (has(pressed, kit::BtnCircle)) {
        // Nothing of the game is cleared: a new game replaces it.
        screenState = ScreenReset;
        paused = 0;
    }
}

// Rows scroll one at a time when the cursor would leave the nine rows shown;
// columns show 0..15 until the cursor reaches 16, then 1..16 until it is back
// on 0.
void handleBoardButtons(std::uint32_t pressed) {
    if (has(pressed, kit::BtnDown)) {
        if (cursorRow < LastSquare) cursorRow = plusOne(cursorRow);
        if (cursorRow + viewRow >= VisibleRows) viewRow = minusOne(viewRow);
    } else if (has(pressed, kit::BtnUp)) {
        if (cursorRow > 0) cursorRow = minusOne(cursorRow);
        if (cursorRow + viewRow < 0) viewRow = plusOne(viewRow);
    } else if (has(pressed, kit::BtnRight)) {
        if (cursorCol < LastSquare) cursorCol = plusOne(cursorCol);
        if (cursorCol == LastSquare) viewCol = -1;
    } else if (has(pressed, kit::BtnLeft)) {
        if (cursorCol > 0) cursorCol = minusOne(cursorCol);
        if (cursorCol == 0) viewCol = 0;
    } else if (has(pressed, kit::BtnStart)) {
        paused = 1;
    } else if (has(pressed, kit::BtnCross)) {
        // The outcome shows only in the state: an accepted move passes the turn.
        currentRecord().playMove();
    }
}

void handleRackButtons(std::uint32_t pressed) {
    Player& player = currentRecord();
    switch (rackMode) {
        case RackBrowse:
            handleRackBrowse(pressed, player);
            break;
        case RackSwap:
            handleRackSwap(pressed, player);
            break;
        case RackDirection:
            handleRackDirection(pressed, player);
            break;
        default:
            break;
    }
}

void handleJokerButtons(std::uint32_t pressed) {
    Player& player = currentRecord();
    if (has(pressed, kit::BtnUp)) {
        jokerCursor = minusOne(jokerCursor);
        if (jokerCursor < 0) jokerCursor = 1;
    } else if (has(pressed, kit::BtnDown)) {
        jokerCursor = plusOne(jokerCursor);
        if (jokerCursor >= 2) jokerCursor = 0;
    } else if (has(pressed, kit::BtnLeft)) {
        std::int16_t letter = minusOne(player.jokerLetters[jokerCursor]);
        if (letter < 'A') letter = 'Z';
        player.jokerLetters[jokerCursor] = static_cast<std::uint8_t>(letter);
    } else if (has(pressed, kit::BtnRight)) {
        std::int16_t letter = plusOne(player.jokerLetters[jokerCursor]);
        if (letter > 'Z') letter = 'A';
        player.jokerLetters[jokerCursor] = static_cast<std::uint8_t>(letter);
    }
}
