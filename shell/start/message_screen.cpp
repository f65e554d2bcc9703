// The red message page and the free-memory probe behind the start-up trace.
#include "shell/start/message_screen.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/kit.h"

void showMessageScreen(const char* text) {
    for (;;) {
        const std::uint32_t pressed = kit::readKeys().pressed;
        kit::clearScreen(0xff0000ff);
        kit::drawText(10, 30, text);
        kit::syncFrame();
        if (pressed & kit::BtnCross) break;
        // The system's quit must not be held up by a page waiting for CROSS.
        if (kit::quitRequested()) break;  // behaviour choice 36
    }
    // The CROSS that closed the page must not count as new for the caller.
    kit::readKeys();
}

namespace {

std::int32_t clampToInt32(std::int64_t bytes) {
    if (bytes < 0) return 0;
    // behaviour choice 11
    if (bytes > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(bytes);
}

}  // namespace

std::int32_t firstFailingTrialSize(std::int64_t largestBlock) {  // behaviour choice 45
    const std::int32_t block = clampToInt32(largestBlock);
    if (block < 1) return -998;  // the size before 2 in the sequence
    if (block < 2) return 2;
    // From 2 on the sizes are 2 + 1000 k; the first one above the block.
    const std::int64_t k = (static_cast<std::int64_t>(block) - 2) / 1000 + 1;
    return clampToInt32(2 + 1000 * k);
}

std::int32_t probeFreeMemory(int mode) {
    const kit::MemoryStatus status = kit::memoryStatus();
    const std::int32_t total = clampToInt32(status.maxAvailable);

    if (mode == 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%i", total);
        showMessageScreen(text);
        kit::readKeys();
        return total;
    }
    if (mode == 2) return firstFailingTrialSize(status.maxBlock);
    return total;
}
