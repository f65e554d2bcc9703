// The test's two sides of a game played through a messaging server, one
// process each, with the computer choosing every move:
//   net_play table HOST PORT ws|tcp CODE STATE LANGUAGE
//       holds the table and plays seat 0 itself; seat 1 comes from afar.
//       It keeps the table in STATE after every turn, and one started on a
//       STATE that holds a table goes on with that game
//   net_play seat HOST PORT ws|tcp CODE STATE LANGUAGE
//       joins the game as the next free seat
// At the end each writes STATE/kept-game.txt and STATE/records/NAME. Exit
// status 0 at the end, 3 out of time, 4 cut off or the link lost, 5 when
// the table told a move the rules refuse (or an end that does not agree).
// NET_PLAY_DEBUG=1 in the environment prints what the seat hears.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/language_data.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "lang/language.h"
#include "net/nats_link.h"
#include "net/seat_client.h"
#include "net/table.h"
#include "net/table_keeping.h"
#include "net/table_service.h"
#include "opponent/lay_planned_move.h"
#include "opponent/move_search.h"
#include "opponent/position.h"
#include "shell/keeping/game_keeping.h"
#include "shell/keeping/word_list_checksum.h"
#include "tools/self_play_setup.h"

namespace {

constexpr auto TimeAllowed = std::chrono::seconds(50);

struct Side {
    std::string role, host, carrier, code, state, language;
    int port = 0;
};

void writeState(const std::string& state, const KeptGame& kept) {
    std::filesystem::create_directories(state + "/records");
    std::ofstream(state + "/kept-game.txt", std::ios::binary) << formatKeptGame(kept);
    std::ofstream(state + "/records/" + kept.recordName, std::ios::binary) << formatRecord(kept.record);
}

NatsLink connect(const Side& side, const std::string& name) {
    auto transport =
        side.carrier == "ws" ? openWebSocketTransport(side.host, side.port) : openTcpTransport(side.host, side.port);
    return openNatsLink(std::move(transport), name);
}

// Sends what is left and waits until the server has it.
void settle(NatsLink& link) {
    natsAskSettled(link);
    std::vector<NatsDelivery> ignored;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!natsSettled(link) && std::chrono::steady_clock::now() < until && natsPoll(link, ignored, 10)) {
    }
}

// The language a side plays, by its code ("ita", "eng"), as loaded.
LanguageIndex languageOf(const Side& side) {
    for (LanguageIndex k = 0; k < LanguageCount; ++k)
        if (side.language == LanguageCodes[k]) return k;
    return 0;
}

// The computer's choice for `player` on `game`, as the move line's fields.
bool computerMove(OpponentLanguage& words, const Game& game, int seat, Player& arranged, std::int16_t& row,
                  std::int16_t& col) {
    const OpponentChoice choice = chooseMove(seatPosition(game, seat), fullLexicon(words), words.leave);
    if (choice.exchange) return false;
    arranged = game.seats[seat];
    const MoveAt move = setUpPlannedMove(arranged, Screens{}, choice.move);
    row = move.row;
    col = move.col;
    return true;
}

