// PNG pictures: decoding whatever colour type a file uses into 0xAABBGGRR
// pixels, and writing the canvas back out for screenshots.
#include <png.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

// libpng's RGBA byte order is R, G, B, A in memory; the pixel value puts
// red in the low byte, which is the same thing read as 0xAABBGGRR. Only a
// big-endian machine needs it.
[[maybe_unused]] std::uint32_t packPixel(const unsigned char* rgba) {
    return static_cast<std::uint32_t>(rgba[0]) | static_cast<std::uint32_t>(rgba[1]) << 8 |
           static_cast<std::uint32_t>(rgba[2]) << 16 | static_cast<std::uint32_t>(rgba[3]) << 24;
}

// Far more than any picture of a 480x272 screen needs; a header that claims
// more (a few bytes of file can claim 30000 x 30000) is a broken file, not a
// reason to ask for gigabytes.
constexpr std::uint64_t MaxImagePixels = 4096 * 4096;  // behaviour choice 41
// The game's pictures are a few KiB; a file far larger is not one of them
// (behaviour choice 31).
constexpr std::size_t MaxImageFileBytes = 16 * MiB;

bool decodePng(const char* path, Image& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // Read whole first: only a regular file of a picture's size is decoded,
    // and a FIFO or a device never holds the program up.
    std::string file;
    if (!readRegularFile(path, MaxImageFileBytes, file).empty()) return false;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return false;
    if (static_cast<std::uint64_t>(png.width) * png.height > MaxImagePixels) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(png.width) * png.height);
    if constexpr (std::endian::native == std::endian::little) {
        // The bytes R, G, B, A read as one little-endian word are already
        // 0xAABBGGRR: libpng decodes straight into the pixels.
        if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
            png_image_free(&png);
            return false;
        }
    } else {
        std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(png));
        if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
            png_image_free(&png);
            return false;
        }
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = packPixel(&bytes[i * 4]);
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels = std::move(pixels);
    return true;
}

// Every picture ever loaded: the kit keeps them until the program ends, so
// the game (which never frees one) holds no leak.
std::vector<Image*>* loadedImages = new std::vector<Image*>;  // behaviour choice 40

bool pictureFailed = false;

}  // namespace

Image* loadImage(const char* path) {
    auto* image = new Image;
    if (path != nullptr && decodePng(path, *image)) {
        loadedImages->push_back(image);
        return image;
    }
    delete image;
    if (detail::quitOnLoadFailure()) failLoad(path != nullptr ? path : "");
    return nullptr;
}

std::string writePngFile(const char* path, const std::uint32_t* pixels, int width, int height) {
    if (path == nullptr || pixels == nullptr || width <= 0 || height <= 0) return "nothing to write";
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        const std::uint32_t p = pixels[i];
        bytes[i * 4 + 0] = static_cast<unsigned char>(p);
        bytes[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        bytes[i * 4 + 2] = static_cast<unsigned char>(p >> 16);
        bytes[i * 4 + 3] = static_cast<unsigned char>(p >> 24);
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    // Encoded in memory first: only a complete picture reaches the disk,
    // through a temporary file and a rename (behaviour choice 17).
    png_alloc_size_t size = 0;
    std::string encoded;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, bytes.data(), 0, nullptr)) {
        encoded.resize(size);
        if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, bytes.data(), 0, nullptr)) size = 0;
    }
    const std::string message = png.message;
    png_image_free(&png);
    std::string reason = size == 0 ? "the picture could not be encoded (" + message + ")" : std::string();
    if (reason.empty()) {
        encoded.resize(size);
        reason = writeFileAtomically(path, encoded);
    }
    if (!reason.empty()) pictureFailed = true;
    return reason;
}

bool writePng(const char* path, const std::uint32_t* pixels, int width, int height) {
    return writePngFile(path, pixels, width, height).empty();
}

bool pictureWriteFailed() { return pictureFailed; }

}  // namespace kit
