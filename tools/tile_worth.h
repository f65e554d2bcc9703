// What single tiles are worth on the rack, measured by simulation rather
// than fitted: the fit only sees the tiles the players kept, and a player
// keeps some of them too seldom, or only where the board was poor, for a
// fair value to be learnt (a player that lays the jokers whenever they add
// a point keeps a second one next to never). On mid-game positions the rack
// is drawn again from the letters not on the board, several times; the best
// choice's equity with a tile in place of one drawn tile, against the same
// rack without it, is what keeping that tile is worth, and the same with
// two copies against one what each further copy is worth.
#pragma once

#include <cstdint>
#include <vector>

#include "opponent/lexicon.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

struct TileWorth {
    double first[27] = {}, again[27] = {};  // points, per leave slot
    int samples = 0;
};

// The positions are taken as they were met (board, premiums, bag); only
// their racks are drawn anew, from the letters of the letter set not on the
// board, by a generator seeded with seed. draws: racks per position. The
// given slots are measured; the positions are shared out over threads.
TileWorth simulateTileWorth(const std::vector<OpponentPosition>& positions, const Lexicon& graph,
                            const RackLeave& leave, int draws, std::uint64_t seed, const std::vector<int>& slots,
                            int threads);
