// The client's side of the messaging server's text protocol: the lines a
// client sends (CONNECT, SUB, UNSUB, PUB, PING, PONG) and a reader of what
// the server sends (INFO, MSG, PING, PONG, +OK, -ERR). Every line ends in
// CR LF; a MSG line is followed by its payload of the length it names and
// another CR LF. The reader is fed bytes as they arrive, in pieces of any
// size, and keeps what it has not read whole yet; it is bounded, so a
// server that never ends a line cannot make it hold more than a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest control line the reader takes (INFO is the longest).
constexpr std::size_t NatsControlLimit = 16 * 1024;
// The longest payload the reader keeps; a longer one is skipped and its
// event says so, so that whoever sent it can be told.
constexpr std::size_t NatsPayloadLimit = 64 * 1024;

std::string natsConnectLine(std::string_view clientName);
std::string natsSubLine(std::string_view subject, std::string_view sid);
std::string natsUnsubLine(std::string_view sid);
std::string natsPubLine(std::string_view subject, std::string_view payload);
std::string natsPingLine();
std::string natsPongLine();

// A subject is one or more tokens of printable ASCII other than "." and
// spaces, joined by ".": what a client of this game publishes to.
bool natsSubjectValid(std::string_view subject);

struct NatsEvent {
    enum class Kind { Info, Msg, Ping, Pong, Ok, Err };
    Kind kind = Kind::Ok;
    std::string subject;   // Msg
    std::string sid;       // Msg
    std::string reply;     // Msg: "" when none
    std::string payload;   // Msg (empty when tooLong)
    bool tooLong = false;  // Msg: the payload was past NatsPayloadLimit and skipped
    std::string text;      // Info: its JSON; Err: the server's words
};

struct NatsReader {
    std::string pending;       // bytes not yet read whole
    std::size_t skipping = 0;  // bytes of an over-long payload still to skip
    NatsEvent skipped;         // the event of the payload being skipped
    std::string problem;       // set once the stream is no protocol; nothing more is read
};

// Reads what `bytes` completes into `events`; false once the stream broke
// the protocol (reader.problem says how).
bool natsRead(NatsReader& reader, std::string_view bytes, std::vector<NatsEvent>& events);
