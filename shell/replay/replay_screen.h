// The replay screen: the whole board at half the game's size as it stood at
// the step shown, the turn's tiles marked, and beside it every seat's score
// and what the turn did.
#pragma once

#include <cstdint>

#include "shell/panel/panel_view.h"
#include "shell/replay/replay_state.h"

struct LoadedTexts;

// Where the board lies on the screen, for the tests' regions.
inline constexpr int ReplayBoardLeft = 8;
inline constexpr int ReplayBoardTop = 8;
inline constexpr int ReplaySquare = 15;  // half the game's square
inline constexpr int ReplayTextLeft = 276;
// A tile as the game's screen shows one, its light tile colour half over the
// dark board, made opaque; the turn's tiles in a deep amber. Both keep the
// white letters readable.
inline constexpr std::uint32_t ReplayTileColour = 0xff8a7f78;
inline constexpr std::uint32_t ReplayLaidColour = 0xff1a7ad8;

// What the screen shows of the step: the tiles as boxes, the texts in the
// panel's inks. The board's picture lies under them.
PanelView replayScreenView(const ReplaySession& replay, const LoadedTexts& texts);

// The board's picture, made on the first frame, then the view.
void drawReplayScreen(ReplaySession& replay, const LoadedTexts& texts);
