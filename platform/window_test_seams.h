// The window backend's test seams: a test build of the program sets them
// (platform/test_seams.cpp, from its environment); the shipped game never
// does, so its window has none of them.
#pragma once

namespace kit::detail {

struct WindowTestSeams {
    long quitFrame = -1;            // the quit request arrives when this frame begins; -1 never
    bool reportFrameTimes = false;  // every picture shown named on standard error with its moment
    bool reportFrameWork = false;   // every frame's work (from the last wait's end to the present) there too
    // A virtual game controller: attached once SDL is up, followed at every
    // read of the buttons, detached with the window.
    bool (*attachPad)() = nullptr;
    void (*followPad)() = nullptr;
    void (*detachPad)() = nullptr;
};

// Replaces the seams of the next window opened.
void setWindowTestSeams(const WindowTestSeams& seams);

}  // namespace kit::detail
