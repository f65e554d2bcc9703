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

struct HeadlessScript {
    bool ok = false;
    std::string error;               // "script line N: <reason>" when not ok
    std::vector<HeldFrom> heldFrom;  // frames strictly growing
    long quitFrame = 0;
};

// Reads the script text: one instruction a line, "F [BUTTON ...]" or
// "F quit", "#" starts a comment.
HeadlessScript parseHeadlessScript(const std::string& text);

// The held mask of every frame, as KitOptions::heldAt wants it.
std::function<std::uint32_t(long frame)> heldAtFrom(std::vector<HeldFrom> table);

// Parses the script into the options' heldAt and quitFrame; false with the
// reason ("script line N: ...") in `error` when the script is refused.
bool applyHeadlessScript(const std::string& text, KitOptions& options, std::string& error);

}  // namespace kit
