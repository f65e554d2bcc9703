// Start-up loading: settings, fonts, images and the language resources, with
// the progress lines of the start-up trace.
#include "shell/start/startup_loading.h"

#include "core/trace.h"
#include "lang/language.h"
#include "lang/tile_bag.h"
#include "shell/session.h"
#include "shell/session_language.h"
#include "shell/start/message_screen.h"

namespace {

// "<label> <bytes> b | <kb> kb | <Mb> Mb" of the free memory, flushed.
void writeFreeMemoryLine(const char* label) {
    const std::int32_t bytes = probeFreeMemory(1);
    traceFormatted("\n%s%10i b | %10i kb | %10i Mb\n", label, bytes, bytes / 1024, bytes / 1048576);
}

constexpr std::uint32_t TextColour = 0xffffffff;
constexpr std::uint32_t ShadowColour = 0xff000000;
constexpr float LargeFontSize = 0.95f;
constexpr float SmallFontSize = 0.7f;

}  // namespace

int loadStartupResources(Session& session) {
    session.game.language = readLanguageSetting(session.languageFiles, session.game.language);

    session.game.seatKinds[0] = SeatPerson;
    session.game.seatKinds[1] = SeatComputer;
    session.game.seatKinds[2] = SeatPerson;
    session.game.seatKinds[3] = SeatPerson;
    for (PlayLevel& level : session.game.seatLevels) level = DefaultPlayLevel;

    const std::int32_t now = static_cast<std::int32_t>(kit::calendarTime());
    session.game.playClock.lastSecond = now;
    session.game.playClock.nowSecond = now;

    traceFlushed("\n\n\n\n\n\n\n");
    writeFreeMemoryLine("Starting free Ram: ");

    // The title screens start on the main menu, every cursor at 0; the game
    // screen's panels keep theirs.
    session.screens.screenState = ScreenReset;
    session.screens.menuPage = 0;
    session.screens.mainMenuCursor = 0;
    session.screens.modeMenuCursor = 0;
    session.screens.optionsCursor = 0;
    session.screens.rulesPage = 0;
    session.screens.jokerCursor = 0;

    traceFlushed("Charging fonts...");
    largeFont = kit::loadFont(SystemFontPath);
    smallFont = kit::loadFont(SystemFontPath);
    kit::setFontStyle(largeFont, LargeFontSize, TextColour, ShadowColour);
    kit::setFontStyle(smallFont, SmallFontSize, TextColour, ShadowColour);
    kit::setCurrentFont(largeFont);
    traceFlushed("\t\tDone.\n");

    traceFlushed("Charging images...");
    zeroImage = kit::loadImage("img/0.png");
    tableImage = kit::loadImage("img/table.png");
    cursorImage = kit::loadImage("img/sel.png");
    selectionImage = kit::loadImage("img/sel1.png");

    session.game.playerCount = 2;

    // Its own trace lines follow "Charging images..." on the same line. The
    // computer's word index and leave table follow the language.
    switchSessionLanguage(session, session.game.language);

    traceFlushed("\t\tDone.\n");
    traceFlushed("reading Cfg...");
    traceFlushed("\t\t\tDone.\t\t\n");
    traceFlushed("Charging Menu's strings...");
    traceFlushed("\tDone.\t\t\n");

    writeFreeMemoryLine("Free Ram:          ");
    return 0;
}
