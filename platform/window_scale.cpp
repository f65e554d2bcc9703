#include "platform/window_scale.h"

#include "platform/kit.h"

namespace kit::detail {

int fittingScale(int askedScale, int usableWidth, int usableHeight) {
    int scale = askedScale;
    while (scale > 1 && (ScreenWidth * scale > usableWidth || ScreenHeight * scale > usableHeight)) --scale;
    return scale < 1 ? 1 : scale;
}

}  // namespace kit::detail
