// Frames: drawing goes straight onto the canvas, and each sync presents it
// through the backend and counts one frame.
#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

long framesSynced = 0;
int skippedInARow = 0;

// Skipping is only ever asked for with a positive frame skip, when the frame
// came late, and never more than maxFrameSkip times in a row; the game's
// frame skip of 0 never skips.
bool skipNextFrame(int frameSkip, int maxFrameSkip, bool late) {
    if (frameSkip <= 0 || !late || skippedInARow >= maxFrameSkip) {
        skippedInARow = 0;
        return false;
    }
    skippedInARow += 1;
    return true;
}

}  // namespace

namespace detail {
void resetFrames() {
    framesSynced = 0;
    skippedInARow = 0;
}
}  // namespace detail

// The canvas is drawn on directly; a frame needs no opening or closing.
void startDrawing() {}
void endDrawing() {}

// No sound is ever played.
void serviceAudio() {}

bool syncFrame(int frameSkip, int maxFrameSkip, int /*vsyncMode*/) {
    const bool late = detail::backend().presentFrame(detail::canvas(), framesSynced);
    framesSynced += 1;
    return skipNextFrame(frameSkip, maxFrameSkip, late);
}

long frameCount() { return framesSynced; }

}  // namespace kit
