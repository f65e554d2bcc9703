// The 480x272 picture the game draws on, and the companion panel beside it:
// 0xAABBGGRR pixels, every draw alpha-blended over what is there. Drawing
// goes to the screen, or to the panel between beginPanelDrawing() and
// endPanelDrawing().
#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 is chosen at run time, where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
#define LEXITURA_WIDE_BLEND 1
#include <immintrin.h>
#endif

#include "platform/host.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

constexpr std::uint32_t OpaqueBlack = 0xff000000;
std::array<std::uint32_t, ScreenWidth* ScreenHeight> canvasStore = [] {
    std::array<std::uint32_t, ScreenWidth * ScreenHeight> pixels{};
    pixels.fill(OpaqueBlack);
    return pixels;
}();
std::array<std::uint32_t, PanelWidth* PanelHeight> panelStore = [] {
    std::array<std::uint32_t, PanelWidth * PanelHeight> pixels{};
    pixels.fill(OpaqueBlack);
    return pixels;
}();

// Where drawing lands now: the screen, or the panel while it is drawn.
struct DrawTarget {
    std::uint32_t* pixels;
    int width;
    int height;
};
DrawTarget target{canvasStore.data(), ScreenWidth, ScreenHeight};
bool panelVisible = false;

// x / 255, rounded down: exact for every x below 65536 - 256, which covers
// everything a blend computes (at most 255 * 255 + 127).
inline std::uint32_t divide255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One colour over any pixel, per channel: (s*a + d*(255-a) + 127) / 255. The
// alpha channel takes s = 255, so coverage adds up: a + da*(255-a)/255,
// rounded, at least as opaque as either layer.
struct BlendTerms {
    std::uint32_t lifted[4];  // s*a + 127 for red, green, blue and alpha
    std::uint32_t inverse;    // 255 - a
};

BlendTerms termsOf(std::uint32_t src) {
    const std::uint32_t alpha = src >> 24;
    BlendTerms terms{};
    for (int channel = 0; channel < 3; ++channel) terms.lifted[channel] = ((src >> (8 * channel)) & 0xff) * alpha + 127;
    terms.lifted[3] = 255 * alpha + 127;
    terms.inverse = 255 - alpha;
    return terms;
}

inline std::uint32_t blendWith(const BlendTerms& terms, std::uint32_t dst) {
    std::uint32_t out = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const std::uint32_t d = (dst >> (8 * channel)) & 0xff;
        out |= divide255(terms.lifted[channel] + d * terms.inverse) << (8 * channel);
    }
    return out;
}

inline std::uint32_t blendOne(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t alpha = src >> 24;
    if (alpha == 255) return src;
    if (alpha == 0) return dst;
    return blendWith(termsOf(src), dst);
}

// The alpha of colour scaled by coverage/255, rounded.
inline std::uint32_t coverageAlpha(std::uint32_t colour, std::uint8_t coverage) {
    return divide255((colour >> 24) * coverage + 127);
}

#if defined(__SSE2__)
// SSE2 works on a channel in each 16-bit lane, two pixels to a register.
// Every sum of a blend stays below 65536, so the lanes never wrap.
inline __m128i divide255Lanes(__m128i sum) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, _mm_set1_epi16(1)), _mm_srli_epi16(sum, 8)), 8);
}

inline __m128i mixLanes(__m128i dst, __m128i lifted, __m128i inverse) {
    return divide255Lanes(_mm_add_epi16(_mm_mullo_epi16(dst, inverse), lifted));
}

// Two source pixels over two destination pixels, each with its own alpha.
inline __m128i blendTwoSources(__m128i dst, __m128i src) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
    const __m128i fullAlpha = _mm_or_si128(src, _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255));
    const __m128i lifted = _mm_add_epi16(_mm_mullo_epi16(fullAlpha, alpha), _mm_set1_epi16(127));
    return mixLanes(dst, lifted, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
}

inline short lane(std::uint32_t value) { return static_cast<short>(static_cast<std::uint16_t>(value)); }
#endif

#if defined(__SSE2__)
// A run of pixels under one colour whose terms are in lifted and inverse:
// four at a time, then two, then one.
__attribute__((always_inline)) inline void blendColourLanes(std::uint32_t* pixels, int count, __m128i lifted,
                                                            __m128i inverse) {
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = mixLanes(_mm_unpacklo_epi8(d, zero), lifted, inverse);
        const __m128i high = mixLanes(_mm_unpackhi_epi8(d, zero), lifted, inverse);
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
    if (x + 2 <= count) {
        auto* at = reinterpret_cast<__m128i*>(pixels + x);
        const __m128i mixed = mixLanes(_mm_unpacklo_epi8(_mm_loadl_epi64(at), zero), lifted, inverse);
        _mm_storel_epi64(at, _mm_packus_epi16(mixed, zero));
        x += 2;
    }
    if (x < count) {
        const __m128i d = _mm_cvtsi32_si128(static_cast<int>(pixels[x]));
        const __m128i mixed = mixLanes(_mm_unpacklo_epi8(d, zero), lifted, inverse);
        pixels[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
    }
}

__m128i liftedLanes(const BlendTerms& terms) {
    return _mm_setr_epi16(lane(terms.lifted[0]), lane(terms.lifted[1]), lane(terms.lifted[2]), lane(terms.lifted[3]),
                          lane(terms.lifted[0]), lane(terms.lifted[1]), lane(terms.lifted[2]), lane(terms.lifted[3]));
}
#endif

// One colour over the rows of a rectangle, width pixels each, stride
// apart. The terms are worked out once for the whole rectangle.
void blendColourRows(std::uint32_t* first, int width, int height, int stride, const BlendTerms& terms) {
#if defined(__SSE2__)
    const __m128i lifted = liftedLanes(terms);
    const __m128i inverse = _mm_set1_epi16(lane(terms.inverse));
    for (int y = 0; y < height; ++y)
        blendColourLanes(first + static_cast<std::size_t>(y) * stride, width, lifted, inverse);
#else
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = first + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) row[x] = blendWith(terms, row[x]);
    }
