// The rack-leave fit: from the turns of self-play games, what keeping each
// tile is worth, by least squares. Every turn before the bag runs out gives
// one row: the points the same player scores on its next turn, explained by
// one value per kept letter (the first copy, each further copy), the jokers
// the same way, and a base for a move and one for an exchange. The base of a
// move is what an empty leave is worth, so the leave values are taken
// relative to it, and the exchange value is the exchange's base minus the
// move's. A small ridge pulls tiles seldom kept towards 0.
#pragma once

#include <string>
#include <vector>

#include "opponent/rack_leave.h"
#include "tools/self_play_game.h"

struct LeaveFit {
    RackLeave table;
    long rows = 0;
    double meanNextScore = 0;
};

// horizon: the number of the player's next turns whose points are counted.
LeaveFit fitRackLeave(const std::vector<SelfPlayGame>& games, double ridge, int horizon);

// The leave file of a table, in the format of sys/lang/lve.<code>, with the
// comment lines given first.
std::string rackLeaveText(const RackLeave& table, const std::string& comment, const std::string& letters);
