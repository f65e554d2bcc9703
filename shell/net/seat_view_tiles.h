// What the panel counts of the tiles on a seat's view of a game from afar,
// which has no bag: the tiles it cannot see are the letter set's less the
// tiles laid (as the table told them, a joker's in lower case) and the
// seat's own rack, and the bag's count is the table's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"

struct NetSession;

struct UnseenTiles {
    std::array<int, 27> counts{};  // 'A'..'Z', then the jokers
    int total = 0;
};

// The game on the screen is a seat's (or a watcher's) view of a table
// elsewhere, dealt.
bool showsSeatView(const NetSession& net);

// The tiles the seat cannot see on its view `game`; a watcher sees no rack.
UnseenTiles seatViewUnseen(const NetSession& net, const Game& game, const std::string& letterSet);

// The bag's count to show: the table's on a seat's view, the game's own
// otherwise.
int shownBagCount(const NetSession& net, const Game& game);
