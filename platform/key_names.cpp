// The names a window gives its buttons, as the keys table of the README and
// the window backend's bindings have them, and the names on the page's
// touch buttons (web/index.html labels them so).
#include "platform/kit.h"

namespace kit {

namespace {

struct ButtonNames {
    std::uint32_t button;
    const char* key;
    const char* pad;
    const char* touch;
};
constexpr ButtonNames Names[] = {
    {BtnUp, "Up", "D-pad up", "Up"},
    {BtnDown, "Down", "D-pad down", "Down"},
    {BtnLeft, "Left", "D-pad left", "Left"},
    {BtnRight, "Right", "D-pad right", "Right"},
    {BtnCross, "Z", "A", "Cross"},
    {BtnCircle, "X", "B", "Circle"},
    {BtnSquare, "A", "X", "Square"},
    {BtnTriangle, "S", "Y", "Triangle"},
    {BtnL, "Q", "LB", "L"},
    {BtnR, "W", "RB", "R"},
    {BtnStart, "Space", "Start", "START"},
    {BtnSelect, "V", "Back", ""},
    {DeskPanel, "Tab", "", "Panel"},
    {DeskWordCheck, "C", "", "Check"},
    {DeskUnseen, "U", "", "Tiles"},
    {DeskContinue, "K", "", "Cont"},
    {DeskHint, "H", "LS", "Hint"},
    {DeskPace, "P", "", "Pace"},
    {DeskWordLine, "T", "", ""},
    {DeskWholeBoard, "B", "", ""},
    {DeskResign, "E", "", ""},
    {DeskWholeHistory, "G", "", ""},
    {DeskNetwork, "N", "", ""},
};

const ButtonNames* namesOf(std::uint32_t button) {
    for (const ButtonNames& names : Names)
        if (names.button == button) return &names;
    return nullptr;
}

}  // namespace

const char* keyNameOf(std::uint32_t button) {
    const ButtonNames* names = namesOf(button);
    return names != nullptr ? names->key : "";
}

const char* padNameOf(std::uint32_t button) {
    const ButtonNames* names = namesOf(button);
    return names != nullptr ? names->pad : "";
}

const char* touchNameOf(std::uint32_t button) {
    const ButtonNames* names = namesOf(button);
    return names != nullptr ? names->touch : "";
}

}  // namespace kit
