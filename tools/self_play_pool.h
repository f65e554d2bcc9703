// Many self-play games spread over worker processes. The game state is
// process-wide, so each worker is a fork of the caller with the language
// and the word index already loaded; every game depends on its seed and its
// number alone, so the results are the same for any number of workers.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/self_play_game.h"

struct SelfPlayRun {
    std::uint64_t seed = 1;
    int pairs = 1;  // games are played in pairs with the seats swapped
    int workers = 1;
};

// Game 2p is pair p with player 0 in the first seat, game 2p + 1 the same
// deal with the seats swapped. Returns the games in that order; an empty
// vector when a worker could not be started or did not finish.
std::vector<SelfPlayGame> playSelfPlayGames(const SelfPlayOptions& options, const SelfPlayRun& run);
