// One game between two computer players, played by the game's own rules:
// the bag filled, shuffled and dealt by the rack operations, every move laid
// through playMove and every pass through exchangeRack. The language
// must be loaded (letter set, dictionary) and the current directory must be
// the game folder (the premium table is read at each new game).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "opponent/lexicon.h"
#include "opponent/play_level.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

// A player: the search by equity with its leave table (the zero table
// plays greedily, by score alone), one of the computer's levels with the
// language's table and vocabulary, or the novice (tools/novice_player.h).
struct SelfPlayer {
    std::string name;
    RackLeave leave;
    bool levelled = false;
    PlayLevel level = PlayLevel::Strong;
    bool novice = false;
};

// One turn as the fit needs it: what the seat scored and what it kept.
struct SelfPlayTurn {
    std::uint8_t player = 0;  // 0 or 1: which of the two players (not which seat)
    bool exchange = false;
    std::int16_t score = 0;
    std::int16_t bagBefore = 0;  // tiles in the bag when the turn began
    std::int16_t bagAfter = 0;   // tiles left in the bag after the turn's draw
    std::uint8_t kept[27] = {};  // tiles kept on the rack, counted per leave slot
};

struct SelfPlayGame {
    std::int32_t score[2] = {};  // per player
    std::int16_t turns[2] = {};  // turns taken per player, exchanges included
    std::int16_t refused = 0;    // moves the rules refused or scored otherwise: a fault
    std::vector<SelfPlayTurn> turnLog;
    std::vector<OpponentPosition> faced;  // the positions met, when asked for
    Game ended;                           // the game as it ended
};

struct SelfPlayOptions {
    const Lexicon* graph = nullptr;
    const Lexicon* vocabulary = nullptr;  // the levels' common words (none: the full list)
    const SelfPlayer* players[2] = {};
    int maxTurns = 200;          // turns of both seats together
    bool keepPositions = false;  // fill SelfPlayGame::faced
};

// Plays one game. The deal number seeds the game's clocks, and so every
// shuffle of the bag; with swapped, player 1 takes the first seat.
SelfPlayGame playSelfPlayGame(const SelfPlayOptions& options, std::uint32_t deal, bool swapped);

// The deal number of a pair of games: both games of a pair get the same bag.
std::uint32_t selfPlayDeal(std::uint64_t seed, std::uint64_t pair);
