/*
 * Runs one frame of the board screen and deals new games. A frame settles the seat to move, draws
 * the board, lets the computer supply the buttons where it plays, then draws the layer and handles
 * its buttons. Both button steps share one turn report, which the followers get last.
 */
#include "shell/game_frame.h"

#include "game/game_screen.h"
#include "game/new_game.h"
#include "game/rules.h"
#include "game/turn_report.h"
#include "opponent/computer_seat.h"
#include "shell/session.h"
#include "shell/turn_followers.h"

void runGameScreen(Session& session, const kit::KeyState& keys) {
    Game& game = session.game;
    Screens& screens = session.screens;
    game.currentSeat = seatToMove(game);
    drawBoardWindow(game, screens);
    SeatButtons buttons{keys.held, keys.pressed};
    TurnReports taken;
    const Rules rules = loadedRules();
    // With the pause overlay up, the real buttons pass through unchanged, whichever seat is to
    // move.
    if (screens.paused != 1 && session.computerOpponent)
        buttons = computerOrRealButtons(session.computer, session.opponentLanguage, rules, game, screens,
                                        game.currentSeat, buttons, taken);
    drawGameLayer(game, screens, buttons.held);
    handleGameButtons(game, rules, screens, buttons, taken);
    // The followers hear of the frame's turn before the frame goes on (a
    // timed game's end is theirs to notice).
    followTurns(session, taken);
}

void beginNewGame(Session& session) {
    startNewGame(session.game);
    if (session.computerOpponent)
        computerSeatsNewGame(session.computer, session.opponentLanguage, session.game, session.screens);
    followNewGame(session);
}
