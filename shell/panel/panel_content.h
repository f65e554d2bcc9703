// The companion panel's contents, built from the game's state and the turns
// it has reported: on the title screens the keys of the menus; during a game
// the seats, the bag, the whole board in small, the move being set up, the
// history of the game and the keys of the mode.
#pragma once

#include <cstdint>
#include <string>

#include "shell/panel/panel_view.h"
#include "shell/panel/word_line.h"

// What the person typing and pointing asks of the panel.
struct ReviewRun;

struct PanelChoices {
    WordLineText typing;                  // the word line's lines; empty while it is closed
    bool wholeBoard = false;              // the board large, the rack below it
    bool wholeHistory = false;            // the whole history in place of the rest
    bool refusalStands = false;           // the move set up is the one last refused
    const ReviewRun* leftGame = nullptr;  // the review of the game just left, for the title
};

struct Session;

struct PanelInputs {
    std::uint32_t held = 0;  // the real buttons held on this frame
    bool controllerAttached = false;
    bool touchButtons = false;  // the page's touch buttons shown: the keys go by their names
    bool wordCheck = true;
    bool unseenShown = false;
    PanelChoices choices;
};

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
