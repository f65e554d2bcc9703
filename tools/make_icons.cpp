// make_icons <table.txt> <folder> <name>: the desktop icon at every usual
// size, as <folder>/hicolor/NxN/apps/<name>.png, from the board picture the
// game itself shows.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/host.h"
#include "platform/kit.h"
#include "tools/app_icon.h"

// The board is drawn once and each size is made from that one picture. The exit code is 2 for a
// wrong argument count and 1 for an unreadable table or the first icon that fails; icons written
// before the failure stay on disk.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_icons <table.txt> <folder> <name>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "make_icons: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream table;
    table << input.rdbuf();
    const tools::Picture board = tools::drawBoard(tools::parsePremiumTable(table.str()));

    for (const int size : tools::IconSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / "hicolor" / sizeName / "apps";
        std::error_code error;
        // A folder that already exists is no error here, so a second run works. A real failure is
        // held in error and reported below with the icon's path, and no write is then tried.
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path file = folder / (std::string(argv[3]) + ".png");
        const tools::Picture icon = tools::drawIcon(board, size);
        if (error || !kit::writePng(file.string().c_str(), icon.pixels.data(), icon.width, icon.height)) {
            std::cerr << "make_icons: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
