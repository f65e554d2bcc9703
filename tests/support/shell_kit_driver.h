// Drives the kit headless inside a test: the buttons of each frame come from
// a plan the test fills, like a script: "from frame F on, these are held".
#pragma once

#include <cstdint>
#include <iterator>
#include <map>

#include "opponent/computer_seat.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/start/startup_loading.h"
#include "tests/support/test_state.h"

namespace shell_testing {

inline std::map<long, std::uint32_t> heldPlan;
// What besides the buttons comes on a frame (typed letters, pointer events,
// a script's words): on that frame only.
inline std::map<long, kit::DeskInput> deskPlan;

inline kit::DeskInput plannedDesk(long frame) {
    auto at = deskPlan.find(frame);
    return at == deskPlan.end() ? kit::DeskInput{} : at->second;
}

inline std::uint32_t plannedHeld(long frame) {
    auto next = heldPlan.upper_bound(frame);
    if (next == heldPlan.begin()) return 0;
    return std::prev(next)->second;
}

// From the current frame on, `mask` is held.
inline void holdNow(std::uint32_t mask) { heldPlan[kit::frameCount()] = mask; }

// A fresh headless kit and program state, with everything start-up loads
// from the game folder in the current directory. A quit request arrives at
// `quitFrame`, so no screen can wait for ever.
inline void startHeadlessKit(long quitFrame = 3000) {
    resetProgramState();
    heldPlan.clear();
    deskPlan.clear();
    kit::KitOptions options;
    options.headless = true;
    options.heldAt = plannedHeld;
    options.deskInputAt = plannedDesk;
    options.quitFrame = quitFrame;
    kit::configure(options);
    initPlatform();
    loadStartupResources(testSession);
}

// The computer plays its seats, as start-up has it.
inline void playComputerSeats() { testSession.computerOpponent = true; }

// One frame of the loop with `mask` held during it.
inline void frameWith(std::uint32_t mask) {
    holdNow(mask);
    runFrame(testSession);
}

// One frame with `input` coming on it and `mask` held.
inline void frameWithDesk(const kit::DeskInput& input, std::uint32_t mask = 0) {
    deskPlan[kit::frameCount()] = input;
    frameWith(mask);
}

// A press and a release: two frames.
inline void tap(std::uint32_t mask) {
    frameWith(mask);
    frameWith(0);
}

// True when some pixel of the box differs from the colour.
inline bool boxHasOtherThan(const std::uint32_t* pixels, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixels[y * kit::ScreenWidth + x] != colour) return true;
    return false;
}

}  // namespace shell_testing
