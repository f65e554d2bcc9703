// A seat's view of a game whose table is elsewhere, and its checks of what
// the table tells.
#include "net/seat_client.h"

#include <algorithm>
#include <cstring>

#include "game/move.h"
#include "game/record_replay.h"
#include "lang/premium_grid.h"
#include "net/presence.h"
#include "net/table.h"

namespace {

constexpr std::size_t SaidKept = 64;

void leave(SeatClient& client, std::string why, bool lied) {
    if (client.problem.empty()) client.problem = std::move(why);
    client.tableLied = client.tableLied || lied;
}

// The move a public line tells, as the view can lay it: the letters, and a
// joker for each lower-case one ("0" for the first, "1" for the second).
MoveAt moveOfLine(const MovedMessage& moved) {
    MoveAt move;
    move.row = moved.row;
    move.col = moved.col;
    move.direction = moved.direction;
    move.lastTile = static_cast<std::int16_t>(moved.laid.size() - 1);
    int jokers = 0;
    for (std::size_t k = 0; k < moved.laid.size() && k < RackSize; ++k) {
        const char c = moved.laid[k];
        if (c >= 'a' && c <= 'z') {
            const int joker = std::min(jokers++, 1);
            move.tiles[k] = static_cast<std::uint8_t>('0' + joker);
            move.jokerLetters[joker] = static_cast<std::uint8_t>(c - 'a' + 'A');
        } else {
            move.tiles[k] = static_cast<std::uint8_t>(c);
        }
    }
    return move;
}

// Played on a copy: a view keeps the game as last agreed when the table
// tells what the rules refuse. (behaviour choice 191)
void followMove(SeatClient& client, const MovedMessage& moved, const std::string& text) {
    Game view = client.view;
    if (moved.turn != view.turnCount || moved.seat != seatToMove(view))
        return leave(client, "the table told a move out of turn", true);
    MoveAt move = moveOfLine(moved);
    Player& mover = view.seats[moved.seat];
    // The view knows no other seat's rack: the laid tiles stand in for it.
    // The move this seat just sent must be of its own rack, a joker as the
    // joker it is; one of its moves told again when it comes back is laid
    // as another seat's, and its rack comes after.
    if (moved.seat == client.seat && client.awaiting) {
        for (int k = 0; k <= move.lastTile; ++k) {
            const std::uint8_t held = mover.rack[k];
            const bool joker = held == '0' || held == '1';
            if (joker != (move.tiles[k] == '0' || move.tiles[k] == '1') || (!joker && held != move.tiles[k]))
                return leave(client, "the table told a move of tiles this seat did not lay: " + text, true);
            if (joker) {
                move.jokerLetters[held - '0'] =
                    static_cast<std::uint8_t>(moved.laid[static_cast<std::size_t>(k)] - 'a' + 'A');
                move.tiles[k] = held;
            }
        }
        std::copy(mover.rack + move.lastTile + 1, mover.rack + RackSize, move.tiles + move.lastTile + 1);
    }
    std::copy(move.tiles, move.tiles + RackSize, mover.rack);
    view.currentSeat = moved.seat;
    TraceSink nothing = TraceSink::nothing();
    const MoveOutcome outcome = playMove(view, loadedRules(), move, nothing);
    if (!outcome.accepted) return leave(client, "the table told a move the rules refuse", true);
    if (outcome.total != moved.points || mover.score != moved.score)
        return leave(client, "the table told a move with points the rules do not give", true);
    view.currentSeat = seatToMove(view);
    client.view = view;
    client.bagCount = moved.bagCount;
    if (moved.seat == client.seat) client.rackKnown = client.awaiting = false;
    client.followed.push_back(text);
}

void followExchange(SeatClient& client, const ExchangedMessage& exchanged, const std::string& text) {
    Game& view = client.view;
    if (exchanged.turn != view.turnCount || exchanged.seat != seatToMove(view))
        return leave(client, "the table told an exchange out of turn", true);
    view.turnCount = static_cast<std::int16_t>(view.turnCount + 1);
    view.currentSeat = seatToMove(view);
    client.bagCount = exchanged.bagCount;
    if (exchanged.seat == client.seat) client.rackKnown = client.awaiting = false;
    client.followed.push_back(text);
}

void startView(SeatClient& client, const GameMessage& game) {
    Game view;
    view.playerCount = game.playerCount;
    view.language = game.language;
    view.turnCount = game.turn;
    for (int s = 0; s < SeatCount; ++s) view.seatKinds[s] = SeatPerson;
    loadPremiumGrid(view.premiums);
    view.bag.count = 0;
    view.currentSeat = seatToMove(view);
    client.view = view;
    client.bagCount = game.bagCount;
    client.dealt = true;
    client.followed.clear();
}

// The end as the table tells it must be the game as followed: the record's
// turns the lines followed, its last position the view, and the kept game
// that position with every rack and the bag.
void checkEnd(SeatClient& client) {
    if (!readRecord(client.recordText, client.record).ok())
        return leave(client, "the table's record does not read", true);
    if (const ReadProblem read = readKeptGame(client.keptText, client.kept); !read.ok())
        return leave(client, "the table's kept game does not read", true);
    std::vector<ReplayStep> steps;
    if (!replaySteps(client.record, steps).ok() || steps.empty())
        return leave(client, "the table's record does not follow from its deal", true);
    if (client.record.turns.size() != client.followed.size() || !(client.kept.record == client.record))
        return leave(client, "the table's record is not the game followed", true);
    for (std::size_t t = 0; t < client.followed.size(); ++t) {
        const RecordTurn& turn = client.record.turns[t];
        const ReadMessage line = readMessage(client.followed[t]);
        if (const auto* moved = std::get_if<MovedMessage>(&line.message)) {
            if (turn.kind != TurnKind::Move || turn.seat != moved->seat || turn.row != moved->row ||
                turn.col != moved->col || turn.direction != moved->direction || turn.laid != moved->laid ||
                turn.points != moved->points)
                return leave(client, "the table's record is not the game followed", true);
        } else if (turn.kind != TurnKind::Exchange) {
            return leave(client, "the table's record is not the game followed", true);
        }
    }
    const ReplayStep& last = steps.back();
    bool same = std::equal(last.board.begin(), last.board.end(), client.view.board.square);
    for (int s = 0; s < client.view.playerCount; ++s) same = same && last.scores[s] == client.view.seats[s].score;
    if (client.seat >= 0) {
        std::string held(reinterpret_cast<const char*>(client.view.seats[client.seat].rack), RackSize);
        same = same && last.racks[client.seat] == held;
    }
    const KeptPosition& position = client.kept.position;
    same = same && std::equal(last.board.begin(), last.board.end(), position.board.begin()) && position.bag == last.bag;
    for (int s = 0; s < client.view.playerCount; ++s)
        same = same && position.seats[s].score == last.scores[s] && position.seats[s].rack == last.racks[s];
    if (!same) return leave(client, "the table's end is not the game followed", true);
    client.over = true;
}

}  // namespace

