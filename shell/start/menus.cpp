// The title screen: header, main menu, game-mode menu, rules page and options
// screen.
#include "shell/start/menus.h"

#include <cstdint>
#include <cstdio>

#include "lang/language.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"
#include "opponent/opponent_language.h"
#include "platform/kit.h"
#include "shell/session.h"
#include "shell/session_language.h"
#include "shell/start/rules_page.h"

namespace {

// Composed lines share one bounded buffer: a long menu line is cut, never overrun.
void drawMarker(int x, int y) { kit::drawText(x, y, ">"); }

// UP and DOWN move a menu cursor over 0..last, wrapping at both ends; both
// in one frame cancel out.
void moveCursor(std::int16_t& cursor, std::uint32_t pressed, int last) {
    if (pressed & kit::BtnUp) {
        cursor = static_cast<std::int16_t>(cursor - 1);
        if (cursor < 0) cursor = static_cast<std::int16_t>(last);
    }
    if (pressed & kit::BtnDown) {
        cursor = static_cast<std::int16_t>(cursor + 1);
        if (cursor > last) cursor = 0;
    }
}

void runMainMenu(Session& session, std::uint32_t pressed) {
    kit::drawText(30, 40, menuText(0));
    kit::drawText(30, 70, menuText(1));
    kit::drawText(30, 100, menuText(2));
    drawMarker(10, 40 + 30 * session.screens.mainMenuCursor);

    moveCursor(session.screens.mainMenuCursor, pressed, 2);
    if (pressed & kit::BtnCross) {
        session.screens.menuPage = static_cast<std::int16_t>(session.screens.mainMenuCursor + 1);
        if (session.screens.menuPage == 2)
            openRulesPage(session.screens, session.game.language);  // behaviour choice 15
    }
}

void runModeMenu(Screens& screens, std::uint32_t pressed) {
    kit::drawText(30, 40, menuText(0));
    kit::drawText(50, 70, menuText(3));
    kit::drawText(50, 100, menuText(4));
    kit::drawText(30, 130, menuText(1));
    kit::drawText(30, 160, menuText(2));
    drawMarker(30, 70 + 30 * screens.modeMenuCursor);

    moveCursor(screens.modeMenuCursor, pressed, 1);
    // modeMenuCursor keeps the chosen mode: the frame loop starts it.
    if (pressed & kit::BtnCross) {
        screens.screenState = ScreenStarting;
        screens.menuPage = 0;
        screens.optionsCursor = 0;
    }
    if (pressed & kit::BtnCircle) screens.menuPage = 0;
}

void drawOptionRows(const Game& game) {
    char lineBuffer[1000];  // behaviour choice 10
    for (int player = 0; player < 4; ++player) {
        const int y = 40 + 30 * player;
        std::snprintf(lineBuffer, sizeof lineBuffer, "%s %i", menuText(5), player + 1);
        kit::drawText(50, y, lineBuffer);
        // A computer seat names its level after the kind (behaviour choice 84).
        if (game.seatKinds[player] == SeatComputer)
            std::snprintf(lineBuffer, sizeof lineBuffer, "%s %s", menuText(7),
                          menuText(LevelNameEntry + static_cast<int>(game.seatLevels[player])));
        else
            std::snprintf(lineBuffer, sizeof lineBuffer, "%s", menuText(7 + game.seatKinds[player]));
        kit::drawText(300, y, lineBuffer);
    }
    std::snprintf(lineBuffer, sizeof lineBuffer, "%s", menuText(6));
    kit::drawText(50, 160, lineBuffer);
    std::snprintf(lineBuffer, sizeof lineBuffer, "%hi", game.playerCount);
    kit::drawText(300, 160, lineBuffer);
    std::snprintf(lineBuffer, sizeof lineBuffer, "%s", menuText(9));
    kit::drawText(50, 190, lineBuffer);
    std::snprintf(lineBuffer, sizeof lineBuffer, "%s", LanguageCodes[game.language]);
    kit::drawText(300, 190, lineBuffer);
}

// A seat's row runs from the hardest computer to a person: LEFT of a
// person is the computer at the default level, the easiest, and further left
// the harder ones (behaviour choice 84).
constexpr PlayLevel LevelsLeftToRight[PlayLevelCount] = {PlayLevel::Champion, PlayLevel::Strong, PlayLevel::Casual,
                                                         PlayLevel::Beginner};
constexpr int PersonPlace = PlayLevelCount;

int seatPlace(const Game& game, int seat) {
    if (game.seatKinds[seat] != SeatComputer) return PersonPlace;
    for (int place = 0; place < PlayLevelCount; ++place)
        if (LevelsLeftToRight[place] == game.seatLevels[seat]) return place;
    return PlayLevelCount - 1;
}

// Seat rows stop at the hardest computer and at a person, the player count
// at 2 and 4, the language wraps.
void changeMarkedSetting(Session& session, int step) {
    if (session.screens.optionsCursor >= 0 && session.screens.optionsCursor <= 3) {
        const int seat = session.screens.optionsCursor;
        const int next = seatPlace(session.game, seat) + step;
        if (next >= 0 && next <= PersonPlace) {
            session.game.seatKinds[seat] = next == PersonPlace ? SeatPerson : SeatComputer;
            if (next < PersonPlace) session.game.seatLevels[seat] = LevelsLeftToRight[next];
        }
    } else if (session.screens.optionsCursor == 4) {
        const int next = session.game.playerCount + step;
        if (next >= 2 && next <= 4) session.game.playerCount = static_cast<std::int16_t>(next);
    } else if (session.screens.optionsCursor == 5) {
        int next = session.game.language + step;
        if (next < 0) next = LanguageCount - 1;
        if (next > LanguageCount - 1) next = 0;
        session.game.language = static_cast<std::int16_t>(next);
    }
}

void runOptions(Session& session, std::uint32_t pressed) {
    drawOptionRows(session.game);
    drawMarker(30, 40 + 30 * session.screens.optionsCursor);

    moveCursor(session.screens.optionsCursor, pressed, 5);
    if (pressed & kit::BtnLeft) {
        changeMarkedSetting(session, -1);
    } else if (pressed & kit::BtnRight) {
        changeMarkedSetting(session, +1);
    }
    // Leaving always reloads the language's resources and saves it. The load
    // comes first (behaviour choice 17): a language that fails to load ends
    // in the load-failure box, so the file keeps the last one that worked.
    if (pressed & kit::BtnCircle) {
        session.screens.menuPage = 0;
        switchSessionLanguage(session, session.game.language);
        writeLanguageSetting(session.languageFiles, session.game.language);
    }
}

}  // namespace

void runMenus(Session& session, std::uint32_t pressed) {
    kit::drawText(20, 10, "Lexitura              --by Morvand");
    kit::drawText(340, 10, "L+R to Exit");

    if (session.screens.menuPage == 1) {
        runModeMenu(session.screens, pressed);
    } else if (session.screens.menuPage == 2) {
        runRulesPage(session.screens, session.game.language, pressed);
    } else if (session.screens.menuPage == 3) {
        runOptions(session, pressed);
    } else {
        runMainMenu(session, pressed);
    }
}
