// The window's first size: the largest whole scale of the 480 x 272 picture,
// not above the one asked for, that fits the screen's usable area.
#pragma once

namespace kit::detail {

// At least 1, even on a screen smaller than the picture itself.
int fittingScale(int askedScale, int usableWidth, int usableHeight);

}  // namespace kit::detail
