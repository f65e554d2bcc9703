// What a frame asks of the companion panel: the buttons held, what the
// window offers, and what the person typing and pointing has chosen to see.
// Every builder of the panel's contents takes it, the replay's and the
// review's as well as the game's.
#pragma once

#include <cstdint>

#include "shell/panel/word_line.h"

struct ReviewRun;

// What the person typing and pointing asks of the panel.
struct PanelChoices {
    WordLineText typing;                  // the word line's lines; empty while it is closed
    bool wholeBoard = false;              // the board large, the rack below it
    bool wholeHistory = false;            // the whole history in place of the rest
    bool refusalStands = false;           // the move set up is the one last refused
    const ReviewRun* leftGame = nullptr;  // the review of the game just left, for the title
};

struct PanelInputs {
    std::uint32_t held = 0;  // the real buttons held on this frame
    bool controllerAttached = false;
    bool touchButtons = false;  // the page's touch buttons shown: the keys go by their names
    bool wordCheck = true;
    bool unseenShown = false;
    PanelChoices choices;
};
