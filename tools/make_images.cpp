// make_images <table.txt> <game folder>: draws img/table.png from the
// premium table, and the cursor, preview and placeholder pictures.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/host.h"
#include "platform/kit.h"
#include "tools/board_images.h"

namespace {

// Names the failed path itself, so main needs only the result to choose its exit code.
bool writePicture(const std::filesystem::path& path, const tools::Picture& picture) {
    if (kit::writePng(path.string().c_str(), picture.pixels.data(), picture.width, picture.height)) return true;
    std::cerr << "make_images: cannot write " << path.string() << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_images <table.txt> <game folder>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "make_images: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream table;
    table << input.rdbuf();

    const std::filesystem::path imageDir = std::filesystem::path(argv[2]) / "img";
    std::error_code error;
    // Creates the game folder too if it is absent; an img folder that is already there leaves
    // error clear.
    std::filesystem::create_directories(imageDir, error);
    if (error) {
        std::cerr << "make_images: cannot create " << imageDir.string() << ": " << error.message() << "\n";
        return 1;
    }

    const tools::PremiumTable premiums = tools::parsePremiumTable(table.str());
    // The && chain stops at the first picture that fails: if sel.png cannot be written, table.png
    // is already on disk and sel1.png and 0.png are neither drawn nor tried. One failure therefore
    // gives one message and exit code 1.
    const bool written = writePicture(imageDir / "table.png", tools::drawBoard(premiums)) &&
                         writePicture(imageDir / "sel.png", tools::drawCursor()) &&
                         writePicture(imageDir / "sel1.png", tools::drawPreview()) &&
                         writePicture(imageDir / "0.png", tools::drawPlaceholder());
    return written ? 0 : 1;
}
