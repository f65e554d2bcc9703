// The table's conversation with its joiners, and its record of the game.
#include "net/table_service.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>

#include "core/screens.h"
#include "game/committed_turn.h"
#include "game/new_game.h"
#include "net/seal.h"
#include "net/table.h"
#include "net/table_presence.h"

namespace {

// Turns the lines joiners send into game actions and the lines to send back. tableHear is the way
// in: it finds or creates the client, drops the cut ones, reads the line, insists on a hello,
// notes that the seat was heard, then passes the message to answer. Turns from afar and local ones
// meet in announce, which writes the record, the public line, the kept game and the end. Nothing
// is sent from here: functions return lines addressed to one client id or, with an empty one, to
// everyone. The caller sets the clocks, and deals with tableDeal once tableFull says so.
constexpr std::string_view SubjectRoot = "lexitura.";

// sodium_bin2hex also writes a closing zero byte, hence the one extra character that resize then
// takes off. 8 bytes give 16 digits.
std::string randomHex(std::size_t bytes) {
    if (sodium_init() < 0) std::abort();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    std::string hex(2 * bytes + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    hex.resize(2 * bytes);
    return hex;
}

// An unknown id gets a new entry, and entries stay after a cut so that the cut holds. The
// reference points into the clients vector: adding another client may move it.
TableClient& clientOf(TableService& table, std::string_view id) {
    for (TableClient& client : table.clients)
        if (client.id == id) return client;
    TableClient& client = table.clients.emplace_back();
    client.id = std::string(id);
    return client;
}

TableLine line(std::string to, const Message& message) { return TableLine{std::move(to), writeMessage(message)}; }

// Cut off, with the one line that says why; a seat it held stays its
// token's.
std::vector<TableLine> cut(TableClient& client, ByeReason reason, std::string detail = "") {
    client.cut = true;
    return {line(client.id, ByeMessage{reason, std::move(detail)})};
}

// Fills the word from the right, so small values keep their leading zeros: 0x1a2b gives
// "00001a2b".
std::string crcWord(std::uint32_t crc) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string word(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4) word[static_cast<std::size_t>(i)] = Digits[crc & 15];
    return word;
}

// A seat's rack, sealed to that seat's key.
TableLine sealedRack(const TableService& table, std::int16_t seat) {
    // The key and the address are the seat's own copies, so hearJoin and hearBack must set them
    // before a rack is sent.
    const TableSeat& holder = table.seats[static_cast<std::size_t>(seat)];
    const std::string text = writeMessage(tableRackLine(table.game, seat));
    return line(holder.clientId, SealedMessage{sealFor(holder.publicKey, text)});
}

// Copies the record as it stands, so it must run after the record has its latest turn. The record
// name is what resumeTable later checks against the code.
void keepGame(TableService& table) {
    table.kept.record = table.record;
    table.kept.position = capturePosition(table.game, Screens{}, recordDate(table.now));
    table.kept.recordName = "game-" + table.code + ".txt";
}

// What a newcomer needs to follow the game: every public line so far.
void catchUp(const TableService& table, const std::string& id, std::vector<TableLine>& out) {
    for (const std::string& text : table.publicLines) out.push_back(TableLine{id, text});
}

void announce(TableService& table, std::int16_t seat, const TableTurn& turn, std::int32_t scoreBefore,
              std::vector<TableLine>& out);

// Plays one turn on the table's game. A refused turn leaves no trace in the record or the public
// lines; an accepted one goes to `taken` and then through announce.
std::vector<TableLine> takeTurn(TableService& table, std::int16_t seat, const Message& message,
                                const std::string& from) {
    std::vector<TableLine> out;
    if (!table.dealt || table.over) {
        out.push_back(line(from, RefusedMessage{RefusalReason::StaleTurn, ""}));
        return out;
    }
    // Read before the turn is played, because playing changes the score and the record's line
    // needs the old one. The seat has not been checked yet at this point, hence the range test.
    const std::int32_t scoreBefore = seat >= 0 && seat < SeatCount ? table.game.seats[seat].score : 0;
    TableTurn turn;
    if (const auto* play = std::get_if<PlayMessage>(&message)) {
        TraceSink trace = TraceSink::nothing();
        turn = tablePlay(table.game, seat, *play, trace);
    } else {
        turn = tableExchange(table.game, seat, std::get<ExchangeMessage>(message));
    }
    if (turn.refused) {
        // A local turn has no sender id, and a line addressed to "" would go to everyone.
        if (!from.empty()) out.push_back(line(from, *turn.refused));
        return out;
    }
    table.taken.push_back(
        TakenTurn{seat, turn.move, turn.exchange, std::holds_alternative<ExchangedMessage>(*turn.outcome)});
    announce(table, seat, turn, scoreBefore, out);
    return out;
}

// What a turn played came to: its record line, the public line, the
// mover's sealed rack, the kept game, and the end when it is over.
void announce(TableService& table, std::int16_t seat, const TableTurn& turn, std::int32_t scoreBefore,
              std::vector<TableLine>& out) {
    // The record's line of the turn the game committed, as at the keyboard.
    RecordTurn recorded = std::holds_alternative<MovedMessage>(*turn.outcome)
                              ? turnOfMove(table.game, seat, turn.move, scoreBefore)
                              : turnOfExchange(table.game, seat, turn.exchange);
    // This needs table.game to be the game after the turn already; both callers see to that.
    table.record.turns.push_back(std::move(recorded));
    const std::string outcome = writeMessage(*turn.outcome);
    // The very text sent to everyone is stored, so a latecomer reads the same lines as those who
    // were there.
    table.publicLines.push_back(outcome);
    out.push_back(TableLine{"", outcome});
    if (!table.seats[static_cast<std::size_t>(seat)].local) out.push_back(sealedRack(table, seat));

    const bool exchanged = std::holds_alternative<ExchangedMessage>(*turn.outcome);
    // The bag is looked at after the turn. With two players and an empty bag, exchange, move,
    // exchange, exchange counts 1, 0, 1, 2, and the 2 ends the game. An exchange that leaves tiles
    // in the bag sets the count back to 0 as well.
    table.exchangesInARow = exchanged && table.game.bag.count == 0 ? table.exchangesInARow + 1 : 0;
    // Comes after the record has its new turn, and before the end is told, since the kept game is
    // sent with it.
    keepGame(table);
    if (tableGameOver(table)) {
        // Nothing is private any more: everyone gets the record and the
        // kept game, and checks them against what they followed.
        table.over = true;
        out.push_back(line("", RecordMessage{formatRecord(table.record)}));
        out.push_back(line("", KeptMessage{formatKeptGame(table.kept)}));
    }
}

// Checks run in this order and the first mismatch cuts the client off. For words and letters the
// table's own checksum goes along as the detail.
std::vector<TableLine> hearHello(TableService& table, TableClient& client, const HelloMessage& hello) {
    if (hello.code != table.code) return cut(client, ByeReason::WrongCode);
    if (hello.language != table.game.language) return cut(client, ByeReason::WrongLanguage);
    if (hello.wordsCrc != table.wordsCrc) return cut(client, ByeReason::WrongWords, crcWord(table.wordsCrc));
    if (hello.lettersCrc != table.lettersCrc) return cut(client, ByeReason::WrongLetters, crcWord(table.lettersCrc));
    // An accepted hello gets no line back; the answer comes with the join. The key may be empty
    // here, which is enough to watch but not to take a seat.
    client.greeted = true;
    client.publicKey = hello.publicKey;
    return {};
}

std::vector<TableLine> hearJoin(TableService& table, TableClient& client, const JoinMessage& join) {
    std::vector<TableLine> out;
    if (join.role == JoinRole::Watch) {
        // Said again: the lines so far were sent once already.
        if (client.watching) return {line(client.id, WatchingMessage{})};
        client.watching = true;
        out.push_back(line(client.id, WatchingMessage{}));
        // Before the deal there are no public lines yet, so an early watcher gets just the
        // watching line and any away seats.
        catchUp(table, client.id, out);
        tableAwayLines(table, client.id, out);
        return out;
    }
    // A rack is only ever sent sealed: a seat needs a key. (behaviour choice 193)
    if (client.publicKey.empty()) return cut(client, ByeReason::NoKey);
    // A repeated join gets the same seat and token again instead of taking a second seat.
    if (client.seat >= 0) {
        const TableSeat& seat = table.seats[static_cast<std::size_t>(client.seat)];
        return {line(client.id, WelcomeMessage{client.seat, seat.token})};
    }
    for (std::int16_t s = 0; s < table.game.playerCount; ++s) {
        TableSeat& seat = table.seats[static_cast<std::size_t>(s)];
        // A token marks a seat as taken even while its machine is silent. With seat 0 local and
        // seat 1 taken, the next joiner gets seat 2.
        if (seat.local || !seat.token.empty()) continue;
        seat.token = newSeatToken();
        seat.clientId = client.id;
        seat.publicKey = client.publicKey;
        client.seat = s;
        out.push_back(line(client.id, WelcomeMessage{s, seat.token}));
        return out;
    }
    // Reached when no seat is free; the client is cut off, not turned into a watcher.
    return cut(client, ByeReason::GameFull);
}

// Gives a seat to whoever shows its token, under a new client id if need be. Free seats are passed
// over, so an empty token matches none of them.
std::vector<TableLine> hearBack(TableService& table, TableClient& client, const BackMessage& back) {
    if (client.publicKey.empty()) return cut(client, ByeReason::NoKey);
    for (std::int16_t s = 0; s < table.game.playerCount; ++s) {
        TableSeat& seat = table.seats[static_cast<std::size_t>(s)];
        if (seat.local || seat.token.empty() || seat.token != back.token) continue;
        // The seat is this client's now; the one that held it hears no more.
        for (TableClient& other : table.clients)
            if (other.id != client.id && other.seat == s) other.seat = -1;
        // The seat's id and key must change before sealedRack below, which would otherwise seal
        // the rack to the former holder's key and address it there.
        seat.clientId = client.id;
        seat.publicKey = client.publicKey;
        client.seat = s;
        std::vector<TableLine> out{line(client.id, WelcomeMessage{s, seat.token})};
        catchUp(table, client.id, out);
        // Comes before the away lines, so that the seat just back is not listed as away to its own
        // player.
        tableHeardSeat(table, s, out);
        tableAwayLines(table, client.id, out);
        if (table.dealt) out.push_back(sealedRack(table, s));
        return out;
    }
    return cut(client, ByeReason::UnknownToken);
}

}  // namespace

