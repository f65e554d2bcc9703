// Each turn of a record applied to the position before it, as the game
// applied it: the tiles onto the board, the points onto the score, the
// laid places refilled from the bag's top; an exchange as written.
#include "game/record_replay.h"

#include <algorithm>

namespace {

std::string sorted(std::string tiles) {
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// Compares two racks with order ignored and duplicates counted: "AAB" matches "BAA" but not "AB".
// A 0 for an empty place counts as a character too, so the number of empty places must agree.
bool sameTiles(const std::string& a, const std::string& b) { return sorted(a) == sorted(b); }

std::int16_t seatOf(const RecordHeader& header, std::int32_t turnCount) {
    // The 16-bit count of the game: after 32767 it reads negative.
    const std::int16_t count = static_cast<std::int16_t>(turnCount);
    // The remainder takes the sign of the count, so a wrapped count needs the step below. With
    // three players, turn count 32768 reads as -32768, leaves -2, and becomes seat 1. A player
    // count of zero would divide by zero.
    int seat = count % header.playerCount;
    if (seat < 0) seat += header.playerCount;
    return static_cast<std::int16_t>(seat);
}

// Returns "" when the move fits, else the words replayTurn puts after the line number. The step is
// changed along the way, so a refusal halfway leaves tiles on its board.
std::string playMove(const RecordTurn& turn, ReplayStep& step) {
    std::string& rack = step.racks[static_cast<std::size_t>(turn.seat)];
    const int tiles = static_cast<int>(turn.laid.size());
    const Step direction = DirectionSteps[turn.direction];
    // Only the last square is tested, as the run is straight; the start has to be on the board
    // already. Five tiles from column 4 with dx 1 end at column 8.
    const int lastRow = turn.row + (tiles - 1) * direction.dy, lastCol = turn.col + (tiles - 1) * direction.dx;
    if (lastRow < 0 || lastRow >= BoardSize || lastCol < 0 || lastCol >= BoardSize) return "runs off the board";
    step.laidSquares.clear();
    for (int k = 0; k < tiles; ++k) {
        const int square = squareIndex(turn.row + k * direction.dy, turn.col + k * direction.dx);
        // The turn's rack is written with the laid tiles first, in the order laid, so place k
        // belongs to laid tile k. applyTurn therefore compares racks without regard to order.
        const char code = turn.rack[static_cast<std::size_t>(k)];
        const char shown = turn.laid[static_cast<std::size_t>(k)];
        // A joker is '0' or '1' on the rack and a small letter where laid; the board gets the
        // capital. Code '0' shown as 'e' stores 'E', while an ordinary tile must show its own
        // code.
        const bool joker = code == '0' || code == '1';
        if (joker ? !(shown >= 'a' && shown <= 'z') : shown != code) return "lays tiles that are not its rack's";
        if (step.board[static_cast<std::size_t>(square)] != 0) return "lays a tile on a taken square";
        step.board[static_cast<std::size_t>(square)] = static_cast<std::uint8_t>(joker ? shown - 'a' + 'A' : shown);
        step.laidSquares.push_back(square);
    }
    std::int32_t& score = step.scores[static_cast<std::size_t>(turn.seat)];
    // Added in 64 bits, so that extreme points from a record cannot overflow before the
    // comparison.
    if (static_cast<std::int64_t>(score) + turn.points != turn.total) return "has a total that does not add up";
    score = turn.total;
    // The laid places are refilled from the bag's top, as far as it goes.
    rack = turn.rack;
    // With three tiles in the bag and five laid, the refill is three: places 0 to 2 get new tiles,
    // and places 3 and 4 become 0.
    const std::size_t refill =
        std::min({step.bag.size(), static_cast<std::size_t>(RackSize), static_cast<std::size_t>(tiles)});
    // The top is the string's end, but the drawn tiles keep their bottom-to-top order: two from
    // "ABCDE" are "DE", with D going to place 0.
    const std::string drawn = step.bag.substr(step.bag.size() - refill);
    if (drawn != turn.drawn) return "draws tiles that are not the bag's";
    step.bag.resize(step.bag.size() - refill);
    for (int k = 0; k < tiles; ++k)
        rack[static_cast<std::size_t>(k)] =
            static_cast<std::size_t>(k) < refill ? drawn[static_cast<std::size_t>(k)] : 0;
    // An exchange does not come here, so the first-move rule stays armed until tiles are laid.
    step.firstMovePending = false;
    return "";
}

std::string applyTurn(const RecordHeader& header, const RecordTurn& turn, ReplayStep& step) {
    if (turn.seat != step.seatToMove) return "is played by a seat whose turn it is not";
    const std::string& rack = step.racks[static_cast<std::size_t>(turn.seat)];
    if (!sameTiles(turn.rack, rack)) return "starts from a rack that is not the seat's";
    if (turn.kind == TurnKind::Exchange) {
        // Rack and bag are pooled, because the record gives the new bag order as it is and only
        // the tiles can be checked. The size test is needed besides: an equal pool alone would let
        // tiles move from the rack to the bag.
        if (!sameTiles(turn.rack + step.bag, turn.newRack + turn.bagAfter) || turn.newRack.size() != RackSize)
            return "exchanges tiles that are not the rack's and the bag's";
        step.racks[static_cast<std::size_t>(turn.seat)] = turn.newRack;
        step.bag = turn.bagAfter;
        step.laidSquares.clear();
    } else if (const std::string wrong = playMove(turn, step); !wrong.empty()) {
        return wrong;
    }
    step.turnCount += 1;
    // The header's first turn is added because the step counts from the start of the record, while
    // the seat follows from the whole game's count.
    step.seatToMove = seatOf(header, header.firstTurn + step.turnCount);
    return "";
}

}  // namespace

ReplayStep replayDeal(const RecordHeader& header) {
    ReplayStep deal;
    for (int s = 0; s < header.playerCount && s < SeatCount; ++s) {
        deal.racks[static_cast<std::size_t>(s)] = header.racks[static_cast<std::size_t>(s)];
        // Short racks are padded with 0 to full length, since playMove writes to places by index.
        deal.racks[static_cast<std::size_t>(s)].resize(RackSize, 0);
    }
    for (int s = header.playerCount; s < SeatCount; ++s)
        deal.racks[static_cast<std::size_t>(s)] = std::string(RackSize, 0);
    deal.bag = header.bag;
    deal.seatToMove = seatOf(header, header.firstTurn);
    return deal;
}

// A refused turn can leave `step` partly changed. A caller that wants to go on from the last good
// position must keep a copy, as replaySteps does.
ReadProblem replayTurn(const RecordHeader& header, const RecordTurn& turn, std::size_t number, ReplayStep& step) {
    if (const std::string wrong = applyTurn(header, turn, step); !wrong.empty())
        return {"does not replay: turn line " + std::to_string(number) + " " + wrong};
    return {};
}

ReadProblem replaySteps(const GameRecord& record, std::vector<ReplayStep>& steps) {
    steps.clear();
    steps.push_back(replayDeal(record.header));
    for (std::size_t k = 0; k < record.turns.size(); ++k) {
        // The turn is tried on a copy, which joins the list only once it has replayed; a refused
        // turn leaves no half-made position behind.
        ReplayStep next = steps.back();
        if (ReadProblem problem = replayTurn(record.header, record.turns[k], k + 1, next); !problem.ok())
            return problem;
        steps.push_back(std::move(next));
    }
    return {};
}
