// A client of the messaging server over a transport: it says CONNECT,
// subscribes, publishes, answers the server's PING and hands over the
// messages of its subscriptions. Polled without waiting from the frame
// loop; the tests may wait.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/nats_codec.h"
#include "net/transport.h"

struct NatsLink {
    std::unique_ptr<Transport> transport;
    NatsReader reader;
    std::vector<std::string> subjects;  // subscription i has sid i + 1
    int pongsAwaited = 0;               // PINGs of ours not answered yet
    std::string serverError;            // the last -ERR, for a person
};

struct NatsDelivery {
    std::string subject;
    std::string payload;
    bool tooLong = false;  // the payload was past the limit and is not here
};

// CONNECT goes out first: the server reads it once it has sent its INFO.
NatsLink openNatsLink(std::unique_ptr<Transport> transport, std::string_view clientName);
void natsSubscribe(NatsLink& link, std::string_view subject);
void natsPublish(NatsLink& link, std::string_view subject, std::string_view payload);
// Asks the server to answer once it has read every line sent so far:
// natsSettled() is true once it has.
void natsAskSettled(NatsLink& link);
bool natsSettled(const NatsLink& link);
// One poll: sends what waits, reads what came. False once the link is
// closed or the server broke its protocol; natsLinkProblem() says why.
bool natsPoll(NatsLink& link, std::vector<NatsDelivery>& deliveries, int waitMs);
std::string natsLinkProblem(const NatsLink& link);
