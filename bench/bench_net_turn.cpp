// A turn played from afar: the table's check of a received move, the bytes a
// move costs each way, and the time from one seat's commit to the move
// reaching the other seat through a real nats-server on this machine (the
// tests' own server: free ports, a folder of its own). The position is the
// table tests' CASA on the real Italian dictionary.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "lang/dictionary.h"
#include "net/message.h"
#include "net/nats_link.h"
#include "net/seal.h"
#include "net/table.h"
#include "net/table_service.h"
#include "net/transport.h"
#include "tests/net/nats_server.h"

namespace {

const char* const PlayLine = "play 0 5,8 down CASAEIOU 3 AA";
const char* const Code = "ABCD2345";

Game dealtPosition() {
    Game game;
    game.language = 0;
    game.playerCount = 2;
    std::memcpy(game.seats[0].rack, "CASAEIOU", RackSize);
    std::memcpy(game.seats[1].rack, "SSEELRTN", RackSize);
    game.seats[0].rackCount = game.seats[1].rackCount = RackSize;
    const std::string bag = "ABCDEFGHIJKLMNOPQRST";  // the top is its end
    std::memcpy(game.bag.tiles, bag.data(), bag.size());
    game.bag.count = static_cast<std::int16_t>(bag.size());
    return game;
}

PlayMessage playMessage() { return std::get<PlayMessage>(readMessage(PlayLine).message); }

// The table's part of a turn: the checks, the rules, the lines it answers.
void TableChecksAMove(benchmark::State& state) {
    const Game position = dealtPosition();
    const PlayMessage play = playMessage();
    for (auto _ : state) {
        Game game = position;
        TraceSink trace = TraceSink::nothing();
        TableTurn turn = tablePlay(game, 0, play, trace);
        if (turn.refused) {
            state.SkipWithError("the table refused the benchmark's move");
            break;
        }
        benchmark::DoNotOptimize(turn);
    }
}

struct TurnBytes {
    std::size_t play = 0, moved = 0, sealedRack = 0;
    std::size_t wire = 0;  // the server's protocol around them, every hop
};

// A line of `size` bytes on `subject`, as the sender publishes it and as
// each of `hearers` receives it (sid 1), CR LF and all; the WebSocket's own
// frame header (2 to 14 bytes a frame) is left out.
std::size_t wireBytes(const std::string& subject, std::size_t size, int hearers) {
    const std::string count = std::to_string(size);
    const std::size_t published = 4 + subject.size() + 1 + count.size() + 2 + size + 2;
    const std::size_t received = 4 + subject.size() + 3 + count.size() + 2 + size + 2;
    return published + static_cast<std::size_t>(hearers) * received;
}

// What one move costs in message bytes: the seat's play line, the public
// outcome everyone hears and the mover's new rack, sealed to its key.
TurnBytes bytesOfATurn() {
    Game game = dealtPosition();
    TraceSink trace = TraceSink::nothing();
    const TableTurn turn = tablePlay(game, 0, playMessage(), trace);
    const SealKeys keys = newSealKeys();
    TurnBytes bytes;
    bytes.play = std::strlen(PlayLine);
    if (turn.outcome) bytes.moved = writeMessage(*turn.outcome).size();
    bytes.sealedRack = writeMessage(SealedMessage{sealFor(publicKeyText(keys), writeMessage(turn.rack))}).size();
    // Two seats and a watcher: the play to the table, the outcome to all
    // three, the rack to the mover.
    const std::string client = "0123456789abcdef";
    bytes.wire = wireBytes(senderSubject(Code, client), bytes.play, 1) +
                 wireBytes(everyoneSubject(Code), bytes.moved, 3) +
                 wireBytes(clientSubject(Code, client), bytes.sealedRack, 1);
    return bytes;
}

// Polls every link once until `until` says done, for at most 5 s.
template <typename Done>
bool pollUntil(std::vector<NatsLink*> links, std::vector<std::vector<NatsDelivery>*> got, Done until) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!until()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        for (std::size_t i = 0; i < links.size(); ++i)
            if (!natsPoll(*links[i], *got[i], 0)) return false;
    }
    return true;
}

// A seat commits (its play line goes out over a WebSocket), the table
// hears it over TCP, checks and plays it and tells everyone; the time runs
// until the other seat, on a WebSocket of its own, has the public line.
void CommitToShownOnTheOtherSeat(benchmark::State& state) {
    net_testing::NatsServer server;
    if (!server.start()) {
        state.SkipWithError(server.problem().c_str());
        return;
    }
    NatsLink table = openNatsLink(openTcpTransport("127.0.0.1", server.port()), "table");
    NatsLink mover = openNatsLink(openWebSocketTransport("127.0.0.1", server.webSocketPort()), "mover");
    NatsLink other = openNatsLink(openWebSocketTransport("127.0.0.1", server.webSocketPort()), "other");
    const std::string moverId = "0123456789abcdef";
    natsSubscribe(table, tableSubject(Code));
    natsSubscribe(mover, clientSubject(Code, moverId));
    natsSubscribe(other, everyoneSubject(Code));
    std::vector<NatsDelivery> atTable, atMover, atOther;
    for (NatsLink* link : {&table, &mover, &other}) natsAskSettled(*link);
    if (!pollUntil({&table, &mover, &other}, {&atTable, &atMover, &atOther},
                   [&] { return natsSettled(table) && natsSettled(mover) && natsSettled(other); })) {
        state.SkipWithError("the links did not come up");
        return;
    }
    const Game position = dealtPosition();
    const std::string moverKey = publicKeyText(newSealKeys());
    const std::string sender = senderSubject(Code, moverId);
    for (auto _ : state) {
        atTable.clear();
        atOther.clear();
        natsPublish(mover, sender, PlayLine);
        const bool heard = pollUntil({&mover, &table}, {&atMover, &atTable}, [&] { return !atTable.empty(); });
        Game game = position;
        TraceSink trace = TraceSink::nothing();
        const TableTurn turn = tablePlay(game, 0, playMessage(), trace);
        if (!heard || !turn.outcome) {
            state.SkipWithError("the table did not hear or play the move");
            break;
        }
        natsPublish(table, everyoneSubject(Code), writeMessage(*turn.outcome));
        natsPublish(table, clientSubject(Code, moverId),
                    writeMessage(SealedMessage{sealFor(moverKey, writeMessage(turn.rack))}));
        if (!pollUntil({&table, &other, &mover}, {&atTable, &atOther, &atMover}, [&] { return !atOther.empty(); })) {
            state.SkipWithError("the other seat did not hear the move");
            break;
        }
    }
    server.stop();
}

}  // namespace

BENCHMARK(TableChecksAMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(CommitToShownOnTheOtherSeat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_net_turn: cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    {
        bench_support::TraceToNull trace;
        loadDictionary(0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const TurnBytes bytes = bytesOfATurn();
    std::printf(
        "message bytes of a move: play %zu, the public outcome %zu, the mover's sealed rack %zu; "
        "on the wire, two seats and a watcher, every hop: %zu\n",
        bytes.play, bytes.moved, bytes.sealedRack, bytes.wire);
    return 0;
}
