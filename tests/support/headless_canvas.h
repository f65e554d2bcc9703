// The kit set up headless with a fresh canvas, as the drawing tests start,
// and the pixels they read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/host.h"
#include "platform/kit.h"

namespace platform_testing {

// Configures the kit headless with `options` and clears its canvas to black.
inline void startHeadlessCanvas(kit::KitOptions options = {}) {
    options.headless = true;
    kit::configure(options);
    kit::initKit();
    kit::initGraphics();
}

inline std::uint32_t screenAt(int x, int y) { return kit::canvasPixels()[y * kit::ScreenWidth + x]; }

// A test that draws on a fresh headless canvas.
class HeadlessCanvas : public ::testing::Test {
protected:
    void SetUp() override { startHeadlessCanvas(); }
};

}  // namespace platform_testing
