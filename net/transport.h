// A byte stream to the messaging server, whatever carries it: a WebSocket
// (the desktop's, with libwebsockets; the page's, with the browser's) or a
// plain TCP connection. The frame loop polls it once a frame and never
// waits on it; the tests may wait.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Transport {
public:
    enum class State { Connecting, Open, Closed };
    virtual ~Transport() = default;
    // Sends what can be sent and appends what arrived to `received`,
    // waiting at most `waitMs` milliseconds for something to happen.
    virtual State poll(std::string& received, int waitMs) = 0;
    // Queues bytes to send; they go out in order from the next poll.
    virtual void send(std::string_view bytes) = 0;
    // Why the stream closed, for a person: "" while it is open.
    virtual const std::string& problem() const = 0;
};

// host and port of the server: "127.0.0.1", 4222. Connecting starts at once.
std::unique_ptr<Transport> openTcpTransport(const std::string& host, int port);
// A WebSocket to ws://host:port/ (libwebsockets on the desktop).
std::unique_ptr<Transport> openWebSocketTransport(const std::string& host, int port);
