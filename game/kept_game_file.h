// The kept game: the game's record so far and the whole position of the
// moment it was written, enough to go on exactly where it stopped. Its text
// and its reader; docs/game-record.md is the format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/screens.h"
#include "game/game_record.h"

// The kept game's format: version 2 added the hints each seat used; a
// version 1 file still reads, with none used. Version 3 added the timed
// game's part of the record (game/timed_record.h); a kept classic game is
// still written as version 2.
constexpr int KeptGameFormatVersion = 3;
constexpr int KeptTimedGameVersion = 3;

// One seat's record as the game holds it; racks as in RecordTurn.
struct KeptSeat {
    std::string rack = std::string(RackSize, '\0');
    std::int16_t rackCount = 0;
    std::int16_t lastTile = 1;
    std::int32_t score = 0;
    std::int16_t direction = DirUp;
    std::array<char, 2> jokerLetters = {'A', 'A'};
    bool operator==(const KeptSeat&) const = default;
};

// Everything of the game and of its screen that the next frames read.
struct KeptPosition {
    std::string saved;  // when it was written, as a record's date
    std::array<std::int16_t, SeatCount> playerKind = {1, 0, 1, 1};
    std::array<std::int16_t, SeatCount> playerLevel = {0, 0, 0, 0};  // PlayLevel of each seat
    std::array<std::int16_t, SeatCount> hintsUsed = {0, 0, 0, 0};    // hints set up for each seat
    std::int16_t turnCount = 0;
    std::int16_t currentPlayer = 0;
    std::int16_t firstMovePending = 1;
    std::array<std::uint8_t, BoardSquares> board{};  // as Board::square
    std::array<KeptSeat, SeatCount> seats;
    std::string bag;                                              // bottom to top
    std::int32_t playSeconds = 0, lastSecond = 0, nowSecond = 0;  // the play clock
    std::int16_t cursorRow = 0, cursorCol = 0, viewRow = 0, viewCol = 0;
    std::int16_t paused = 0;
    std::int16_t rackMode = RackBrowse, rackCursor = 0, swapFrom = 0, jokerCursor = 0;
    std::int16_t menuPage = 0, mainMenuCursor = 0, modeMenuCursor = 0, optionsCursor = 0;
    bool operator==(const KeptPosition&) const = default;
};

struct KeptGame {
    GameRecord record;  // the language and the player count are its header's
    KeptPosition position;
    // The file the record is filed as in the records folder: a plain name
    // of letters, digits, "-" and "." ending in ".txt", never a path.
    std::string recordName = "game.txt";
    bool operator==(const KeptGame&) const = default;
};

std::string formatKeptGame(const KeptGame& kept);

// Reads a kept game's bytes, refusing what readRecord refuses and a position
// that the game could not be in (a value out of its range, tiles that do not
// add up to the letter set).
ReadProblem readKeptGame(std::string_view bytes, KeptGame& kept);

// The kept game's record as a record file of its own.
std::string recordOfKeptGame(const KeptGame& kept);