#endif
}

#if defined(LEXITURA_WIDE_BLEND)
// Where the processor has AVX2: eight pixels at a time, the rest of a row as
// above (in the same encoding, so the two never mix). The same lanes and
// sums, so the same pixels.
__attribute__((target("avx2"))) inline __m256i mixWideLanes(__m256i d, __m256i lifted, __m256i inverse) {
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(d, inverse), lifted);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(1)), _mm256_srli_epi16(sum, 8)),
                             8);
}

__attribute__((target("avx2"))) void blendColourRowsWide(std::uint32_t* first, int width, int height, int stride,
                                                         const BlendTerms& terms) {
    const __m128i lifted = liftedLanes(terms);
    const __m128i inverse = _mm_set1_epi16(lane(terms.inverse));
    const __m256i liftedWide = _mm256_broadcastsi128_si256(lifted);
    const __m256i inverseWide = _mm256_set1_epi16(lane(terms.inverse));
    const __m256i zero = _mm256_setzero_si256();
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = first + static_cast<std::size_t>(y) * stride;
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            auto* at = reinterpret_cast<__m256i*>(row + x);
            const __m256i d = _mm256_loadu_si256(at);
            // Unpacking and packing both work within each 128-bit half, so
            // the pixels come back in their order.
            const __m256i low = mixWideLanes(_mm256_unpacklo_epi8(d, zero), liftedWide, inverseWide);
            const __m256i high = mixWideLanes(_mm256_unpackhi_epi8(d, zero), liftedWide, inverseWide);
            _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
        }
        blendColourLanes(row + x, width - x, lifted, inverse);
    }
}

bool processorHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// One colour over a rectangle: the board's tiles and the panels cover most
// of a frame, so this is the canvas's hot loop.
void blendColourRect(std::uint32_t* first, int width, int height, int stride, std::uint32_t colour) {
    const std::uint32_t alpha = colour >> 24;
    if (alpha == 0 || width <= 0 || height <= 0) return;
    if (alpha == 255) {
        for (int y = 0; y < height; ++y) {
            std::uint32_t* row = first + static_cast<std::size_t>(y) * stride;
            std::fill(row, row + width, colour);
        }
        return;
    }
    const BlendTerms terms = termsOf(colour);
#if defined(LEXITURA_WIDE_BLEND)
    if (processorHasAvx2()) {
        blendColourRowsWide(first, width, height, stride, terms);
        return;
    }
#endif
    blendColourRows(first, width, height, stride, terms);
}

// A row of a picture over a run of pixels: opaque blocks are copied,
// transparent ones left alone, only the rest blended.
void blendSourceRun(std::uint32_t* pixels, const std::uint32_t* source, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    constexpr int AlphaBytes = 0x8888;  // the movemask bits of the four alpha bytes
    for (; x + 4 <= count; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        auto* at = reinterpret_cast<__m128i*>(pixels + x);
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(src, _mm_set1_epi32(-1))) & AlphaBytes) == AlphaBytes) {
            _mm_storeu_si128(at, src);
            continue;
        }
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(src, zero)) & AlphaBytes) == AlphaBytes) continue;
        const __m128i dst = _mm_loadu_si128(at);
        const __m128i low = blendTwoSources(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(src, zero));
        const __m128i high = blendTwoSources(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(src, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) pixels[x] = blendOne(pixels[x], source[x]);
}

// Text is one colour at 256 coverages: the terms of each, kept for the last
// two colours (the text and its shadow). Coverage 0 leaves a pixel as it is.
struct CoverageTerms {
    std::uint32_t colour = 0;
    bool filled = false;
    alignas(16) std::uint16_t lifted[256][4];
    alignas(16) std::uint16_t inverse[256][4];
};
CoverageTerms coverageTerms[2];
int nextCoverageTerms = 0;

