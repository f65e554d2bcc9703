// What a set of paired self-play games says about the two players: points
// per turn of each, their difference, and the first player's win rate, each
// with the half-width of its 95% interval.
#pragma once

#include <string>
#include <vector>

#include "tools/self_play_game.h"

struct Estimate {
    double value = 0;
    double margin = 0;  // half-width of the 95% interval
};

struct SelfPlaySummary {
    int games = 0;
    Estimate pointsPerTurn[2];
    Estimate pointsPerTurnGain;  // player 0's points per turn minus player 1's
    Estimate winRate;            // player 0's share of the games, a tie counting half
    double tieRate = 0;
    double turnsPerGame = 0;
    int refused = 0;
};

// The games in pairs, as playSelfPlayGames returns them. The intervals are
// taken over the pairs, as the two games of a pair share their deal.
SelfPlaySummary summarizeSelfPlay(const std::vector<SelfPlayGame>& games);

// The report the self-play tool prints.
std::string selfPlayReport(const SelfPlaySummary& summary, const std::string& first, const std::string& second);
