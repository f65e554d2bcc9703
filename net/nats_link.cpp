// The client's conversation with the messaging server.
#include "net/nats_link.h"

// Runs one client connection: lines built by the codec go out through the transport, and natsPoll
// feeds what comes back to the reader and sorts the events. The link owns the transport and keeps
// the reader, the subjects and the count of awaited pongs between polls. CONNECT goes out on
// opening, ahead of any other line. The server's pings are answered only inside natsPoll, so it
// has to be called regularly.
NatsLink openNatsLink(std::unique_ptr<Transport> transport, std::string_view clientName) {
    NatsLink link;
    link.transport = std::move(transport);
    link.transport->send(natsConnectLine(clientName));
    return link;
}

void natsSubscribe(NatsLink& link, std::string_view subject) {
    link.subjects.emplace_back(subject);
    // The id is the list's size after the append: "1" for the first subject, "2" for the second.
    link.transport->send(natsSubLine(subject, std::to_string(link.subjects.size())));
}

void natsPublish(NatsLink& link, std::string_view subject, std::string_view payload) {
    link.transport->send(natsPubLine(subject, payload));
}

void natsAskSettled(NatsLink& link) {
    link.transport->send(natsPingLine());
    ++link.pongsAwaited;
}

bool natsSettled(const NatsLink& link) { return link.pongsAwaited == 0; }

bool natsPoll(NatsLink& link, std::vector<NatsDelivery>& deliveries, int waitMs) {
    std::string received;
    const Transport::State state = link.transport->poll(received, waitMs);
    std::vector<NatsEvent> events;
    const bool read = natsRead(link.reader, received, events);
    for (NatsEvent& event : events) {
        switch (event.kind) {
            case NatsEvent::Kind::Msg:
                deliveries.push_back(NatsDelivery{std::move(event.subject), std::move(event.payload), event.tooLong});
                break;
            case NatsEvent::Kind::Ping:
                link.transport->send(natsPongLine());
                break;
            case NatsEvent::Kind::Pong:
                if (link.pongsAwaited > 0) --link.pongsAwaited;
                break;
            case NatsEvent::Kind::Err:
                link.serverError = event.text;
                break;
            case NatsEvent::Kind::Info:
            case NatsEvent::Kind::Ok:
                break;
        }
    }
    // Tested after the events are handled, so messages that arrived together with the close are
    // still delivered.
    return read && state != Transport::State::Closed;
}

std::string natsLinkProblem(const NatsLink& link) {
    if (!link.reader.problem.empty()) return link.reader.problem;
    std::string problem = link.transport->problem();
    if (!link.serverError.empty())
        problem += (problem.empty() ? "the server said " : "; the server said ") + link.serverError;
    return problem;
}