std::string tableSubject(std::string_view code) { return std::string(SubjectRoot) + std::string(code) + ".from.*"; }
std::string clientSubject(std::string_view code, std::string_view id) {
    return std::string(SubjectRoot) + std::string(code) + ".to." + std::string(id);
}
std::string everyoneSubject(std::string_view code) { return std::string(SubjectRoot) + std::string(code) + ".all"; }
std::string senderSubject(std::string_view code, std::string_view id) {
    return std::string(SubjectRoot) + std::string(code) + ".from." + std::string(id);
}

// The inverse of senderSubject. Anything but hex digits after the prefix is refused, so an id
// never contains a dot or a wildcard.
std::string senderOf(std::string_view code, std::string_view subject) {
    const std::string prefix = std::string(SubjectRoot) + std::string(code) + ".from.";
    if (subject.substr(0, prefix.size()) != prefix) return "";
    const std::string_view id = subject.substr(prefix.size());
    if (id.size() < 16 || id.size() > 32) return "";
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return "";
    return std::string(id);
}

std::string newClientId() { return randomHex(8); }
std::string newSeatToken() { return randomHex(SeatTokenLength / 2); }

// randombytes_uniform picks each letter of the alphabet with equal chance, which a plain remainder
// would not do for every alphabet size.
std::string newGameCode() {
    if (sodium_init() < 0) std::abort();
    std::string code;
    for (int i = 0; i < GameCodeLength; ++i)
        code += GameCodeAlphabet[randombytes_uniform(static_cast<std::uint32_t>(GameCodeAlphabet.size()))];
    return code;
}

