// The 480x272 picture the game draws on: 0xAABBGGRR pixels, every draw
// alpha-blended over what is there.
#include <algorithm>
#include <array>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

constexpr std::uint32_t OpaqueBlack = 0xff000000;
std::array<std::uint32_t, ScreenWidth * ScreenHeight> canvasStore = [] {
    std::array<std::uint32_t, ScreenWidth * ScreenHeight> pixels{};
    pixels.fill(OpaqueBlack);
    return pixels;
}();

std::uint32_t mixChannel(std::uint32_t dst, std::uint32_t src, std::uint32_t alpha) {
    return (src * alpha + dst * (255 - alpha) + 127) / 255;
}

}  // namespace

namespace detail {

std::uint32_t blend(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t alpha = src >> 24;
    if (alpha == 255) return src;
    if (alpha == 0) return dst;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= mixChannel((dst >> shift) & 0xff, (src >> shift) & 0xff, alpha) << shift;
    // Coverage adds up: the result is at least as opaque as either layer.
    const std::uint32_t dstAlpha = dst >> 24;
    const std::uint32_t outAlpha = alpha + (dstAlpha * (255 - alpha) + 127) / 255;
    return out | outAlpha << 24;
}

std::uint32_t* canvas() { return canvasStore.data(); }

void blendPixel(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return;
    std::uint32_t& pixel = canvasStore[static_cast<std::size_t>(y) * ScreenWidth + x];
    pixel = blend(pixel, colour);
}

void blendCoverage(int x, int y, std::uint32_t colour, std::uint8_t coverage) {
    const std::uint32_t alpha = ((colour >> 24) * coverage + 127) / 255;
    blendPixel(x, y, (colour & 0x00ffffff) | alpha << 24);
}

void resetCanvas() { canvasStore.fill(OpaqueBlack); }

}  // namespace detail

void clearScreen(std::uint32_t colour) { canvasStore.fill(colour | 0xff000000); }

void fillRect(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const int left = std::max(x0, 0), right = std::min(x1, ScreenWidth);
    const int top = std::max(y0, 0), bottom = std::min(y1, ScreenHeight);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = &canvasStore[static_cast<std::size_t>(y) * ScreenWidth];
        for (int x = left; x < right; ++x) row[x] = detail::blend(row[x], colour);
    }
}

void drawImage(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height)
        return;
    // Clip in 64 bits so far-off positions can't overflow.
    const long long left = std::max<long long>(image.x, 0);
    const long long right = std::min<long long>(static_cast<long long>(image.x) + image.width, ScreenWidth);
    const long long top = std::max<long long>(image.y, 0);
    const long long bottom = std::min<long long>(static_cast<long long>(image.y) + image.height, ScreenHeight);
    for (long long y = top; y < bottom; ++y) {
        std::uint32_t* row = &canvasStore[static_cast<std::size_t>(y) * ScreenWidth];
        const std::uint32_t* source = &image.pixels[static_cast<std::size_t>(y - image.y) * image.width];
        for (long long x = left; x < right; ++x) row[x] = detail::blend(row[x], source[x - image.x]);
    }
}

const std::uint32_t* canvasPixels() { return canvasStore.data(); }

}  // namespace kit
