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

// What a turn can change, taken before it: enough to tell afterwards what
// the turn did.
struct TurnSnapshot {
    std::int16_t turnCount = 0;
    std::int16_t seat = 0;
    Player player{};
    Board board{};
    std::string bag;
    std::int16_t cursorRow = 0, cursorCol = 0;
};
TurnSnapshot snapshotTurn(const Game& game, const Screens& screens);

// The turn `game` took since `before`, as a record line's fields: a move
// when the board changed, else an exchange. The words are the caller's.
RecordTurn turnSince(const TurnSnapshot& before, const Game& game, const RecordSeat& who);

// The header of the game just dealt: the seats, the letter set, the bag and
// the racks as they stand now.
RecordHeader dealtHeader(const Game& game, const std::string& date, std::uint32_t dictionaryChecksum);

// The bag's tiles, bottom to top.
std::string bagTiles(const TileBag& bag);
