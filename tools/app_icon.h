// The desktop icon: the middle of the game's own board picture, the centre
// square and the premiums round it, scaled to each icon size.
#pragma once

#include "tools/board_images.h"

namespace tools {

// The sizes of the hicolor theme's usual application icons, in pixels.
inline constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A size x size picture of the board's middle squares: five across for the
// small sizes, so each square stays visible, nine for the larger ones. Each
// icon pixel is the average of the board pixels it covers.
Picture drawIcon(const Picture& board, int size);

}  // namespace tools
