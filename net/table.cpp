// The table's checks of a received turn and the lines it answers with.
#include "net/table.h"

#include <algorithm>

namespace {

// Out of turn first: a copy of a turn already played names an old turn,
// and is stale rather than someone else's.
std::optional<RefusedMessage> turnRefusal(const Game& game, std::int16_t seat, std::int16_t turn) {
    if (turn != game.turnCount) return RefusedMessage{RefusalReason::StaleTurn, ""};
    // The range check also guards tablePlay(), which indexes game.seats with this seat as soon as
    // no refusal comes back.
    if (seat < 0 || seat >= game.playerCount || seat != seatToMove(game))
        return RefusedMessage{RefusalReason::NotYourTurn, ""};
    return std::nullopt;
}

std::string laidText(const MoveOutcome& outcome) {
    std::string laid;
    for (int i = 0; i < outcome.laidCount; ++i) {
        const LaidTile& tile = outcome.laid[i];
        const bool joker = tile.tile == '0' || tile.tile == '1';
        // A joker goes out in lower case, 'E' as 'e', which is how a seat's view tells it from a
        // real tile.
        laid += static_cast<char>(joker ? tile.letter - 'A' + 'a' : tile.letter);
    }
    return laid;
}

}  // namespace

// Compares the two racks sorted, so any arrangement passes but each tile must be there as often as
// it is held: "AAB" against "ABB" fails. The whole rack counts, not just the tiles laid.
bool placesSeatTiles(const Player& seat, const std::array<std::uint8_t, RackSize>& places) {
    std::array<std::uint8_t, RackSize> held{}, sent = places;
    std::copy(seat.rack, seat.rack + RackSize, held.begin());
    std::sort(held.begin(), held.end());
    std::sort(sent.begin(), sent.end());
    return held == sent;
}

// behaviour choice 191
TableTurn tablePlay(Game& game, std::int16_t seat, const PlayMessage& play, TraceSink& trace) {
    TableTurn turn;
    // The assignment is meant: the optional is stored, then tested for holding a refusal.
    if ((turn.refused = turnRefusal(game, seat, play.turn))) return turn;
    if (!placesSeatTiles(game.seats[seat], play.rack)) {
        turn.refused = RefusedMessage{RefusalReason::NotYourTiles, ""};
        return turn;
    }
    // The seat's record as the seat arranged it, on a copy: a refused move
    // leaves the game exactly as it was.
    Player arranged = game.seats[seat];
    std::copy(play.rack.begin(), play.rack.end(), arranged.rack);
    arranged.lastTile = play.lastTile;
    arranged.direction = play.direction;
    arranged.jokerLetters[0] = play.jokerLetters[0];
    arranged.jokerLetters[1] = play.jokerLetters[1];

    Game tried = game;
    tried.currentSeat = seat;
    tried.seats[seat] = arranged;
    turn.move = playMove(tried, loadedRules(), moveSetUpBy(arranged, play.row, play.col), trace);
    if (!turn.move.accepted) {
        const RefusalReason reason = refusalReasonOf(turn.move.refusal);
        // Only these two reasons carry the refused word; with the others the detail stays empty.
        const bool named = reason == RefusalReason::NoWord || reason == RefusalReason::NotAWord;
        turn.refused = RefusedMessage{reason, named ? turn.move.refusedWord.letters : ""};
        return turn;
    }
    // The one place where a played move reaches the real game, after every check has passed.
    game = tried;
    game.currentSeat = seatToMove(game);
    // The line is made from `arranged` and play.turn, which still tell the move as it was sent;
    // the game's own seat and turn count are by now those after the move.
    turn.outcome = tableMovedLine(game, seat, play.turn, moveSetUpBy(arranged, play.row, play.col), turn.move);
    turn.rack = tableRackLine(game, seat);
    return turn;
}

// Works on the game itself, with no copy to fall back on, so the turn must be checked before
// anything is changed. The public line tells the turn, the seat and the bag count but no tiles;
// the new rack goes in turn.rack.
TableTurn tableExchange(Game& game, std::int16_t seat, const ExchangeMessage& exchange) {
    TableTurn turn;
    if ((turn.refused = turnRefusal(game, seat, exchange.turn))) return turn;
    game.currentSeat = seat;
    turn.exchange = exchangeRack(game);
    game.currentSeat = seatToMove(game);
    turn.outcome = ExchangedMessage{exchange.turn, seat, game.bag.count};
    turn.rack = tableRackLine(game, seat);
    return turn;
}

// `after` must be the game with the move already played, since the score and the bag count are
// read from it. A seat plays the same move on its view and leaves the game if the points or the
// score differ.
MovedMessage tableMovedLine(const Game& after, std::int16_t seat, std::int16_t turn, const MoveAt& setUp,
                            const MoveOutcome& outcome) {
    MovedMessage moved;
    moved.turn = turn;
    moved.seat = seat;
    moved.row = setUp.row;
    moved.col = setUp.col;
    moved.direction = setUp.direction;
    moved.laid = laidText(outcome);
    moved.points = outcome.total;
    moved.score = after.seats[seat].score;
    moved.bagCount = after.bag.count;
    return moved;
}

// The counterpart of tablePlay(), which puts these same fields back on the table's record of the
// seat. The rack keeps the order the player gave it, as lastTile is an index into it: three tiles
// laid make it 2.
PlayMessage playLineOf(const Player& arranged, std::int16_t turn, std::int16_t row, std::int16_t col) {
    PlayMessage play;
    play.turn = turn;
    play.row = row;
    play.col = col;
    play.direction = arranged.direction;
    std::copy(arranged.rack, arranged.rack + RackSize, play.rack.begin());
    play.lastTile = arranged.lastTile;
    play.jokerLetters = {arranged.jokerLetters[0], arranged.jokerLetters[1]};
    return play;
}

GameMessage tableGameLine(const Game& game) {
    // A view started from this line takes the turn count as the turn it expects next: with 6 here,
    // a new move must name turn 6.
    return GameMessage{game.playerCount, game.language, game.turnCount, game.bag.count};
}

// The rack is in plain text here. seatHear() takes a rack only from inside a sealed line, and only
// if it names the seat's own number.
RackMessage tableRackLine(const Game& game, std::int16_t seat) {
    RackMessage line;
    line.seat = seat;
    std::copy(game.seats[seat].rack, game.seats[seat].rack + RackSize, line.rack.begin());
    return line;
}
