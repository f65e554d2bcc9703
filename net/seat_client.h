// A seat (or a watcher) of a game whose table is on another machine: its
// view of the game, which holds the board, the scores and its own rack but
// no bag, kept up from the table's public lines and checked with the game's
// own rules: every move the table tells is played on the view with
// playMove and must be accepted with the points the table gave. At the end
// the record and the kept game the table sends must agree with all that
// was followed, or they are not kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "net/message.h"
#include "net/seal.h"

struct SeatClient {
    std::string code;
    std::string id;  // the client id, the last word of its subjects
    SealKeys keys;
    bool watcher = false;    // joins to watch
    bool watching = false;   // the table said it is watched
    std::string token;       // the seat token: given at join, or kept from before to come back
    std::int16_t seat = -1;  // -1 until welcomed, and for a watcher
    Game view;               // no bag: bag.count stays 0, bagCount is the table's
    std::int16_t bagCount = 0;
    bool dealt = false;
    bool rackKnown = false;              // the seat's rack has come since its last turn
    bool awaiting = false;               // a turn was sent; the table has not answered yet
    std::vector<std::string> followed;   // the public lines of every turn, in order
    std::string refused;                 // the table's last refusal of this seat's turn
    std::array<bool, SeatCount> away{};  // the table said the seat's machine is silent
    bool caughtUp = false;               // the table's lines so far came since the last opening
    bool reopened = false;               // the opening was said again after a lost link
    // Set when the seat left the game: the table cut it off, or told a move
    // the rules refuse (tableLied), or an end that does not agree.
    std::string problem;
    bool tableLied = false;
    bool over = false;  // the record and the kept game came and agree
    std::string recordText, keptText;
    std::vector<SaidMessage> said;  // what the table relayed of the seats' chat, in order
    GameRecord record;
    KeptGame kept;
};

// The first lines: hello, then join (as a seat or a watcher) or back with
// the token kept from before. Said again until the table answers, as what
// is sent before the table listens is lost.
std::vector<std::string> seatOpening(const SeatClient& client, std::int16_t language, std::uint32_t wordsCrc,
                                     std::uint32_t lettersCrc);
// The table has answered the opening.
bool seatAnswered(const SeatClient& client);
// A line from the table, to everyone or to this client.
void seatHear(SeatClient& client, std::string_view bytes);
// The seat is to move, with its rack.
bool seatMoves(const SeatClient& client);
// The line of a move set up on `arranged` (the view's record of the seat,
// arranged as the player left it) with the cursor on (row, col), or of an
// exchange; the view's record takes the arrangement.
std::string seatPlayLine(SeatClient& client, const Player& arranged, std::int16_t row, std::int16_t col);
std::string seatExchangeLine(SeatClient& client);