namespace {

// A greeted client's line, read.
std::vector<TableLine> answer(TableService& table, TableClient& client, const Message& message) {
    if (std::holds_alternative<PingMessage>(message)) return {line(client.id, PongMessage{})};
    if (const auto* join = std::get_if<JoinMessage>(&message)) return hearJoin(table, client, *join);
    if (const auto* back = std::get_if<BackMessage>(&message)) return hearBack(table, client, *back);
    // Chat from a client without a seat is dropped without a word; it is no reason to cut the
    // client off.
    if (const auto* chat = std::get_if<ChatMessage>(&message))
        return client.seat < 0 ? std::vector<TableLine>{} : tableChat(table, client.seat, chat->text);
    if (std::holds_alternative<PlayMessage>(message) || std::holds_alternative<ExchangeMessage>(message)) {
        // A watcher, or a client whose seat went to its token's new holder.
        if (client.seat < 0) return {line(client.id, RefusedMessage{RefusalReason::NotYourTurn, ""})};
        return takeTurn(table, client.seat, message, client.id);
    }
    // The table's own lines, sent to it: no joiner speaks them.
    return cut(client, ByeReason::NoMessage);
}

}  // namespace

// The order of the checks matters: a cut client gets no answer at all, and `tooLong` is tested
// before the bytes are read, as they are then not the line that was sent.
std::vector<TableLine> tableHear(TableService& table, std::string_view id, std::string_view bytes, bool tooLong) {
    TableClient& client = clientOf(table, id);
    if (client.cut) return {};
    if (tooLong) return cut(client, ByeReason::TooLong);
    const ReadMessage read = readMessage(bytes);
    if (read.problem == MessageProblem::TooLong) return cut(client, ByeReason::TooLong);
    if (read.problem == MessageProblem::NewerVersion) return cut(client, ByeReason::NewerVersion);
    if (read.problem != MessageProblem::None) return cut(client, ByeReason::NoMessage);
    const Message& message = read.message;
    // A hello again (a joiner says it until it hears back, as a line sent
    // before the table listened is lost) is checked again. (behaviour choice 192)
    if (const auto* hello = std::get_if<HelloMessage>(&message)) return hearHello(table, client, *hello);
    if (!client.greeted) {
        // A seat still there after this table started again: it is told
        // to say its opening again. (behaviour choice 236)
        if (std::holds_alternative<PingMessage>(message)) return {line(client.id, AgainMessage{})};
        return cut(client, ByeReason::NoMessage);
    }
    // Any line of a seat's machine says it is there.
    std::vector<TableLine> out;
    // Noted before the message is answered, so everyone reads "here" ahead of the move that the
    // same line may bring. A client coming back has no seat yet at this point; hearBack notes it
    // instead.
    if (client.seat >= 0 && table.seats[static_cast<std::size_t>(client.seat)].clientId == client.id)
        tableHeardSeat(table, client.seat, out);
    std::vector<TableLine> answered = answer(table, client, message);
    out.insert(out.end(), answered.begin(), answered.end());
    return out;
}

