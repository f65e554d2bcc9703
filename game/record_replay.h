// A record played through again: the position after every turn, worked out
// from the record alone (its deal, its tiles laid, its points), so a record
// replays whatever word list is installed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_record.h"

struct ReplayStep {
    std::array<std::uint8_t, BoardSquares> board{};  // as Board::square
    std::array<std::int32_t, SeatCount> scores{};
    std::array<std::string, SeatCount> racks;  // eight places each, 0 for an empty one
    std::string bag;                           // bottom to top
    std::int32_t turnCount = 0;                // turns taken, counted from the record's first turn
    std::int16_t seatToMove = 0;
    bool firstMovePending = true;
    // The squares the turn that led here laid (none for the deal or an exchange).
    std::vector<int> laidSquares;
};

// Step 0 is the deal, step k the game after its turn k. A record whose turns
// do not follow from its deal (a rack that is not the seat's, a square
// taken, a total that does not add up, draws that are not the bag's) is
// refused, naming the turn; `steps` then holds the turns up to it.
ReadProblem replaySteps(const GameRecord& record, std::vector<ReplayStep>& steps);

// The same one turn at a time, for a record being written: the deal, then
// `turn` (the record's turn line `number`, from 1) applied to `step`, refused
// as replaySteps refuses it.
ReplayStep replayDeal(const RecordHeader& header);
ReadProblem replayTurn(const RecordHeader& header, const RecordTurn& turn, std::size_t number, ReplayStep& step);
