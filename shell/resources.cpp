// Start-up loading: settings, fonts, images and the language resources, with
// the progress lines of the start-up trace.
#include "shell/resources.h"

#include <cstdio>

#include "core/state.h"
#include "lang/language.h"
#include "lang/tile_bag.h"
#include "opponent/opponent_language.h"
#include "shell/message_screen.h"

namespace {

void writeTrace(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void writeFreeMemoryLine(const char* format) {
    const std::int32_t bytes = probeFreeMemory(1);
    std::printf(format, bytes, bytes / 1024, bytes / 1048576);
    std::fflush(stdout);
}

constexpr std::uint32_t TextColour = 0xffffffff;
constexpr std::uint32_t ShadowColour = 0xff000000;
constexpr float LargeFontSize = 0.95f;
constexpr float SmallFontSize = 0.7f;

}  // namespace

int loadStartupResources() {
    readLanguageSetting();

    settings.playerKind[0] = 1;
    settings.playerKind[1] = 0;
    settings.playerKind[2] = 1;
    settings.playerKind[3] = 1;

    const std::int32_t now = static_cast<std::int32_t>(kit::calendarTime());
    playClock.lastSecond = now;
    playClock.nowSecond = now;

    writeTrace("\n\n\n\n\n\n\n");
    writeFreeMemoryLine("\nStarting free Ram: %10i b | %10i kb | %10i Mb\n");

    // screenState, menuPage and the menu cursors all start at 0.
    for (int slot = 0; slot < 16; ++slot) {
        uiCursor[slot] = 0;
        uiState[slot] = 0;
        uiPage[slot] = 0;
    }

    writeTrace("Charging fonts...");
    largeFont = kit::loadFont(SystemFontPath);
    smallFont = kit::loadFont(SystemFontPath);
    kit::setFontStyle(largeFont, LargeFontSize, TextColour, ShadowColour, 0);
    kit::setFontStyle(smallFont, SmallFontSize, TextColour, ShadowColour, 0);
    kit::setCurrentFont(largeFont);
    writeTrace("\t\tDone.\n");

    writeTrace("Charging images...");
    zeroImage = kit::loadImage("img/0.png");
    tableImage = kit::loadImage("img/table.png");
    cursorImage = kit::loadImage("img/sel.png");
    selectionImage = kit::loadImage("img/sel1.png");

    settings.playerCount = 2;

    // Its own trace lines follow "Charging images..." on the same line.
    loadLanguageResources();
    rebuildLexicon();  // the computer's word index of the language just loaded

    writeTrace("\t\tDone.\n");
    writeTrace("reading Cfg...");
    writeTrace("\t\t\tDone.\t\t\n");
    writeTrace("Charging Menu's strings...");
    writeTrace("\tDone.\t\t\n");

    writeFreeMemoryLine("\nFree Ram:          %10i b | %10i kb | %10i Mb\n");
    return 0;
}
