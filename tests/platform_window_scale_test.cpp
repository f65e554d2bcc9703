// The window's first scale: the largest whole one, not above the one asked
// for, whose 480K x 272K fits the screen's usable area.
#include <gtest/gtest.h>

#include "platform/window_scale.h"

namespace {

struct ScaleCase {
    int asked, usableWidth, usableHeight, expected;
};

TEST(WindowScale, LargestFittingScaleNotAboveTheAskedOne) {
    const ScaleCase cases[] = {
        {2, 1280, 800, 2},   // fits as asked
        {4, 1280, 800, 2},   // 1920 x 1088 is too wide and too tall; 1440 x 816 too
        {4, 1920, 1088, 4},  // exactly the screen
        {4, 1919, 1088, 3},  // one pixel too narrow
        {4, 1920, 1087, 3},  // one pixel too short
        {8, 3840, 2160, 7},  // 3840 x 2176 is 16 pixels too tall
        {3, 5000, 300, 1},   // the height decides
        {2, 320, 200, 1},    // a screen smaller than the picture: scale 1 all the same
        {1, 0, 0, 1},        // no usable area reported
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(kit::detail::fittingScale(c.asked, c.usableWidth, c.usableHeight), c.expected)
            << "scale " << c.asked << " on " << c.usableWidth << " x " << c.usableHeight;
}

}  // namespace
