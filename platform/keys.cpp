// The buttons as the game sees them: held and newly pressed masks, with the
// auto-repeat of the direction pad and the shoulders.
#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

constexpr std::uint32_t RealButtons = BtnSelect | BtnStart | BtnUp | BtnRight | BtnDown | BtnLeft | BtnL | BtnR |
                                      BtnTriangle | BtnCircle | BtnCross | BtnSquare;

KeyRepeat keyRepeat;
KeyState latestKeys;
DeskInput latestDesk;
bool typing = false;
std::uint32_t escapeRole = BtnCircle;

bool repeatDue(const KeyRepeat& repeat) {
    const int reads = repeat.readsSinceChange;
    if (reads == repeat.firstDelay) return true;
    // A non-positive interval repeats once, at the first delay only.
    return repeat.interval > 0 && reads > repeat.firstDelay && (reads - repeat.firstDelay) % repeat.interval == 0;
}

}  // namespace

KeyState nextKeyState(KeyRepeat& repeat, std::uint32_t rawHeld) {
    // HOME hides every button from the game while it is down.
    const std::uint32_t held = (rawHeld & BtnHome) ? 0 : (rawHeld & RealButtons);
    KeyState state;
    state.held = held;
    state.pressed = held & ~repeat.lastHeld;
    // The desk keys are no buttons: they change neither the masks nor the repeat.
    const std::uint32_t desk = rawHeld & DeskKeys;
    state.desk = desk & ~repeat.lastDesk;
    repeat.lastDesk = desk;
    if (held == repeat.lastHeld) {
        if (repeat.readsSinceChange < 0x7fffffff) repeat.readsSinceChange += 1;
        if (repeatDue(repeat)) state.pressed |= held & repeat.repeatMask;
    } else {
        repeat.readsSinceChange = 0;
    }
    repeat.lastHeld = held;
    return state;
}

const KeyState& readKeys() {
    latestKeys = nextKeyState(keyRepeat, detail::backend().rawHeld(frameCount()));
    latestDesk = detail::backend().deskInput(frameCount());
    return latestKeys;
}

const KeyState& keys() { return latestKeys; }

const DeskInput& deskInput() { return latestDesk; }
void setTextEntry(bool on) { typing = on; }
void setWindowNote(const std::string& note) { detail::backend().showWindowNote(note); }
bool textEntry() { return typing; }

void setKeyAutoRepeat(std::uint32_t mask, int firstDelay, int interval) {
    keyRepeat.repeatMask = mask;
    keyRepeat.firstDelay = firstDelay;
    keyRepeat.interval = interval;
}

void setEscapeButton(std::uint32_t button) { escapeRole = button; }
std::uint32_t escapeButton() { return escapeRole; }

namespace detail {
void resetKeys() {
    keyRepeat = KeyRepeat{};
    latestKeys = KeyState{};
    latestDesk = DeskInput{};
    typing = false;
}
}  // namespace detail

}  // namespace kit
