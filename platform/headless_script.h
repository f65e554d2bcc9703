// The button script of a headless run: which buttons are held from which
// frame on, and when the quit request arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"

namespace kit {

struct HeldFrom {
    long frame;          // held from this frame on, until the next entry
    std::uint32_t held;  // raw mask, HOME included
};

// A word token of a line with its argument ("TYPE CASA", "POINT I9"): it
// comes on that frame only.
struct WordAt {
    long frame;
    ScriptWord word;
};

struct HeadlessScript {
    bool ok = false;
    std::string error;               // "script line N: <reason>" when not ok
    std::vector<HeldFrom> heldFrom;  // frames strictly growing
    std::vector<WordAt> words;       // in the order of the lines
    long quitFrame = 0;
};

// Reads the script text: one instruction a line, "F [BUTTON ...]" or
// "F quit", "#" starts a comment. A line may also carry "TYPE word" (the
// word a person types for the move, "?" and a letter for a joker) and
// "POINT square" (a square as the records write it, A1 to Q17), and the
// title's "HOST", "JOIN code" and "WATCH code".
HeadlessScript parseHeadlessScript(const std::string& text);

// The held mask of every frame, as KitOptions::heldAt wants it.
std::function<std::uint32_t(long frame)> heldAtFrom(std::vector<HeldFrom> table);

// The words of each frame, as KitOptions::deskInputAt wants them.
std::function<DeskInput(long frame)> deskInputFrom(std::vector<WordAt> table);

// Parses the script into the options' heldAt and quitFrame; false with the
// reason ("script line N: ...") in `error` when the script is refused.
bool applyHeadlessScript(const std::string& text, KitOptions& options, std::string& error);

}  // namespace kit