int runTable(const Side& side, OpponentLanguage& words) {
    TableService table;
    table.code = side.code;
    table.game.language = languageOf(side);
    table.game.playerCount = 2;
    table.game.seatKinds[0] = SeatComputer;
    table.game.seatKinds[1] = SeatPerson;
    table.seats[0].local = true;
    WordListChecksums checksums;
    table.wordsCrc = dictionaryChecksum(checksums, languageOf(side));
    table.lettersCrc = checksumOf(letterSet);
    table.now = 1767225600;  // the record's dates: a fixed second, so a run repeats
    const bool resuming = tableKeptIn(side.state);
    if (resuming) {
        if (const std::string why = resumeTable(table, side.state); !why.empty()) {
            std::fprintf(stderr, "table: %s\n", why.c_str());
            return 2;
        }
    }

    NatsLink link = connect(side, "lexitura-table");
    natsSubscribe(link, tableSubject(side.code));
    settle(link);
    // Everyone who followed the table before it stopped says its opening again.
    if (resuming) natsPublish(link, everyoneSubject(side.code), writeMessage(AgainMessage{}));
    std::string keptSeats = resuming ? formatTableSeats(table) : "";
    std::size_t keptTurns = table.record.turns.size();
    bool keptDeal = table.dealt;
    const auto send = [&](const std::vector<TableLine>& lines) {
        // Kept before it is told, as a table that stops now starts again
        // from here.
        if (formatTableSeats(table) != keptSeats || table.record.turns.size() != keptTurns || table.dealt != keptDeal) {
            keptSeats = formatTableSeats(table);
            keptTurns = table.record.turns.size();
            keptDeal = table.dealt;
            if (const std::string why = keepTable(table, side.state); !why.empty())
                std::fprintf(stderr, "table: not kept: %s\n", why.c_str());
        }
        for (const TableLine& line : lines)
            natsPublish(link, line.to.empty() ? everyoneSubject(side.code) : clientSubject(side.code, line.to),
                        line.text);
    };
    const auto until = std::chrono::steady_clock::now() + TimeAllowed;
    while (std::chrono::steady_clock::now() < until) {
        std::vector<NatsDelivery> heard;
        if (!natsPoll(link, heard, 5)) {
            std::fprintf(stderr, "table: %s\n", natsLinkProblem(link).c_str());
            return 4;
        }
        for (const NatsDelivery& delivery : heard) {
            const std::string id = senderOf(side.code, delivery.subject);
            if (!id.empty()) send(tableHear(table, id, delivery.payload, delivery.tooLong));
        }
        if (!table.dealt && tableFull(table)) send(tableDeal(table));
        while (table.dealt && !table.over && seatToMove(table.game) == 0) {
            Player arranged;
            std::int16_t row = 0, col = 0;
            std::vector<TableLine> lines;
            if (computerMove(words, table.game, 0, arranged, row, col))
                lines = tableLocalTurn(table, 0, playLineOf(arranged, table.game.turnCount, row, col));
            if (lines.empty()) lines = tableLocalTurn(table, 0, ExchangeMessage{table.game.turnCount});
            send(lines);
        }
        if (table.over) {
            keepTable(table, side.state);
            settle(link);
            return 0;
        }
    }
    std::fprintf(stderr, "table: the game did not end in time\n");
    return 3;
}

int runSeat(const Side& side, OpponentLanguage& words) {
    SeatClient client;
    client.code = side.code;
    client.id = newClientId();
    client.keys = newSealKeys();
    WordListChecksums checksums;
    NatsLink link = connect(side, "lexitura-seat");
    natsSubscribe(link, clientSubject(side.code, client.id));
    natsSubscribe(link, everyoneSubject(side.code));
    settle(link);
    const std::string out = senderSubject(side.code, client.id);
    const auto until = std::chrono::steady_clock::now() + TimeAllowed;
    auto nextOpening = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < until) {
        if (!seatAnswered(client) && std::chrono::steady_clock::now() >= nextOpening) {
            for (const std::string& line : seatOpening(
                     client, languageOf(side), dictionaryChecksum(checksums, languageOf(side)), checksumOf(letterSet)))
                natsPublish(link, out, line);
            nextOpening += std::chrono::milliseconds(200);
        }
        std::vector<NatsDelivery> heard;
        if (!natsPoll(link, heard, 5)) {
            std::fprintf(stderr, "seat: %s\n", natsLinkProblem(link).c_str());
            return 4;
        }
        for (const NatsDelivery& delivery : heard) {
            if (std::getenv("NET_PLAY_DEBUG"))
                std::fprintf(stderr, "seat hears %s\n", delivery.payload.substr(0, 60).c_str());
            seatHear(client, delivery.payload);
        }
        if (!client.problem.empty()) {
            std::fprintf(stderr, "seat: %s\n", client.problem.c_str());
            return client.tableLied ? 5 : 4;
        }
        if (client.over) {
            writeState(side.state, client.kept);
            return 0;
        }
        if (seatMoves(client)) {
            Player arranged;
            std::int16_t row = 0, col = 0;
            const bool refusedBefore = !client.refused.empty();
            client.refused.clear();
            if (!refusedBefore && computerMove(words, client.view, client.seat, arranged, row, col))
                natsPublish(link, out, seatPlayLine(client, arranged, row, col));
            else
                natsPublish(link, out, seatExchangeLine(client));
        }
    }
    std::fprintf(stderr, "seat: the game did not end in time\n");
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: net_play table|seat HOST PORT ws|tcp CODE STATE LANGUAGE\n");
        return 2;
    }
    Side side{argv[1], argv[2], argv[4], argv[5], argv[6], argv[7], std::atoi(argv[3])};
    side.state = std::filesystem::absolute(side.state).string();
    std::string problem;
    OpponentLanguage words;
    if (!loadSelfPlayLanguage(LEXITURA_GAME_DIR, side.language, words, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    return side.role == "table" ? runTable(side, words) : runSeat(side, words);
}
