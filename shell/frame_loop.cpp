// The program's spine: the platform start, the start-up sequence and the
// frame loop that dispatches on screenState.
#include "shell/frame_loop.h"

#include "core/resources.h"
#include "core/trace.h"
#include "game/game_screen.h"
#include "lang/dictionary.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/game_frame.h"
#include "shell/keeping/game_history.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_chat.h"
#include "shell/net/net_page.h"
#include "shell/net/net_session.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/hint_key.h"
#include "shell/panel/panel_content.h"
#include "shell/panel/pointing.h"
#include "shell/panel/word_line.h"
#include "shell/replay/left_game_review.h"
#include "shell/replay/replay_session.h"
#include "shell/session.h"
#include "shell/start/menus.h"
#include "shell/start/message_screen.h"
#include "shell/start/startup_loading.h"
#include "shell/timed_play.h"
#include "shell/turn_followers.h"

namespace {

// The table's word while another seat is to move, at the foot of the board.
void drawNetWaiting(const Session& session) {
    if (session.screens.screenState != ScreenGame) return;
    const std::string line = netWaitingLine(session.net, session.game, textsOf(session).panel);
    if (line.empty()) return;
    kit::setCurrentFont(smallFont);
    kit::drawText(300, 262, line.c_str());
}

// L and R together end the program, except during play without the pause
// overlay; a replay takes them as the title does.
bool exitCombinationApplies(const Screens& screens) {
    if (screens.screenState == ScreenReset || screens.screenState == ScreenTitle ||
        screens.screenState == ScreenStarting || screens.screenState == ScreenReplay ||
        screens.screenState == ScreenClockChoice || screens.screenState == ScreenGameOver)
        return true;
    return screens.screenState == ScreenGame && screens.paused == 1;
}

// Runs the screen of screenState with the buttons of this frame's read.
void dispatchScreen(Session& session, const kit::KeyState& keys) {
    Screens& screens = session.screens;
    Game& game = session.game;
    switch (screens.screenState) {
        case ScreenReset:
            screens.screenState = ScreenTitle;  // one plain green frame
            break;
        case ScreenTitle:
            runMenus(session, keys.pressed);
            // K on the main or the mode menu continues a kept game; the
            // menus themselves stay as they are.
            if ((keys.desk & kit::DeskContinue) != 0 && screens.screenState == ScreenTitle && screens.menuPage <= 1 &&
                keptGameWaiting(session.keeping))
                continueKeptGame(session);
            break;
        case ScreenStarting:
            if (screens.modeMenuCursor == 0) {
                beginNewGame(session);
                session.timed = TimedGame{};  // a classic game has no clocks and no end
                keepingGameDealt(session.keeping, game);
                screens.screenState = ScreenGame;
            } else if (screens.modeMenuCursor == 1) {
                // behaviour choice 180
                openClockChoice(screens);
            }
            break;
        case ScreenClockChoice:
            runClockChoice(session, session.timed, keys);
            break;
        case ScreenGame:
            if (screens.modeMenuCursor == 0) {
                tickPlayClock(game);
                runGameScreen(session, keys);
            } else if (screens.modeMenuCursor == 1) {
                tickPlayClock(game);
                runTimedGameFrame(session, session.timed, keys);
            }
            break;
        case ScreenGameOver:
            runGameOver(session, session.timed, keys);
            break;
        case ScreenReplay:
            runReplayScreen(session, keys);
            break;
        default:
            break;
    }
}

}  // namespace

int initPlatform() {
    kit::initKit();
    kit::initGraphics();
    kit::setKeyAutoRepeat(kit::RepeatButtons, kit::RepeatFirstDelay, kit::RepeatInterval);
    kit::setQuitOnLoadFailure(true);
    return 0;
}

void runStartupSequence(Session& session) {
    // The title line on the console stays up while loading runs.
    kit::syncFrame();
    kit::consolePrint("Lexitura    ---by Morvand\n");
    kit::syncFrame();

    session.computerOpponent = true;
    loadStartupResources(session);

    char word[] = "PROBLEMI";
    int found = lookupWord(word);
    traceFormatted("ciao %i\n", found);
}

void runFrame(Session& session) {
    Game& game = session.game;
    Screens& screens = session.screens;
    // Escape goes back on the title screens and pauses a game, so it never
    // leaves a game from the pause overlay (behaviour choice 20).
    kit::setEscapeButton(screens.screenState == ScreenGame ? kit::BtnStart : kit::BtnCircle);
    // The one read of the frame; every screen gets its buttons from here.
    kit::KeyState keys = kit::readKeys();
    kit::clearScreen(0xff00ff00);
    runNetPage(session, keys, kit::deskInput());
    netBeforeFrame(session.net, game, screens, keys);
    runNetChat(session, keys, kit::deskInput());
    keepingBeforeFrame(session);
    const std::int16_t screenBefore = screens.screenState;
    runHintKey(session, keys);
    MoveEntry& moveEntry = session.moveEntry;
    // A move typed or pointed at is set up before the screen draws it; Enter
    // on the line, or a press on the cursor square, lays it with the CROSS
    // of this frame.
    keys.pressed |= runWordLine(moveEntry.line, game, screens, keys, kit::deskInput());
    keys.pressed |= runPointer(moveEntry, game, screens, kit::deskInput(), session.panel.drawnView);
    if ((keys.desk & kit::DeskWholeBoard) != 0) moveEntry.wholeBoard = !moveEntry.wholeBoard;
    if ((keys.desk & kit::DeskWholeHistory) != 0) moveEntry.wholeHistory = !moveEntry.wholeHistory;
    TurnReports fromAfar;
    netBeforeScreen(session.net, game, screens, keys, fromAfar);
    followTurns(session, fromAfar);
    dispatchScreen(session, keys);
    netAfterScreen(session.net, game);
    drawNetWaiting(session);
    keepingAfterFrame(session);
    followGameLeft(session.leftGameReview, session.keeping, session.opponentLanguage, game, screens, screenBefore);
    followRefusal(moveEntry, session.history.refused, session.history.refusals,
                  moveSetUpBy(currentSeatRecord(game), screens.cursorRow, screens.cursorCol));
    PanelChoices choices;
    choices.typing = wordLineText(moveEntry.line, textsOf(session));
    choices.wholeBoard = moveEntry.wholeBoard;
    choices.wholeHistory = moveEntry.wholeHistory;
    choices.refusalStands = moveEntry.refusalStands;
    choices.leftGame = &session.leftGameReview;
    runCompanionPanel(session, keys, choices);
    // With the panel hidden, the window's title says what it would.
    kit::setWindowNote(kit::panelShown() || screens.screenState != ScreenGame ? std::string()
                                                                              : hiddenPanelNote(session, choices));
    // Tested after the dispatch, so a state the dispatch just entered counts.
    const std::uint32_t exitButtons = kit::BtnL | kit::BtnR;
    if ((keys.held & exitButtons) == exitButtons && exitCombinationApplies(screens)) kit::exitProgram(0);
    kit::syncFrame();
}

void runFrameLoop(Session& session) {
    while (!kit::quitRequested()) runFrame(session);
    kit::shutdownGraphics();
}

void tickPlayClock(Game& game) {
    const std::int32_t now = static_cast<std::int32_t>(kit::calendarTime());
    game.playClock.nowSecond = now;
    if (game.playClock.lastSecond < now) {
        game.playClock.lastSecond = now;
        game.playClock.playSeconds += 1;
    }
}
