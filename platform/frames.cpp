// Frames: drawing goes straight onto the canvas, and each sync presents it
// through the backend and counts one frame.
#include "platform/backend.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

long framesSynced = 0;

}  // namespace

namespace detail {
void resetFrames() { framesSynced = 0; }
}  // namespace detail

void syncFrame() {
    detail::backend().presentFrame(detail::canvas(), shownPanelPixels(), framesSynced);
    framesSynced += 1;
}

long frameCount() { return framesSynced; }

bool framesAreTimed() { return detail::backend().timedFrames(); }

}  // namespace kit