std::vector<std::string> seatOpening(const SeatClient& client, std::int16_t language, std::uint32_t wordsCrc,
                                     std::uint32_t lettersCrc) {
    HelloMessage hello;
    hello.code = client.code;
    hello.language = language;
    hello.wordsCrc = wordsCrc;
    hello.lettersCrc = lettersCrc;
    if (!client.watcher) hello.publicKey = publicKeyText(client.keys);
    std::vector<std::string> lines{writeMessage(hello)};
    if (client.watcher)
        lines.push_back(writeMessage(JoinMessage{JoinRole::Watch}));
    else if (!client.token.empty())
        lines.push_back(writeMessage(BackMessage{client.token}));
    else
        lines.push_back(writeMessage(JoinMessage{JoinRole::Seat}));
    return lines;
}

void seatHear(SeatClient& client, std::string_view bytes) {
    if (!client.problem.empty()) return;
    const ReadMessage read = readMessage(bytes);
    if (read.problem != MessageProblem::None) return leave(client, "the table sent a line that is no message", true);
    const std::string text(bytes);
    const Message& message = read.message;
    // Coming back, the game's lines before the table answered the opening
    // again are not followed: its answer brings every one of them. (The
    // first opening's lines are: the answer to a watcher's opening may come
    // after the game's first lines, and a second opening brings no more.)
    // (behaviour choice 235)
    const bool ofTheGame =
        std::holds_alternative<GameMessage>(message) || std::holds_alternative<MovedMessage>(message) ||
        std::holds_alternative<ExchangedMessage>(message) || std::holds_alternative<SealedMessage>(message) ||
        std::holds_alternative<AwayMessage>(message) || std::holds_alternative<HereMessage>(message);
    if (ofTheGame && client.reopened && !seatAnswered(client)) return;
    // An opening said twice is answered twice: the second copy of the lines
    // so far is passed over, line for line. (behaviour choice 235)
    if (client.dealt && client.caughtUp && std::holds_alternative<GameMessage>(message)) return;
    const auto* movedLine = std::get_if<MovedMessage>(&message);
    const auto* exchangedLine = std::get_if<ExchangedMessage>(&message);
    if (client.dealt && (movedLine != nullptr || exchangedLine != nullptr)) {
        const std::int16_t turn = movedLine != nullptr ? movedLine->turn : exchangedLine->turn;
        const long first = static_cast<long>(client.view.turnCount) - static_cast<long>(client.followed.size());
        const long index = static_cast<long>(turn) - first;
        if (turn < client.view.turnCount && index >= 0 && client.followed[static_cast<std::size_t>(index)] == text)
            return;
    }
    // A rack told before the answer to the turn sent is an old copy.
    if (std::holds_alternative<SealedMessage>(message) && client.awaiting) return;
    if (std::holds_alternative<WatchingMessage>(message)) {
        client.watching = true;
    } else if (const auto* welcome = std::get_if<WelcomeMessage>(&message)) {
        client.seat = welcome->seat;
        client.token = welcome->token;
    } else if (const auto* game = std::get_if<GameMessage>(&message)) {
        startView(client, *game);
        client.caughtUp = true;
    } else if (const auto* moved = std::get_if<MovedMessage>(&message)) {
        if (client.dealt) followMove(client, *moved, text);
    } else if (const auto* exchanged = std::get_if<ExchangedMessage>(&message)) {
        if (client.dealt) followExchange(client, *exchanged, text);
    } else if (const auto* sealed = std::get_if<SealedMessage>(&message)) {
        const auto opened = openSealed(client.keys, sealed->box);
        if (!opened) return leave(client, "the table sent a sealed line this seat cannot open", true);
        const ReadMessage inner = readMessage(*opened);
        const auto* rack = std::get_if<RackMessage>(&inner.message);
        if (inner.problem != MessageProblem::None || rack == nullptr || rack->seat != client.seat || !client.dealt)
            return leave(client, "the table sealed a line that is not this seat's rack", true);
        Player& player = client.view.seats[client.seat];
        std::copy(rack->rack.begin(), rack->rack.end(), player.rack);
        player.rackCount = RackSize;
        client.rackKnown = true;
    } else if (const auto* said = std::get_if<SaidMessage>(&message)) {
        // The latest lines of chat are enough for a panel to show.
        if (client.said.size() >= SaidKept) client.said.erase(client.said.begin());
        client.said.push_back(*said);
    } else if (std::holds_alternative<RefusedMessage>(message)) {
        client.refused = text;
        client.awaiting = false;
    } else if (const auto* bye = std::get_if<ByeMessage>(&message)) {
        leave(client,
              std::string("the table cut this machine off: ") + byeReasonWord(bye->reason) +
                  (bye->detail.empty() ? "" : " " + bye->detail),
              false);
    } else if (const auto* away = std::get_if<AwayMessage>(&message)) {
        client.away[static_cast<std::size_t>(away->seat)] = true;
    } else if (const auto* here = std::get_if<HereMessage>(&message)) {
        client.away[static_cast<std::size_t>(here->seat)] = false;
    } else if (std::holds_alternative<AgainMessage>(message)) {
        seatReopen(client);
    } else if (const auto* record = std::get_if<RecordMessage>(&message)) {
        client.recordText = record->text;
    } else if (const auto* kept = std::get_if<KeptMessage>(&message)) {
        client.keptText = kept->text;
        if (client.recordText.empty()) return leave(client, "the table sent its kept game without its record", true);
        checkEnd(client);
    }
}

bool seatAnswered(const SeatClient& client) { return client.seat >= 0 || client.watching || !client.problem.empty(); }

bool seatMoves(const SeatClient& client) {
    return client.dealt && !client.over && client.problem.empty() && client.seat >= 0 && client.rackKnown &&
           !client.awaiting && seatToMove(client.view) == client.seat;
}

std::string seatPlayLine(SeatClient& client, const Player& arranged, std::int16_t row, std::int16_t col) {
    Player& record = client.view.seats[client.seat];
    record.lastTile = arranged.lastTile;
    record.direction = arranged.direction;
    record.jokerLetters[0] = arranged.jokerLetters[0];
    record.jokerLetters[1] = arranged.jokerLetters[1];
    std::copy(arranged.rack, arranged.rack + RackSize, record.rack);
    client.awaiting = true;
    return writeMessage(playLineOf(record, client.view.turnCount, row, col));
}

std::string seatExchangeLine(SeatClient& client) {
    client.awaiting = true;
    return writeMessage(ExchangeMessage{client.view.turnCount});
}
