// The replay screen: the whole board at half the game's size as it stood at
// the step shown, the turn's tiles marked, and beside it every seat's score
// and what the turn did.
#pragma once

#include "shell/panel_view.h"

struct ReplaySession;

// Where the board lies on the screen, for the tests' regions.
inline constexpr int ReplayBoardLeft = 8;
inline constexpr int ReplayBoardTop = 8;
inline constexpr int ReplaySquare = 15;  // half the game's square
inline constexpr int ReplayTextLeft = 276;
inline constexpr std::uint32_t ReplayTileColour = 0xffc5e7f3;
inline constexpr std::uint32_t ReplayLaidColour =
    0xff40c0ff;  // the turn's tiles: amber, as the panel marks a last move

// What the screen shows of the step: the tiles as boxes, the texts in the
// panel's inks. The board's picture lies under them.
PanelView replayScreenView(const ReplaySession& session);

void drawReplayScreen(const ReplaySession& session);

// Forgets the board's small picture, made again from the loaded one.
void resetReplayScreen();
