// The cursors and modes of the title, options, rules, game and pause
// screens: where each screen is, not what the game is (core/game.h). Every
// field is a 16-bit value and is updated at that width.
#pragma once

#include <cstdint>

// ScreenReplay steps through a game record (shell/replay/replay_session.h); it
// comes after the game's own screens. The timed game's two screens of its
// own, the choice of its clocks and the standing at its end
// (shell/timed_play.h), come after that.
enum ScreenState : std::int16_t {
    ScreenReset = 0,
    ScreenTitle = 1,
    ScreenStarting = 2,
    ScreenGame = 3,
    ScreenReplay = 4,
    ScreenClockChoice = 5,
    ScreenGameOver = 6
};
enum RackMode : std::int16_t { RackBrowse = 0, RackSwap = 1, RackDirection = 2 };

struct Screens {
    std::int16_t screenState = ScreenReset;  // a ScreenState: what the frame loop runs
    // The title screens.
    std::int16_t menuPage = 0;  // 0 main menu, 1 game mode, 2 rules page, 3 options
    std::int16_t mainMenuCursor = 0;
    std::int16_t modeMenuCursor = 0;  // also the mode the frame loop starts
    std::int16_t optionsCursor = 0;
    std::int16_t rulesPage = 0;  // the page shown on the rules page
    // The game screen's rack and joker panels.
    std::int16_t rackMode = RackBrowse;  // a RackMode
    std::int16_t rackCursor = 0;
    std::int16_t swapFrom = 0;  // the position a swap started from
    std::int16_t jokerCursor = 0;
    // The board: the cursor square and the view's offset.
    std::int16_t cursorRow = 0, cursorCol = 0;
    std::int16_t viewRow = 0;  // -8..0
    std::int16_t viewCol = 0;  // 0 or -1
    std::int16_t paused = 0;   // 1 while the pause overlay is up

    bool operator==(const Screens&) const = default;
};
