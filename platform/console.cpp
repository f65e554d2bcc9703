// The text console: monospace lines printed from the top-left corner, each
// print going on where the last one stopped.
#include <string>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

// DejaVu Sans Mono at 13 px advances about 8 px a cell.
constexpr int ConsolePixelSize = 13;
constexpr std::uint32_t ConsoleColour = 0xffffffff;

Font* consoleFont = nullptr;
bool consoleFontTried = false;
int cursorColumnX = 0;  // pixels from the left
int cursorLine = 0;

Font* font() {
    if (!consoleFontTried) {
        consoleFontTried = true;
        consoleFont = detail::openFontFile(detail::fontDir() + "/DejaVuSansMono.ttf", ConsolePixelSize);
    }
    return consoleFont;
}

}  // namespace

void consolePrint(const char* text) {
    Font* face = font();
    if (text == nullptr || face == nullptr) return;
    const int lineStep = detail::lineHeight(face);
    std::string line;
    auto flush = [&] {
        detail::drawPlainText(face, cursorColumnX, cursorLine * lineStep, line.c_str(), ConsoleColour);
        cursorColumnX += detail::textWidth(face, line.c_str());
        line.clear();
    };
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n') {
            flush();
            cursorColumnX = 0;
            cursorLine += 1;
        } else {
            line += *p;
        }
    }
    flush();
}

namespace detail {
void resetConsole() {
    cursorColumnX = 0;
    cursorLine = 0;
}
}  // namespace detail

}  // namespace kit
