#include "shell/game_frame.h"

#include "game/game_screen.h"
#include "game/new_game.h"
#include "game/turn_report.h"
#include "opponent/computer_seat.h"
#include "shell/session.h"

void runGameScreen(Session& session, const kit::KeyState& keys) {
    Game& game = session.game;
    Screens& screens = session.screens;
    game.currentSeat = seatToMove(game);
    drawBoardWindow(game, screens);
    SeatButtons buttons{keys.held, keys.pressed};
    if (screens.paused != 1 && session.computerOpponent)
        buttons =
            computerOrRealButtons(session.computer, session.opponentLanguage, game, screens, game.currentSeat, buttons);
    drawGameLayer(game, screens, buttons.held);
    handleGameButtons(game, screens, buttons);
}

void beginNewGame(Session& session) {
    dealNewGame(session.game);
    if (session.computerOpponent)
        computerSeatsNewGame(session.computer, session.opponentLanguage, session.game, session.screens);
    reportNewGame(session.game);
}
