// The care of a game's link to the messaging server: a lost link is made
// again by itself, with the same subscriptions, once a second at most, and
// the heartbeat's times and the seat's side of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/nats_link.h"
#include "net/net_timers.h"
#include "net/presence.h"

struct NetLinkCare {
    NetTimers timers;
    SeatHeartbeat heartbeat;  // a seat's or a watcher's
    std::string clientName;   // the name the link says in its CONNECT
    bool down = false;        // the link is lost: a new one is tried at retryAtMs
    std::int64_t retryAtMs = 0;
    bool goneSaid = false;  // the table's silence was said on standard error
};

// Milliseconds on the steady clock: the heartbeat's and the retries' clock.
std::int64_t netClockMs();

// Called after each poll with what it said (`open`): once the link is lost
// and the retry time has come, a new link to host:port takes its place
// with the same subscriptions. True when it did: the caller says again what
// the server forgot (a seat its opening, a table its `again`).
bool renewLostLink(std::unique_ptr<NatsLink>& link, NetLinkCare& care, const std::string& host, int port, bool open);
