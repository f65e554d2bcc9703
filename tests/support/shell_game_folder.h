// A small complete game folder for the shell's tests: two languages, a
// premium table and the four pictures, written into the current directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_support.h"

namespace shell_testing {

// Sixteen menu lines; entry k of Italian reads "it k ...", of English "en k ...".
inline std::string menuFile(const std::string& prefix) {
    std::string text;
    for (int line = 0; line < 16; ++line) text += prefix + " " + std::to_string(line) + " voce\n";
    return text;
}

inline const std::string ItalianWords = "AB\nCASA\nPROBLEMI\n";
inline const std::string EnglishWords = "AT\nDOG\nWORD\n";
inline const std::string Tiles = "AAAABBBBCCCCDDDDEEEEFFFFGGGGHHHHIIII01";

inline std::string premiumTable() {
    std::string text;
    for (int row = 0; row < 17; ++row) {
        for (int col = 0; col < 17; ++col) text += (row == 8 && col == 8) ? '2' : '1';
        text += '\n';
    }
    return text;
}

inline void writePicture(const std::string& path, int width, int height, std::uint32_t colour) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, colour);
    testing_support::writeFile(path, "");
    kit::writePng(path.c_str(), pixels.data(), width, height);
}

// The texts file the game ships for `code`, as it is.
inline std::string shippedTexts(const std::string& code) {
    return testing_support::readFile(std::string(LEXITURA_SOURCE_DIR) + "/sys/lang/txt." + code);
}

// Everything but sys/lang.cfg, which a test writes when it wants a language.
inline void writeGameFolder(const std::string& root = ".") {
    using testing_support::writeFile;
    writeFile(root + "/sys/lang/txt.ita", shippedTexts("ita"));
    writeFile(root + "/sys/lang/txt.eng", shippedTexts("eng"));
    writeFile(root + "/sys/lang/mnu.ita", menuFile("it"));
    writeFile(root + "/sys/lang/mnu.eng", menuFile("en"));
    writeFile(root + "/sys/lang/dic.ita", ItalianWords);
    writeFile(root + "/sys/lang/dic.eng", EnglishWords);
    writeFile(root + "/sys/lang/let.ita", Tiles);
    writeFile(root + "/sys/lang/let.eng", Tiles);
    writeFile(root + "/sys/table.txt", premiumTable());
    writePicture(root + "/img/0.png", 30, 30, 0xff808080);
    writePicture(root + "/img/table.png", 510, 510, 0xff406080);
    writePicture(root + "/img/sel.png", 30, 30, 0xff0000ff);
    writePicture(root + "/img/sel1.png", 30, 30, 0xffff0000);
}

}  // namespace shell_testing
