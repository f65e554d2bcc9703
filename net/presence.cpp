// The seat's heartbeat and its return to a table it lost.
#include "net/presence.h"

#include "net/message.h"

void seatReopen(SeatClient& client) {
    // Either branch makes seatAnswered() false again, so the opening is due once more. The token
    // stays, as seatOpening() needs it to say `back`.
    if (client.watcher)
        client.watching = false;
    else if (!client.token.empty())
        client.seat = -1;
    client.awaiting = false;
    // With this false, seatHear() takes the next game line and starts the view anew instead of
    // passing it over as a copy.
    client.caughtUp = false;
    client.reopened = true;
    client.rackKnown = false;
    client.refused.clear();
}

std::vector<std::string> seatHeartbeatLines(SeatClient& client, SeatHeartbeat& heartbeat, std::int64_t nowMs,
                                            const NetTimers& timers) {
    std::vector<std::string> lines;
    if (!client.problem.empty() || client.over) return lines;
    // The flag lets one silence reopen the seat once, not at every call; seatHeardTable() arms it
    // again.
    if (!heartbeat.tableGone && nowMs - heartbeat.heardMs >= timers.awayMs) {
        heartbeat.tableGone = true;
        seatReopen(client);
    }
    if (seatAnswered(client) && nowMs - heartbeat.sentMs >= timers.pingMs) {
        lines.push_back(writeMessage(PingMessage{}));
        heartbeat.sentMs = nowMs;
    }
    return lines;
}

void seatHeardTable(SeatHeartbeat& heartbeat, std::int64_t nowMs) {
    heartbeat.heardMs = nowMs;
    heartbeat.tableGone = false;
}

void seatSentLine(SeatHeartbeat& heartbeat, std::int64_t nowMs) { heartbeat.sentMs = nowMs; }
