// The messaging server's protocol as this game's client reads and writes
// it: lines in pieces of any size, payloads that are not text, a payload past
// the limit skipped and told, and a stream that breaks the protocol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/nats_codec.h"

namespace {

// Checks both directions of the protocol: the exact bytes of the lines the client sends, and the
// events a NatsReader makes of the server's bytes. readAll cuts a stream into pieces and hands
// them in order to one reader, which must hold an unfinished line or payload until the rest comes.
// The tests repeat a stream with several piece sizes and expect the same events each time, with a
// new reader for each run because a reader keeps its state between calls.
std::vector<NatsEvent> readAll(NatsReader& reader, const std::string& bytes, std::size_t piece) {
    std::vector<NatsEvent> events;
    // The last piece may be shorter, as substr stops at the end; piece must be above zero or the
    // loop never advances.
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        EXPECT_TRUE(natsRead(reader, std::string_view(bytes).substr(at, piece), events)) << reader.problem;
    return events;
}

TEST(NetNatsCodecTest, ClientLinesAreTheProtocolsOwn) {
    EXPECT_EQ(natsSubLine("lexitura.ABCD2345.all", "1"), "SUB lexitura.ABCD2345.all 1\r\n");
    EXPECT_EQ(natsUnsubLine("7"), "UNSUB 7\r\n");
    EXPECT_EQ(natsPubLine("a.b", "ping"), "PUB a.b 4\r\nping\r\n");
    // An empty payload still has its own line end after the one that closes the PUB line.
    EXPECT_EQ(natsPubLine("a.b", ""), "PUB a.b 0\r\n\r\n");
    EXPECT_EQ(natsPingLine(), "PING\r\n");
    EXPECT_EQ(natsPongLine(), "PONG\r\n");
    const std::string connect = natsConnectLine("lexitura-seat");
    EXPECT_EQ(connect.substr(0, 9), "CONNECT {");
    EXPECT_NE(connect.find("\"verbose\":false"), std::string::npos);
    // With echo off the server does not send a client its own messages back, even on a subject it
    // subscribes to.
    EXPECT_NE(connect.find("\"echo\":false"), std::string::npos);
    EXPECT_EQ(connect.substr(connect.size() - 3), "}\r\n");
}

TEST(NetNatsCodecTest, SubjectsAreTokensJoinedByDots) {
    // The wildcards * and > pass as tokens too.
    for (const char* good : {"a", "lexitura.ABCD2345.from.0123abcd0123abcd", "a.*", "a.>"})
        EXPECT_TRUE(natsSubjectValid(good)) << good;
    // A space or line end inside a subject would split the protocol line it is written into.
    for (const char* bad : {"", ".", "a.", ".a", "a..b", "a b", "a\tb", "a\r\nb"})
        EXPECT_FALSE(natsSubjectValid(bad)) << bad;
}

TEST(NetNatsCodecTest, ReadsWhatTheServerSendsInAnyPieces) {
    const std::string payload = "moved 0 0 8,5 right CAsA 4 4 90\r\nMSG not a line";  // a payload may hold anything
    const std::string stream =
        "INFO {\"server_id\":\"x\",\"max_payload\":1048576}\r\n+OK\r\nPING\r\nPONG\r\n"
        "MSG lexitura.ABCD2345.all 2 " +
        std::to_string(payload.size()) + "\r\n" + payload +
        "\r\nmsg a.b 1 reply.to 0\r\n\r\n-ERR 'Unknown Protocol Operation'\r\n";
    // Pieces of one byte split every line end and the payload; the whole stream at once must give
    // all seven events from a single call.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, stream.size()}) {
        NatsReader reader;
        const std::vector<NatsEvent> events = readAll(reader, stream, piece);
        ASSERT_EQ(events.size(), 7u) << piece;
        EXPECT_EQ(events[0].kind, NatsEvent::Kind::Info);
        EXPECT_EQ(events[1].kind, NatsEvent::Kind::Ok);
        EXPECT_EQ(events[2].kind, NatsEvent::Kind::Ping);
        EXPECT_EQ(events[3].kind, NatsEvent::Kind::Pong);
        EXPECT_EQ(events[4].kind, NatsEvent::Kind::Msg);
        EXPECT_EQ(events[4].subject, "lexitura.ABCD2345.all");
        EXPECT_EQ(events[4].sid, "2");
        EXPECT_EQ(events[4].payload, payload);
        // A word between the sid and the size is the reply subject; the first MSG has none, so its
        // size follows the sid directly.
        EXPECT_EQ(events[5].reply, "reply.to");
        EXPECT_EQ(events[5].payload, "");
        EXPECT_EQ(events[6].kind, NatsEvent::Kind::Err);
        EXPECT_EQ(events[6].text, "'Unknown Protocol Operation'");
        EXPECT_TRUE(reader.pending.empty());
    }
}

TEST(NetNatsCodecTest, APayloadPastTheLimitIsSkippedAndTold) {
    const std::string big(NatsPayloadLimit + 1, 'x');
    const std::string stream = "MSG a.b 1 " + std::to_string(big.size()) + "\r\n" + big + "\r\nMSG a.b 1 2\r\nok\r\n";
    for (std::size_t piece : {std::size_t{1000}, std::size_t{4096}, stream.size()}) {
        NatsReader reader;
        const std::vector<NatsEvent> events = readAll(reader, stream, piece);
        ASSERT_EQ(events.size(), 2u) << piece;
        // The oversized message still yields an event, without its bytes, and the next one reads
        // intact, so the skip ends exactly after the payload's line end.
        EXPECT_TRUE(events[0].tooLong);
        EXPECT_TRUE(events[0].payload.empty());
        EXPECT_FALSE(events[1].tooLong);
        EXPECT_EQ(events[1].payload, "ok");
        EXPECT_LT(reader.pending.size(), 100u);
    }
}

TEST(NetNatsCodecTest, AStreamThatBreaksTheProtocolStopsTheReader) {
    // In the "okay" stream the size is 2, so after "ok" the reader finds "ay" where the line end
    // belongs.
    const std::vector<std::string> streams = {
        "HELLO\r\n",           "\r\n",
        "MSG a.b 1\r\n",       "MSG a.b 1 x\r\n",
        "MSG a.b 1 -1\r\n",
        "MSG a.b 1 2\r\nokay",                                          // the payload does not end where its line said
        "PING now\r\n",        std::string(NatsControlLimit + 1, 'I'),  // a line that never ends
    };
    for (const std::string& stream : streams) {
        NatsReader reader;
        std::vector<NatsEvent> events;
        EXPECT_FALSE(natsRead(reader, stream, events)) << stream.substr(0, 20);
        EXPECT_FALSE(reader.problem.empty());
        // The failure lasts: even a good PING is then refused and adds no event.
        EXPECT_FALSE(natsRead(reader, "PING\r\n", events));
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
