#include "game/committed_turn.h"

#include <algorithm>

#include "game/kept_position.h"

namespace {

std::string rackText(const std::uint8_t* rack) { return std::string(reinterpret_cast<const char*>(rack), RackSize); }

// The turn number the game screen showed while the turn was being set up:
// the 16-bit count before it, plus one.
std::int32_t shownTurnOf(const Game& after) { return static_cast<std::int16_t>(after.turnCount - 1) + 1; }

RecordTurn turnOf(const Game& after, std::int16_t seat) {
    RecordTurn turn;
    turn.shownTurn = shownTurnOf(after);
    turn.seat = seat;
    const int s = std::clamp<int>(seat, 0, SeatCount - 1);
    turn.who = RecordSeat{after.seatKinds[s], static_cast<std::int16_t>(after.seatLevels[s])};
    return turn;
}

}  // namespace

RecordTurn turnOfMove(const Game& after, std::int16_t seat, const MoveOutcome& outcome, std::int32_t scoreBefore) {
    RecordTurn turn = turnOf(after, seat);
    turn.kind = TurnKind::Move;
    const Player& player = after.seats[std::clamp<int>(seat, 0, SeatCount - 1)];
    // The move lays rack positions 0.. in order from its first square; the
    // commit refills those positions and leaves the others as arranged, and
    // the seat's direction as it was.
    const int laid = std::clamp(outcome.laidCount, 0, RackSize);
    if (laid > 0) {
        turn.row = outcome.laid[0].row;
        turn.col = outcome.laid[0].col;
    }
    turn.direction = player.direction;
    turn.rack = rackText(player.rack);
    for (int k = 0; k < laid; ++k) {
        const LaidTile& tile = outcome.laid[k];
        turn.rack[static_cast<std::size_t>(k)] = static_cast<char>(tile.tile);
        // A joker shows its letter in lower case.
        const bool joker = tile.tile == '0' || tile.tile == '1';
        turn.laid += joker ? static_cast<char>(tile.letter - 'A' + 'a') : static_cast<char>(tile.letter);
    }
    for (int w = 0; w < outcome.wordCount && w < MaxWordsFormed; ++w) {
        const FormedWord& formed = outcome.words[w];
        RecordWord word;
        word.asLaid = std::string(formed.letters);
        word.asRead = formed.forwards ? word.asLaid : std::string(word.asLaid.rbegin(), word.asLaid.rend());
        turn.words.push_back(std::move(word));
    }
    turn.points = static_cast<std::int32_t>(static_cast<std::int64_t>(player.score) - scoreBefore);
    turn.total = player.score;
    const int drawn = std::clamp(outcome.drawnCount, 0, RackSize);
    turn.drawn = std::string(reinterpret_cast<const char*>(outcome.drawn), static_cast<std::size_t>(drawn));
    return turn;
}

RecordTurn turnOfExchange(const Game& after, std::int16_t seat, const ExchangeOutcome& outcome) {
    RecordTurn turn = turnOf(after, seat);
    turn.kind = TurnKind::Exchange;
    turn.rack = rackText(outcome.returned);
    turn.newRack = rackText(outcome.drawn);
    turn.bagAfter = bagTiles(after.bag);
    return turn;
}