const CoverageTerms& coverageTermsFor(std::uint32_t colour) {
    for (const CoverageTerms& terms : coverageTerms)
        if (terms.filled && terms.colour == colour) return terms;
    CoverageTerms& table = coverageTerms[nextCoverageTerms];
    nextCoverageTerms ^= 1;
    table.colour = colour;
    table.filled = true;
    for (int coverage = 0; coverage < 256; ++coverage) {
        const std::uint32_t alpha = coverageAlpha(colour, static_cast<std::uint8_t>(coverage));
        const BlendTerms terms = termsOf((colour & 0x00ffffff) | alpha << 24);
        for (int channel = 0; channel < 4; ++channel) {
            table.lifted[coverage][channel] = static_cast<std::uint16_t>(terms.lifted[channel]);
            table.inverse[coverage][channel] = static_cast<std::uint16_t>(terms.inverse);
        }
    }
    return table;
}

std::uint32_t blendCovered(const CoverageTerms& table, std::uint8_t coverage, std::uint32_t dst) {
    std::uint32_t out = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const std::uint32_t d = (dst >> (8 * channel)) & 0xff;
        out |= divide255(table.lifted[coverage][channel] + d * table.inverse[coverage][channel]) << (8 * channel);
    }
    return out;
}

}  // namespace

namespace detail {

std::uint32_t blend(std::uint32_t dst, std::uint32_t src) { return blendOne(dst, src); }

std::uint32_t* canvas() { return canvasStore.data(); }

int drawingWidth() { return target.width; }
int drawingHeight() { return target.height; }

void blendPixel(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= target.width || y >= target.height) return;
    std::uint32_t& pixel = target.pixels[static_cast<std::size_t>(y) * target.width + x];
    pixel = blend(pixel, colour);
}

void blendCoverage(int x, int y, std::uint32_t colour, std::uint8_t coverage) {
    blendPixel(x, y, (colour & 0x00ffffff) | coverageAlpha(colour, coverage) << 24);
}

void blendCoverageRun(int x, int y, const std::uint8_t* coverage, int count, std::uint32_t colour) {
    if (y < 0 || y >= target.height) return;
    // In 64 bits so a far-off x can't overflow.
    const long long first = std::max<long long>(0, -static_cast<long long>(x));
    const long long last = std::min<long long>(count, static_cast<long long>(target.width) - x);
    std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.width;
    const CoverageTerms& table = coverageTermsFor(colour);
    long long i = first;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 2 <= last; i += 2) {
        if ((coverage[i] | coverage[i + 1]) == 0) continue;  // the blank parts of a glyph
        auto* at = reinterpret_cast<__m128i*>(row + (x + i));
        const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(at), zero);
        auto termsOfPair = [&](const std::uint16_t(*terms)[4]) {
            return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(terms[coverage[i]])),
                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(terms[coverage[i + 1]])));
        };
        const __m128i mixed = mixLanes(dst, termsOfPair(table.lifted), termsOfPair(table.inverse));
        _mm_storel_epi64(at, _mm_packus_epi16(mixed, zero));
    }
#endif
    for (; i < last; ++i) row[x + i] = blendCovered(table, coverage[i], row[x + i]);
}

void resetCanvas() {
    canvasStore.fill(OpaqueBlack);
    panelStore.fill(OpaqueBlack);
    target = DrawTarget{canvasStore.data(), ScreenWidth, ScreenHeight};
}

void resetPanel() { panelVisible = false; }

}  // namespace detail

void clearScreen(std::uint32_t colour) {
    std::fill(target.pixels, target.pixels + static_cast<std::size_t>(target.width) * target.height,
              colour | 0xff000000);
}

void fillRect(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const int left = std::max(x0, 0), right = std::min(x1, target.width);
    const int top = std::max(y0, 0), bottom = std::min(y1, target.height);
    if (left >= right || top >= bottom) return;
    blendColourRect(target.pixels + static_cast<std::size_t>(top) * target.width + left, right - left, bottom - top,
                    target.width, colour);
}

void drawImage(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height)
        return;
    // Clip in 64 bits so far-off positions can't overflow.
    const long long left = std::max<long long>(image.x, 0);
    const long long right = std::min<long long>(static_cast<long long>(image.x) + image.width, target.width);
    const long long top = std::max<long long>(image.y, 0);
    const long long bottom = std::min<long long>(static_cast<long long>(image.y) + image.height, target.height);
    if (left >= right) return;
    for (long long y = top; y < bottom; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.width;
        const std::uint32_t* source = &image.pixels[static_cast<std::size_t>(y - image.y) * image.width];
        blendSourceRun(row + left, source + (left - image.x), static_cast<int>(right - left));
    }
}

const std::uint32_t* canvasPixels() { return canvasStore.data(); }

const std::uint32_t* panelPixels() { return panelStore.data(); }

const std::uint32_t* shownPanelPixels() { return panelVisible ? panelStore.data() : nullptr; }

void beginPanelDrawing() { target = DrawTarget{panelStore.data(), PanelWidth, PanelHeight}; }

void endPanelDrawing() { target = DrawTarget{canvasStore.data(), ScreenWidth, ScreenHeight}; }

bool drawingPanel() { return target.pixels == panelStore.data(); }

void setPanelShown(bool shown) { panelVisible = shown; }

bool panelShown() { return panelVisible; }

}  // namespace kit
