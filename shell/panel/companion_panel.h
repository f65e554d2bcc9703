// The companion panel beside the game's screen: the desk keys that work it
// (Tab shows and hides it, C turns word check on and off, U the unseen
// tiles) and P, the pace of the computer's turns, kept in the player's
// settings, and its picture, drawn again only when what it shows has
// changed. Nothing here changes the game's state, its trace or its picture;
// the pace changes only how many frames a computer's turn is shown.
#pragma once

#include <string>

#include "platform/kit.h"
#include "shell/panel/panel_content.h"
#include "shell/panel/panel_view.h"

struct Session;

// What the panel last drew, so an unchanged view is not drawn again.
struct CompanionPanel {
    bool keepChoices = false;  // the desk keys' choices are written back
    PanelView drawnView;
    bool drawnOnce = false;
    std::string titleNote;  // the title screen's line under the game's name (setPanelTitleNote)
};

// Once at start-up, before the window opens: the panel shown as the player
// left it (a window), or when a picture of it is asked for (headless).
// `keepSettings`: the desk keys' choices are written back (a window only).
// A window takes the kept pace of the computer's turns; a headless run the
// normal one whatever was kept, so a script plays the same frames on every
// machine (PACE in it changes the pace for the run).
void startCompanionPanel(Session& session, bool shown, bool keepSettings);

// Once a frame, after the screen's dispatch, with the frame's read.
// `choices`: what the person typing and pointing asked of it.
void runCompanionPanel(Session& session, const kit::KeyState& keys, const PanelChoices& choices = {});