std::vector<TableLine> tableChat(TableService& table, std::int16_t seat, const std::string& text) {
    // The text must already be in the form chatText gives. It is dropped if it differs, not
    // corrected.
    if (!table.chat || seat < 0 || seat >= table.game.playerCount || chatText(text) != text || text.empty()) return {};
    const SaidMessage said{seat, text};
    // The oldest goes before the new one is added, so the list stays at 64 or fewer.
    if (table.said.size() >= 64) table.said.erase(table.said.begin());  // the latest are enough to show
    table.said.push_back(said);
    return {TableLine{"", writeMessage(said)}};
}

bool tableFull(const TableService& table) {
    // Looks at the seats in play only; those past playerCount do not hold up the deal.
    for (std::int16_t s = 0; s < table.game.playerCount; ++s) {
        const TableSeat& seat = table.seats[static_cast<std::size_t>(s)];
        if (!seat.local && seat.token.empty()) return false;
    }
    return true;
}

// Starts the game and its record afresh. It does not test tableFull itself, and the racks go to
// the id and key each seat got at its join, so the seats must be taken first.
std::vector<TableLine> tableDeal(TableService& table) {
    startNewGame(table.game);
    table.dealt = true;
    table.over = false;
    table.exchangesInARow = 0;
    table.record = GameRecord{};
    // The header is made from the dealt game, so it follows startNewGame, and keepGame follows it
    // in turn.
    table.record.header = dealtHeader(table.game, recordDate(table.now), table.wordsCrc);
    keepGame(table);
    table.publicLines = {writeMessage(tableGameLine(table.game))};
    for (TableSeat& seat : table.seats) {
        // The wait for other players before the deal must not count as silence.
        seat.heardMs = table.clockMs;
        seat.away = false;
    }
    std::vector<TableLine> out{TableLine{"", table.publicLines.front()}};
    for (std::int16_t s = 0; s < table.game.playerCount; ++s)
        if (!table.seats[static_cast<std::size_t>(s)].local) out.push_back(sealedRack(table, s));
    return out;
}

// Goes through the same checks and the same announce as a turn from afar, with no sender to
// answer.
std::vector<TableLine> tableLocalTurn(TableService& table, std::int16_t seat, const Message& turn) {
    return takeTurn(table, seat, turn, "");
}

// behaviour choice 190
std::vector<TableLine> tableLocalCommitted(TableService& table, const Game& before, const Game& after,
                                           std::int16_t seat, const MoveOutcome* move,
                                           const ExchangeOutcome* exchange) {
    // The turn is already played on the caller's game, so it is taken over instead of played
    // again. `exchange` must be set whenever `move` is null.
    std::vector<TableLine> out;
    if (!table.dealt || table.over) return out;
    TableTurn turn;
    if (move != nullptr) {
        turn.move = *move;
        const Player& mover = before.seats[seat];
        // The move is rebuilt from the seat as it was before the turn, with the first tile laid
        // standing in for the cursor, or (0, 0) when none was laid.
        const MoveAt setUp = moveSetUpBy(mover, move->laidCount > 0 ? move->laid[0].row : 0,
                                         move->laidCount > 0 ? move->laid[0].col : 0);
        turn.outcome = tableMovedLine(after, seat, before.turnCount, setUp, *move);
    } else {
        turn.exchange = *exchange;
        turn.outcome = ExchangedMessage{before.turnCount, seat, after.bag.count};
    }
    // Must come before announce, which takes the record's line, the bag count and the kept
    // position from table.game.
    table.game = after;
    announce(table, seat, turn, before.seats[seat].score, out);
    return out;
}

bool tableGameOver(const TableService& table) {
    // `dealt` is needed because a table not yet dealt may have an empty bag too. With three
    // players, two exchanges in a row play on and the third ends the game.
    return table.dealt && table.game.bag.count == 0 && table.exchangesInARow >= table.game.playerCount;
}
