// The keys the current screen and mode take, by the keyboard's names (and
// the controller's, when one is attached), or by the names of the page's
// touch buttons while those are shown, for the companion panel.
#pragma once

struct Session;

#include <string>
#include <vector>

struct KeyHint {
    std::string keys;  // "Z", "Left/Right", "Z (A)"
    std::string action;
};

// Whose names the keys go by.
enum class ButtonNaming {
    Keyboard,
    KeyboardAndPad,  // a controller attached: its names after the keys'
    Touch,           // the page's touch buttons shown
};

// What the screen shown now takes; `held` is the buttons held on this frame.
std::vector<KeyHint> currentKeyHints(const Session& session, std::uint32_t held, ButtonNaming naming);

// The name of the mode the keys are for ("rack: swap"), shown above them.
std::string currentModeName(const Session& session, std::uint32_t held);
