// The names a window gives its buttons, as the keys table of the README and
// the window backend's bindings have them.
#include "platform/kit.h"

namespace kit {

namespace {

struct ButtonNames {
    std::uint32_t button;
    const char* key;
    const char* pad;
};
constexpr ButtonNames Names[] = {
    {BtnUp, "Up", "D-pad up"},
    {BtnDown, "Down", "D-pad down"},
    {BtnLeft, "Left", "D-pad left"},
    {BtnRight, "Right", "D-pad right"},
    {BtnCross, "Z", "A"},
    {BtnCircle, "X", "B"},
    {BtnSquare, "A", "X"},
    {BtnTriangle, "S", "Y"},
    {BtnL, "Q", "LB"},
    {BtnR, "W", "RB"},
    {BtnStart, "Space", "Start"},
    {BtnSelect, "V", "Back"},
    {DeskPanel, "Tab", ""},
    {DeskWordCheck, "C", ""},
    {DeskUnseen, "U", ""},
    {DeskContinue, "K", ""},
    {DeskHint, "H", "LS"},
    {DeskPace, "P", ""},
    {DeskWordLine, "T", ""},
    {DeskWholeBoard, "B", ""},
    {DeskResign, "E", ""},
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

}  // namespace kit
