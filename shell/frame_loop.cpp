// The program's spine: the platform start, the start-up sequence and the
// frame loop that dispatches on screenState.
#include "shell/frame_loop.h"

#include "core/program_state.h"
#include "core/resources.h"
#include "core/state.h"
#include "core/trace.h"
#include "game/game_screen.h"
#include "game/new_game.h"
#include "lang/dictionary.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/companion_panel.h"
#include "shell/game_history.h"
#include "shell/game_keeping.h"
#include "shell/hint_key.h"
#include "shell/left_game_review.h"
#include "shell/menus.h"
#include "shell/message_screen.h"
#include "shell/net_session.h"
#include "shell/panel_content.h"
#include "shell/pointing.h"
#include "shell/replay_session.h"
#include "shell/startup_loading.h"
#include "shell/timed_play.h"
#include "shell/word_line.h"

namespace {

// What the person types and points with, the one the frame loop passes
// down (behaviour choices 155 and 158).
MoveEntry moveEntry;
// The review of the game just left, which the title's panel shows; passed
// down the same way.
ReviewRun leftGameReview;

void resetMoveEntry() {
    moveEntry = MoveEntry{};
    leftGameReview = ReviewRun{};
}

// A game played from other machines, when the command line asks for one.
NetSession netSession;

void noteTurnForNet(const Game& game, const TurnReport& report) { netNoteTurn(netSession, game, report); }

// The table's word while another seat is to move, at the foot of the board.
void drawNetWaiting() {
    if (screens.screenState != ScreenGame) return;
    const std::string line = netWaitingLine(netSession, currentGame);
    if (line.empty()) return;
    kit::setCurrentFont(smallFont);
    kit::drawText(300, 262, line.c_str());
}

// L and R together end the program, except during play without the pause
// overlay; a replay takes them as the title does.
bool exitCombinationApplies() {
    if (screens.screenState == ScreenReset || screens.screenState == ScreenTitle ||
        screens.screenState == ScreenStarting || screens.screenState == ScreenReplay ||
        screens.screenState == ScreenClockChoice || screens.screenState == ScreenGameOver)
        return true;
    return screens.screenState == ScreenGame && screens.paused == 1;
}

// Runs the screen of screenState with the buttons of this frame's read.
void dispatchScreen(const kit::KeyState& keys) {
    switch (screens.screenState) {
        case ScreenReset:
            screens.screenState = ScreenTitle;  // one plain green frame
            break;
        case ScreenTitle:
            runMenus(keys.pressed);
            // K on the main or the mode menu continues a kept game; the
            // menus themselves stay as they are.
            if ((keys.desk & kit::DeskContinue) != 0 && screens.screenState == ScreenTitle && screens.menuPage <= 1 &&
                keptGameWaiting())
                continueKeptGame();
            break;
        case ScreenStarting:
            if (screens.modeMenuCursor == 0) {
                startNewGame(currentGame);
                currentTimedGame = TimedGame{};  // a classic game has no clocks and no end
                keepingGameDealt();
                screens.screenState = ScreenGame;
            } else if (screens.modeMenuCursor == 1) {
                // behaviour choice 180
                openClockChoice(screens);
            }
            break;
        case ScreenClockChoice:
            runClockChoice(currentTimedGame, currentGame, screens, keys);
            break;
        case ScreenGame:
            if (screens.modeMenuCursor == 0) {
                tickPlayClock();
                runGameScreen(keys);
            } else if (screens.modeMenuCursor == 1) {
                tickPlayClock();
                runTimedGameFrame(currentTimedGame, currentGame, screens, keys);
            }
            break;
        case ScreenGameOver:
            runGameOver(currentTimedGame, currentGame, screens, keys);
            break;
        case ScreenReplay:
            runReplayScreen(keys);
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

void runStartupSequence() {
    // The title line on the console stays up while loading runs.
    kit::syncFrame();
    kit::consolePrint("Lexitura    ---by Morvand\n");
    kit::syncFrame();

    installComputerOpponent();
    loadStartupResources();

    char word[] = "PROBLEMI";
    int found = lookupWord(word);
    traceFormatted("ciao %i\n", found);
}

void runFrame() {
    // Escape goes back on the title screens and pauses a game, so it never
    // leaves a game from the pause overlay (behaviour choice 20).
    kit::setEscapeButton(screens.screenState == ScreenGame ? kit::BtnStart : kit::BtnCircle);
    // The one read of the frame; every screen gets its buttons from here.
    kit::KeyState keys = kit::readKeys();
    kit::clearScreen(0xff00ff00);
    netBeforeFrame(netSession, currentGame, screens, keys);
    keepingBeforeFrame();
    const std::int16_t screenBefore = screens.screenState;
    runHintKey(keys);
    registerProgramStateReset(resetMoveEntry);
    // A move typed or pointed at is set up before the screen draws it; Enter
    // on the line, or a press on the cursor square, lays it with the CROSS
    // of this frame.
    keys.pressed |= runWordLine(moveEntry.line, currentGame, screens, keys, kit::deskInput());
    keys.pressed |= runPointer(moveEntry, currentGame, screens, kit::deskInput(), lastPanelView());
    if ((keys.desk & kit::DeskWholeBoard) != 0) moveEntry.wholeBoard = !moveEntry.wholeBoard;
    if ((keys.desk & kit::DeskWholeHistory) != 0) moveEntry.wholeHistory = !moveEntry.wholeHistory;
    netBeforeScreen(netSession, currentGame, screens, keys);
    dispatchScreen(keys);
    netAfterScreen(netSession, currentGame);
    drawNetWaiting();
    keepingAfterFrame();
    followGameLeft(leftGameReview, screenBefore);
    followRefusal(moveEntry, gameHistory().refused, gameHistory().refusals,
                  moveSetUpBy(currentSeatRecord(currentGame), screens.cursorRow, screens.cursorCol));
    PanelChoices choices;
    choices.typing = wordLineText(moveEntry.line);
    choices.wholeBoard = moveEntry.wholeBoard;
    choices.wholeHistory = moveEntry.wholeHistory;
    choices.refusalStands = moveEntry.refusalStands;
    choices.leftGame = &leftGameReview;
    runCompanionPanel(keys, choices);
    // With the panel hidden, the window's title says what it would.
    kit::setWindowNote(kit::panelShown() || screens.screenState != ScreenGame ? std::string()
                                                                              : hiddenPanelNote(choices));
    // Tested after the dispatch, so a state the dispatch just entered counts.
    const std::uint32_t exitButtons = kit::BtnL | kit::BtnR;
    if ((keys.held & exitButtons) == exitButtons && exitCombinationApplies()) kit::exitProgram(0);
    kit::syncFrame();
}

void runFrameLoop() {
    while (!kit::quitRequested()) runFrame();
    kit::shutdownGraphics();
}

void startNetPlay(const CommandLine& line) {
    startNetSession(netSession, line);
    if (netSessionActive(netSession)) addTurnFollower(noteTurnForNet);
}

const ReviewRun& gameLeftReview() { return leftGameReview; }

void tickPlayClock() {
    const std::int32_t now = static_cast<std::int32_t>(kit::calendarTime());
    currentGame.playClock.nowSecond = now;
    if (currentGame.playClock.lastSecond < now) {
        currentGame.playClock.lastSecond = now;
        currentGame.playClock.playSeconds += 1;
    }
}
