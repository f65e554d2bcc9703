// The window's layout: the largest whole scale of the 480 x 272 picture that
// fits an area, and where the companion panel goes beside it.
#pragma once

namespace kit::detail {

// The first size without the panel: the largest whole scale, not above the
// one asked for, that fits the screen's usable area; at least 1, even on a
// screen smaller than the picture itself.
int fittingScale(int askedScale, int usableWidth, int usableHeight);

enum class PanelPlace { Beside, Below };

// Picture and panel together, in the picture's pixels, and the panel's
// top-left within it: right of the picture, or centred below it.
struct PanelLayout {
    PanelPlace place = PanelPlace::Beside;
    int width = 0, height = 0;  // the whole
    int panelX = 0, panelY = 0;
};
PanelLayout panelLayout(PanelPlace place);

// The largest whole scale at which width x height fits the area, at least 1.
int scaleToFit(int width, int height, int areaWidth, int areaHeight);

// Where the panel goes in an area (a window, the usable screen): beside the
// picture unless below gives a larger scale, or the same one in an area
// taller than wide.
PanelPlace panelPlaceFor(int areaWidth, int areaHeight);

// Where a point (x, y) of the logical picture falls: on the game's screen
// (the whole's top-left), on the panel where the layout puts it (only
// while it is shown), or nowhere (false); (pictureX, pictureY) in that
// picture's own pixels.
struct PointerPlace {
    bool onPanel = false;
    int x = 0, y = 0;
};
bool pointerPlace(int x, int y, bool panelShown, PanelPlace place, PointerPlace& where);

}  // namespace kit::detail
