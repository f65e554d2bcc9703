// A message line as any peer on the server might send it: it reads or is
// refused, what reads is written back as the same bytes, and a turn that
// reads is played by a table that leaves its game as it was when it refuses.
#include <cstring>
#include <string>
#include <string_view>

#include "core/process_wide.h"
#include "fuzz/fuzz_support.h"
#include "net/message.h"
#include "net/table.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadMessage read = readMessage(bytes);
    fuzz::check(size <= MessageLimit || read.problem == MessageProblem::TooLong, "a message over the limit was read");
    if (read.problem != MessageProblem::None) return 0;
    const std::string written = writeMessage(read.message);
    fuzz::check(written == bytes, "a message read does not write back as its bytes");

    resetProgramState();
    Game game;
    std::memcpy(game.seats[0].rack, "CASA0IO1", RackSize);
    std::memcpy(game.seats[1].rack, "SSEELRTN", RackSize);
    game.bag.count = 0;
    const Game before = game;
    TableTurn turn;
    if (const auto* play = std::get_if<PlayMessage>(&read.message)) {
        TraceSink trace = TraceSink::nothing();
        turn = tablePlay(game, 0, *play, trace);
    } else if (const auto* exchange = std::get_if<ExchangeMessage>(&read.message)) {
        turn = tableExchange(game, 0, *exchange);
    } else {
        return 0;
    }
    fuzz::check(turn.refused.has_value() != turn.outcome.has_value(), "a turn neither refused nor played");
    if (turn.refused) fuzz::check(game == before, "a refused turn changed the game");
    if (turn.outcome)
        fuzz::check(placesSeatTiles(game.seats[0], turn.rack.rack), "the mover's rack line is not its rack");
    return 0;
}
