// The pictures in img/ a player might replace: any bytes give a picture whose
// pixels match its size, or null.
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    kit::setQuitOnLoadFailure(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput("img/picture.png", data, size);
    kit::Image* image = nullptr;
    try {
        image = kit::loadImage("img/picture.png");
    } catch (const fuzz::LoadRefused&) {
        fuzz::check(false, "a broken picture went to the load-failure box with quitting off");
    }
    if (image == nullptr) return 0;
    fuzz::check(image->width > 0 && image->height > 0, "a picture without a size");
    fuzz::check(
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) == image->pixels.size(),
        "pixels do not match the size");
    // The kit keeps every picture until exit; let go of the pixels at least,
    // so a long run does not grow without bound.
    std::vector<std::uint32_t>().swap(image->pixels);
    return 0;
}
