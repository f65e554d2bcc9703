// The table as a service: who is at it, the lines it answers each joiner
// with, the deal once every seat is taken, the record of every turn, and
// the end. It speaks in lines and knows nothing of the server: the caller
// hands it each line heard with the sender's client id (the last word of
// the subject it came on) and sends what it answers.
//
// The subjects of a game with code CODE:
//   lexitura.CODE.from.ID   what client ID sends the table
//   lexitura.CODE.to.ID     what the table sends client ID alone
//   lexitura.CODE.all       what the table tells everyone
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "game/kept_position.h"
#include "net/message.h"
#include "net/net_timers.h"

std::string tableSubject(std::string_view code);                        // lexitura.CODE.from.*
std::string clientSubject(std::string_view code, std::string_view id);  // lexitura.CODE.to.ID
std::string everyoneSubject(std::string_view code);                     // lexitura.CODE.all
std::string senderSubject(std::string_view code, std::string_view id);  // lexitura.CODE.from.ID
// The client id a subject of tableSubject names: 16 to 32 lower-case hex
// digits; "" for any other subject.
std::string senderOf(std::string_view code, std::string_view subject);

// A fresh client id (16 hex digits), seat token (32) or game code.
std::string newClientId();
std::string newSeatToken();
std::string newGameCode();

struct TableClient {
    std::string id;
    bool greeted = false;  // its hello was accepted
    bool cut = false;      // told why in one line; nothing it sends is read again
    std::string publicKey;
    std::int16_t seat = -1;  // -1: none (yet), or a watcher
    bool watching = false;
};

struct TableSeat {
    bool local = false;  // played on the table's machine (the host, the computer)
    std::string token;   // given at join; "" while the seat is free
    std::string clientId;
    std::string publicKey;
    std::int64_t heardMs = 0;  // when its machine last spoke, at the table's clock
    bool away = false;         // told away to everyone
};

// A turn the table played for a seat from afar, for whoever follows the
// game where the table runs (the panel's history, the screen).
struct TakenTurn {
    std::int16_t seat = 0;
    MoveOutcome move;
    ExchangeOutcome exchange;
    bool exchanged = false;
};

struct TableService {
    std::string code;
    std::uint32_t wordsCrc = 0;    // of the table's word list: a joiner's must be the same
    std::uint32_t lettersCrc = 0;  // of its letter set
    Game game;                     // the options (language, players, kinds) before the deal
    std::array<TableSeat, SeatCount> seats;
    std::vector<TableClient> clients;
    bool dealt = false;
    bool over = false;
    int exchangesInARow = 0;               // with the bag empty
    std::vector<std::string> publicLines;  // since the deal, for whoever comes in later
    GameRecord record;
    KeptGame kept;             // the game as it stands, rewritten after every turn
    std::int64_t now = 0;      // seconds since 1970, the caller's clock, for the record's dates
    std::int64_t clockMs = 0;  // milliseconds on the caller's steady clock, for the heartbeat
    NetTimers timers;
    std::vector<TakenTurn> taken;   // played for seats from afar since the caller last looked
    bool chat = false;              // the table relays what the seats say
    std::vector<SaidMessage> said;  // what it relayed, in order
};

struct TableLine {
    std::string to;  // a client id; "" for everyone
    std::string text;
};

// A line from client `id`; `tooLong` when the server handed over a payload
// past the limit instead of its bytes. Returns what to send.
std::vector<TableLine> tableHear(TableService& table, std::string_view id, std::string_view bytes, bool tooLong);
// What a seat says, told to everyone (watchers too) while the table relays
// chat; nothing otherwise, or for a text that is no chat's (net/message.h).
std::vector<TableLine> tableChat(TableService& table, std::int16_t seat, const std::string& text);
// Every seat is taken (or local): the game can be dealt.
bool tableFull(const TableService& table);
// Deals (the premium table is read, the deal traced) and tells everyone.
std::vector<TableLine> tableDeal(TableService& table);
// A turn of a seat played on the table's own machine.
std::vector<TableLine> tableLocalTurn(TableService& table, std::int16_t seat, const Message& turn);

// A turn a seat of the table's own machine committed on the game there
// (the game screen's CROSS, the computer's presses): `before` and `after`
// the game around it, and its outcome (a move or an exchange). Tells
// everyone and keeps the record as for a turn from afar.
std::vector<TableLine> tableLocalCommitted(TableService& table, const Game& before, const Game& after,
                                           std::int16_t seat, const MoveOutcome* move, const ExchangeOutcome* exchange);

// The game ends once the bag is empty and every seat in turn has exchanged:
// nobody can or will move. (behaviour choice 190)
bool tableGameOver(const TableService& table);
