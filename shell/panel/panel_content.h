// The companion panel's contents, built from the game's state and the turns
// it has reported: on the title screens the keys of the menus; during a game
// the seats, the bag, the whole board in small, the move being set up, the
// history of the game and the keys of the mode.
#pragma once

#include <cstdint>
#include <string>

#include "shell/panel/panel_inputs.h"
#include "shell/panel/panel_view.h"

struct Session;

// What the window's title says while the panel is hidden: the word line,
// or why the move set up was refused; "" for nothing.
std::string hiddenPanelNote(Session& session, const PanelChoices& choices);

PanelView buildPanelView(Session& session, const PanelInputs& inputs);

// A line the title screen's panel shows under the game's name (that a kept
// game can be taken up, say); empty for none.
void setPanelTitleNote(Session& session, const std::string& note);

// Where the parts of the panel lie, for the tests' regions.
inline constexpr int PanelBoardLeft = 214;
inline constexpr int PanelBoardTop = 4;
inline constexpr int PanelBoardSquare = 6;
inline constexpr int PanelSeatsWidth = 206;
inline constexpr int WholeBoardSquare = 13;
