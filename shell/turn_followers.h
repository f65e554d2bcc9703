// Everyone beside the game who follows its turns, in one list and in a
// fixed order: the companion panel's history, the kept game's record, the
// timed game's clocks and end, and the game played from afar. Each takes
// its own state from the Session; the game screen, the computer's turn and
// the table only record what a frame took (game/turn_report.h).
#pragma once

#include "game/turn_report.h"

struct Session;

// Hands each turn taken, in order, to every follower, with the game as the
// turns left it.
void followTurns(Session& session, const TurnReports& taken);
// A new game was dealt.
void followNewGame(Session& session);
