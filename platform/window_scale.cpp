/*
 * Lays out the window by whole scales and maps pointer positions back onto it. The layout sizes
 * feed the choice of panel side, which compares the scale each arrangement reaches in an area, and
 * the same layout tells a panel hit from a miss. No state is kept; results depend on the arguments
 * and the fixed picture sizes alone.
 */
#include "platform/window_scale.h"

#include <algorithm>

#include "platform/kit.h"

namespace kit::detail {

int fittingScale(int askedScale, int usableWidth, int usableHeight) {
    int scale = askedScale;
    while (scale > 1 && (ScreenWidth * scale > usableWidth || ScreenHeight * scale > usableHeight)) --scale;
    return scale < 1 ? 1 : scale;
}

PanelLayout panelLayout(PanelPlace place) {
    if (place == PanelPlace::Below)
        return PanelLayout{place, ScreenWidth, ScreenHeight + PanelHeight, (ScreenWidth - PanelWidth) / 2,
                           ScreenHeight};
    return PanelLayout{place, ScreenWidth + PanelWidth, std::max(ScreenHeight, PanelHeight), ScreenWidth, 0};
}

int scaleToFit(int width, int height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0) return 1;
    return std::max(1, std::min(areaWidth / width, areaHeight / height));
}

PanelPlace panelPlaceFor(int areaWidth, int areaHeight) {
    const PanelLayout beside = panelLayout(PanelPlace::Beside), below = panelLayout(PanelPlace::Below);
    const int besideScale = scaleToFit(beside.width, beside.height, areaWidth, areaHeight);
    const int belowScale = scaleToFit(below.width, below.height, areaWidth, areaHeight);
    // In an area of 1000 x 1100, beside (800 x 272) reaches scale 1 and below (480 x 544) reaches
    // 2, so below wins.
    if (belowScale > besideScale || (belowScale == besideScale && areaHeight > areaWidth)) return PanelPlace::Below;
    return PanelPlace::Beside;
}

bool pointerPlace(int x, int y, bool panelShown, PanelPlace place, PointerPlace& where) {
    if (x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight) {
        where = PointerPlace{false, x, y};
        return true;
    }
    if (!panelShown) return false;
    // From here on the result is written even when the point misses the panel, so a caller may use
    // it only after a true return.
    const PanelLayout layout = panelLayout(place);
    where = PointerPlace{true, x - layout.panelX, y - layout.panelY};
    return where.x >= 0 && where.y >= 0 && where.x < PanelWidth && where.y < PanelHeight;
}

}  // namespace kit::detail
