/*
 * Crops a centred square from the board picture and averages it down to the icon size in integer
 * arithmetic.
 */
#include "tools/app_icon.h"

#include <algorithm>

namespace tools {

Picture drawIcon(const Picture& board, int size) {
    const int squaresAcross = size <= 32 ? 5 : 9;
    // On a 510-pixel board, size 32 crops 150 pixels from offset 180, and size 48 crops 270 from
    // 120.
    const int side = std::min({squaresAcross * SquarePixels, board.width, board.height});
    const int left = (board.width - side) / 2;
    const int top = (board.height - side) / 2;

    Picture icon;
    icon.width = size;
    icon.height = size;
    icon.pixels.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The board pixels [x0, x1) x [y0, y1) fall into this icon pixel.
            const int x0 = left + x * side / size, x1 = std::max(x0 + 1, left + (x + 1) * side / size);
            // Blocks meet without gaps: 150 pixels over 32 give rows 0..3, then 4..8. When size
            // exceeds side, max keeps a block one pixel high, so count is never 0.
            const int y0 = top + y * side / size, y1 = std::max(y0 + 1, top + (y + 1) * side / size);
            unsigned long sum[4] = {0, 0, 0, 0};
            for (int by = y0; by < y1; ++by)
                for (int bx = x0; bx < x1; ++bx)
                    for (int channel = 0; channel < 4; ++channel)
                        sum[channel] += (board.at(bx, by) >> (8 * channel)) & 0xFF;
            const unsigned long count = static_cast<unsigned long>(x1 - x0) * (y1 - y0);
            std::uint32_t pixel = 0;
            // Adding half of count rounds to the nearest value instead of down.
            for (int channel = 0; channel < 4; ++channel)
                pixel |= static_cast<std::uint32_t>((sum[channel] + count / 2) / count) << (8 * channel);
            icon.pixels[static_cast<std::size_t>(y) * size + x] = pixel;
        }
    }
    return icon;
}

}  // namespace tools
