// The client against a real nats-server the test starts: over plain TCP and
// over a WebSocket, a subscriber gets what a publisher sends, in order, a
// payload past the limit is told as such, and the server's PING is
// answered so that a quiet link stays open.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "net/nats_link.h"
#include "tests/net/nats_server.h"

namespace {

using net_testing::NatsServer;

struct Carrier {
    const char* name;
    bool webSocket;
};
void PrintTo(const Carrier& carrier, std::ostream* out) { *out << carrier.name; }

class NetServerTest : public testing::TestWithParam<Carrier> {
protected:
    // The server asks every 100 ms whether a client is there.
    void SetUp() override { ASSERT_TRUE(server.start(100)) << server.problem(); }
    void TearDown() override { server.stop(); }

    NatsLink open(const char* name) {
        auto transport = GetParam().webSocket ? openWebSocketTransport("127.0.0.1", server.webSocketPort())
                                              : openTcpTransport("127.0.0.1", server.port());
        return openNatsLink(std::move(transport), name);
    }

    // Polls both links until `want` deliveries came to `to`, for at most 5 s.
    static std::vector<NatsDelivery> await(NatsLink& to, NatsLink& other, std::size_t want) {
        std::vector<NatsDelivery> got, ignored;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (got.size() < want && std::chrono::steady_clock::now() < until) {
            EXPECT_TRUE(natsPoll(to, got, 2)) << natsLinkProblem(to);
            EXPECT_TRUE(natsPoll(other, ignored, 0)) << natsLinkProblem(other);
        }
        return got;
    }

    static void settle(NatsLink& link) {
        natsAskSettled(link);
        std::vector<NatsDelivery> ignored;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!natsSettled(link) && std::chrono::steady_clock::now() < until)
            ASSERT_TRUE(natsPoll(link, ignored, 2)) << natsLinkProblem(link);
        ASSERT_TRUE(natsSettled(link));
    }

    NatsServer server;
};

TEST_P(NetServerTest, WhatIsPublishedArrivesInOrder) {
    NatsLink table = open("table"), seat = open("seat");
    natsSubscribe(table, "lexitura.ABCD2345.from.*");
    settle(table);
    const std::vector<std::string> lines = {"hello 1 ABCD2345 1 00000000 00000000 -", "join seat",
                                            std::string(1000, 'x'), "", "ping"};
    for (const std::string& line : lines) natsPublish(seat, "lexitura.ABCD2345.from.0123456789abcdef", line);
    natsPublish(seat, "lexitura.OTHERGAM.from.0123456789abcdef", "not for this table");
    const std::vector<NatsDelivery> got = await(table, seat, lines.size());
    ASSERT_EQ(got.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(got[i].subject, "lexitura.ABCD2345.from.0123456789abcdef");
        EXPECT_EQ(got[i].payload, lines[i]);
    }
}

TEST_P(NetServerTest, APayloadPastTheLimitIsToldNotKept) {
    NatsLink table = open("table"), seat = open("seat");
    natsSubscribe(table, "big");
    settle(table);
    natsPublish(seat, "big", std::string(NatsPayloadLimit + 10, 'x'));
    natsPublish(seat, "big", "after");
    const std::vector<NatsDelivery> got = await(table, seat, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].tooLong);
    EXPECT_EQ(got[1].payload, "after");
}

// The server asks every 100 ms (this test's setting) and drops a client
// that leaves two asks unanswered: a link polled but otherwise quiet stays.
TEST_P(NetServerTest, AQuietLinkAnswersTheServerAndStays) {
    NatsLink table = open("table"), seat = open("seat");
    natsSubscribe(table, "late");
    settle(table);
    std::vector<NatsDelivery> got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    while (std::chrono::steady_clock::now() < until) {
        ASSERT_TRUE(natsPoll(table, got, 5)) << natsLinkProblem(table);
        ASSERT_TRUE(natsPoll(seat, got, 0)) << natsLinkProblem(seat);
    }
    natsPublish(seat, "late", "still here");
    got = await(table, seat, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, "still here");
}

TEST_P(NetServerTest, APortNobodyServesClosesTheLink) {
    auto transport = GetParam().webSocket ? openWebSocketTransport("127.0.0.1", net_testing::freePort())
                                          : openTcpTransport("127.0.0.1", net_testing::freePort());
    NatsLink link = openNatsLink(std::move(transport), "nobody");
    std::vector<NatsDelivery> got;
    bool open = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (open && std::chrono::steady_clock::now() < until) open = natsPoll(link, got, 5);
    EXPECT_FALSE(open);
    EXPECT_FALSE(natsLinkProblem(link).empty());
}

INSTANTIATE_TEST_SUITE_P(Carriers, NetServerTest, testing::Values(Carrier{"Tcp", false}, Carrier{"WebSocket", true}),
                         [](const testing::TestParamInfo<Carrier>& info) { return std::string(info.param.name); });

}  // namespace
