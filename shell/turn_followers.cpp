/*
 * Passes each turn report to the history, the kept record, the timed game and the net game,
 * finishing one report before the next.
 */
#include "shell/turn_followers.h"

#include "shell/keeping/game_history.h"
#include "shell/keeping/game_keeping.h"
#include "shell/net/net_session.h"
#include "shell/session.h"
#include "shell/timed_play.h"

void followTurns(Session& session, const TurnReports& taken) {
    for (const TurnReport& report : taken) {
        takeTurnReport(session.history, session.game, report);
        keepingNoteTurn(session.keeping, session.game, report);
        noteTimedTurn(session.timed, session.game, report);
        netNoteTurn(session.net, session.game, report);
    }
}

// A default TurnReport stands for the deal and takes the same path as a turn.
void followNewGame(Session& session) { followTurns(session, TurnReports{TurnReport{}}); }
