/*
 * Passes news of each new game, move and exchange to the callbacks registered here. The report
 * functions fill in a TurnReport and hand it to tell, which calls the one replaceable listener
 * first and then the followers in the order they were added.
 */
#include "game/turn_report.h"

#include <algorithm>
#include <vector>

namespace {

TurnListener listener = nullptr;
std::vector<TurnListener> followers;

void tell(const Game& game, const TurnReport& report) {
    if (listener != nullptr) listener(game, report);
    for (TurnListener follower : followers) follower(game, report);
}

}  // namespace

void setTurnListener(TurnListener newListener) { listener = newListener; }

void addTurnFollower(TurnListener follower) {
    // Null is turned away here, so tell can call each follower without a check.
    if (follower != nullptr && std::find(followers.begin(), followers.end(), follower) == followers.end())
        followers.push_back(follower);
}

// A default report already has the kind NewGame.
void reportNewGame(const Game& game) { tell(game, TurnReport{}); }

void reportMove(const Game& game, std::int16_t seat, const MoveOutcome& outcome) {
    TurnReport report;
    report.kind = TurnReport::Kind::Move;
    report.seat = seat;
    report.move = outcome;
    tell(game, report);
}

void reportExchange(const Game& game, std::int16_t seat, const ExchangeOutcome& outcome) {
    TurnReport report;
    report.kind = TurnReport::Kind::Exchange;
    report.seat = seat;
    report.exchange = outcome;
    tell(game, report);
}
