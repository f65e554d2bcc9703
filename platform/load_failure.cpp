// The load-failure box: a file the game can't do without is missing, so the
// program says which one, waits for CROSS and ends.
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

constexpr int BoxLeft = 30, BoxTop = 56, BoxRight = 450, BoxBottom = 216;
constexpr int Margin = 12;
constexpr int ButtonWidth = 90, ButtonHeight = 24;
constexpr int BoxPixelSize = 13;
constexpr std::uint32_t PanelColour = 0xf0402a20;
constexpr std::uint32_t BorderColour = 0xffe0d0c0;
constexpr std::uint32_t TitleBarColour = 0xff803020;
constexpr std::uint32_t ButtonColour = 0xff604030;
constexpr std::uint32_t TextColour = 0xffffffff;

// The box's own face; if even that is gone, the console's, else no text.
Font* boxFont() {
    static bool tried = false;
    static Font* font = nullptr;
    if (!tried) {
        tried = true;
        font = detail::openFontFile(detail::fontDir() + "/DejaVuSans.ttf", BoxPixelSize);
        if (font == nullptr) font = detail::openFontFile(detail::fontDir() + "/DejaVuSansMono.ttf", BoxPixelSize);
    }
    return font;
}

// Breaks the text into lines no wider than maxWidth: at spaces where it can,
// inside a word (a long path) where it must.
std::string wrapText(Font* font, const std::string& text, int maxWidth) {
    std::string wrapped, line;
    auto fits = [&](const std::string& s) { return detail::textWidth(font, s.c_str()) <= maxWidth; };
    auto endLine = [&] {
        wrapped += line;
        wrapped += '\n';
        line.clear();
    };
    for (char c : text) {
        if (c == '\n') {
            endLine();
            continue;
        }
        std::string longer = line + c;
        if (fits(longer)) {
            line = std::move(longer);
            continue;
        }
        const std::size_t space = line.rfind(' ');
        if (c != ' ' && space != std::string::npos && space > 0) {
            std::string rest = line.substr(space + 1);
            line.erase(space);
            endLine();
            line = rest + c;
        } else {
            endLine();
            if (c != ' ') line = std::string(1, c);
        }
    }
    wrapped += line;
    return wrapped;
}

void drawFrameOf(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    fillRect(x0, y0, x1, y0 + 1, colour);
    fillRect(x0, y1 - 1, x1, y1, colour);
    fillRect(x0, y0, x0 + 1, y1, colour);
    fillRect(x1 - 1, y0, x1, y1, colour);
}

// The cross button symbol: two thick diagonals in a size x size square.
void drawCrossSymbol(int x, int y, int size, std::uint32_t colour) {
    for (int i = 0; i < size; ++i) {
        fillRect(x + i, y + i, x + i + 2, y + i + 1, colour);
        fillRect(x + size - 1 - i - 1, y + i, x + size - i, y + i + 1, colour);
    }
}

void drawBox(const std::string& message) {
    Font* font = boxFont();
    fillRect(BoxLeft, BoxTop, BoxRight, BoxBottom, PanelColour);
    fillRect(BoxLeft, BoxTop, BoxRight, BoxTop + 22, TitleBarColour);
    drawFrameOf(BoxLeft, BoxTop, BoxRight, BoxBottom, BorderColour);
    detail::drawPlainText(font, BoxLeft + Margin, BoxTop + 4, "Fatal error", TextColour);
    const std::string lines = wrapText(font, message, BoxRight - BoxLeft - 2 * Margin);
    detail::drawPlainText(font, BoxLeft + Margin, BoxTop + 30, lines.c_str(), TextColour);

    const int buttonLeft = (BoxLeft + BoxRight - ButtonWidth) / 2;
    const int buttonTop = BoxBottom - Margin - ButtonHeight;
    fillRect(buttonLeft, buttonTop, buttonLeft + ButtonWidth, buttonTop + ButtonHeight, ButtonColour);
    drawFrameOf(buttonLeft, buttonTop, buttonLeft + ButtonWidth, buttonTop + ButtonHeight, BorderColour);
    const int symbolSize = 10;
    const int contentWidth = symbolSize + detail::textWidth(font, " Quit");
    const int symbolLeft = buttonLeft + (ButtonWidth - contentWidth) / 2;
    drawCrossSymbol(symbolLeft, buttonTop + (ButtonHeight - symbolSize) / 2, symbolSize, TextColour);
    const int textTop = buttonTop + (ButtonHeight - detail::lineHeight(font)) / 2;
    detail::drawPlainText(font, symbolLeft + symbolSize, textTop, " Quit", TextColour);
}

LoadFailureHook loadFailureHook = nullptr;

}  // namespace

void setLoadFailureHook(LoadFailureHook hook) { loadFailureHook = hook; }

namespace {

constexpr const char* ReinstallAdvice = "Please reinstall the application and read the instructions carefully.";

// Writes "Fatal error: <message>" on standard error, gives the hook its
// chance, then shows the box until CROSS or a quit request, and exits 1.
[[noreturn]] void showFailure(const char* path, const std::string& what) {
    const std::string message = what + "\n" + ReinstallAdvice;
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    std::fflush(stderr);
    if (loadFailureHook != nullptr) loadFailureHook(path);
    detail::ensureScreenOpen();
    // The box's one button is its CROSS: Escape (and Enter) close it too.
    setEscapeButton(BtnCross);
    for (;;) {
        const KeyState read = readKeys();
        drawBox(message);
        syncFrame();
        if ((read.pressed & BtnCross) != 0 || quitRequested()) break;
    }
    exitProgram(ExitLoadFailure);
}

}  // namespace

void failLoad(const char* path) {  // behaviour choice 2
    const char* named = path != nullptr ? path : "";
    showFailure(named, std::string("Unable to locate the following file: ") + named);
}

void failDataFile(const char* path, const std::string& problem) {
    const char* named = path != nullptr ? path : "";
    if (problem.empty() || isMissingFileReason(problem)) failLoad(named);
    showFailure(named, std::string(named) + ": " + problem);
}

}  // namespace kit
