// A game and its screens as a kept position and a record's turns, and back:
// what the kept game takes from the game in progress and puts into it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/screens.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"

// The position of `game` and its screens, saved at `saved`.
KeptPosition capturePosition(const Game& game, const Screens& screens, const std::string& saved);

// Puts a position back into `game` and `screens`: fresh seat records
// holding the kept ones, the bag, the board, the turn, the seats, their
// hints used and the screen's cursors. The language and the premiums are the caller's.
void restorePosition(const KeptPosition& position, std::int16_t playerCount, Game& game, Screens& screens);

// The header of the game just dealt: the seats, the letter set, the bag and
// the racks as they stand now.
RecordHeader dealtHeader(const Game& game, const std::string& date, std::uint32_t dictionaryChecksum);

// The bag's tiles, bottom to top.
std::string bagTiles(const TileBag& bag);
