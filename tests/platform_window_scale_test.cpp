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

// With the companion panel: 800 x 272 beside the picture, 480 x 544 below it
// (the 320-wide panel centred), whichever gives the larger whole scale, and
// on a tie the window's shape decides.
TEST(WindowScale, ThePanelGoesWhereThePictureAndItGetTheLargerScale) {
    using kit::detail::PanelPlace;
    struct PlaceCase {
        int width, height;
        PanelPlace place;
        int scale;
    };
    const PlaceCase cases[] = {
        {1920, 1200, PanelPlace::Beside, 2},  // 1600 x 544; below is 960 x 1088, also 2: wide wins
        {2400, 816, PanelPlace::Beside, 3},   // exactly three times beside
        {2399, 816, PanelPlace::Beside, 2},   // a pixel short: below gives 1 (816 / 544)
        {1080, 1920, PanelPlace::Below, 2},   // a tall screen: 960 x 1088
        {1440, 1632, PanelPlace::Below, 3},   // below 1440 x 1632 exactly, beside only 1
        {900, 900, PanelPlace::Beside, 1},    // 1 either way, not taller than wide
        {900, 901, PanelPlace::Below, 1},     // 1 either way, taller than wide
        {300, 200, PanelPlace::Beside, 1},    // smaller than either: still scale 1
    };
    for (const PlaceCase& c : cases) {
        const PanelPlace place = kit::detail::panelPlaceFor(c.width, c.height);
        EXPECT_EQ(place, c.place) << c.width << " x " << c.height;
        const kit::detail::PanelLayout layout = kit::detail::panelLayout(place);
        EXPECT_EQ(kit::detail::scaleToFit(layout.width, layout.height, c.width, c.height), c.scale)
            << c.width << " x " << c.height;
    }
    const kit::detail::PanelLayout beside = kit::detail::panelLayout(PanelPlace::Beside);
    EXPECT_EQ(beside.width, 800);
    EXPECT_EQ(beside.height, 272);
    EXPECT_EQ(beside.panelX, 480);
    EXPECT_EQ(beside.panelY, 0);
    const kit::detail::PanelLayout below = kit::detail::panelLayout(PanelPlace::Below);
    EXPECT_EQ(below.width, 480);
    EXPECT_EQ(below.height, 544);
    EXPECT_EQ(below.panelX, 80);
    EXPECT_EQ(below.panelY, 272);
}

}  // namespace

// A pointer's place in the logical picture: the screen at the top-left, the
// panel right of it or centred below it, and only while it is shown. SDL
// gives the place already in the logical picture's pixels at every scale.
TEST(WindowScale, APointerFallsOnTheScreenOrThePanelWhereTheyAre) {
    using kit::detail::PanelPlace;
    using kit::detail::PointerPlace;
    struct Case {
        int x, y;
        bool panelShown;
        PanelPlace place;
        bool found, onPanel;
        int pictureX, pictureY;
    };
    const Case cases[] = {
        {0, 0, false, PanelPlace::Beside, true, false, 0, 0},
        {479, 271, false, PanelPlace::Beside, true, false, 479, 271},
        {480, 10, false, PanelPlace::Beside, false, false, 0, 0},
        {480, 10, true, PanelPlace::Beside, true, true, 0, 10},
        {799, 271, true, PanelPlace::Beside, true, true, 319, 271},
        {800, 10, true, PanelPlace::Beside, false, false, 0, 0},
        {100, 300, true, PanelPlace::Below, true, true, 20, 28},
        {50, 300, true, PanelPlace::Below, false, false, 0, 0},
        {240, 543, true, PanelPlace::Below, true, true, 160, 271},
        {-1, 5, true, PanelPlace::Beside, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        PointerPlace where;
        const bool found = kit::detail::pointerPlace(c.x, c.y, c.panelShown, c.place, where);
        EXPECT_EQ(found, c.found) << c.x << "," << c.y;
        if (!found) continue;
        EXPECT_EQ(where.onPanel, c.onPanel) << c.x << "," << c.y;
        EXPECT_EQ(where.x, c.pictureX) << c.x << "," << c.y;
        EXPECT_EQ(where.y, c.pictureY) << c.x << "," << c.y;
    }
}
