// Still there, away, and back: every party says it is there at least once
// a ping time, a seat or a table silent for the away time is away (its
// place kept), and a seat that lost the table says its opening again until
// the table answers, then follows the game afresh from the table's lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/net_timers.h"
#include "net/seat_client.h"

// A seat's (or a watcher's) side of the heartbeat, on the caller's clock.
struct SeatHeartbeat {
    std::int64_t heardMs = 0;  // the table's last line
    std::int64_t sentMs = 0;   // this machine's last line
    bool tableGone = false;    // nothing heard for the away time: the opening is said again
};

// The seat follows the table from nothing again: its next opening says
// `back` with its token (a watcher joins to watch again), and the table's
// answer brings the game, the lines so far and its rack. A turn sent and
// not answered is forgotten: the rack comes again and the turn is the
// player's once more.
void seatReopen(SeatClient& client);

// What the seat says now: a ping once it has said nothing for a ping time
// (only once the table answered its opening, which is said again anyway).
// Once nothing came from the table for the away time, the table is gone:
// the seat reopens, and heartbeat.tableGone holds until the table is heard.
std::vector<std::string> seatHeartbeatLines(SeatClient& client, SeatHeartbeat& heartbeat, std::int64_t nowMs,
                                            const NetTimers& timers);
void seatHeardTable(SeatHeartbeat& heartbeat, std::int64_t nowMs);
void seatSentLine(SeatHeartbeat& heartbeat, std::int64_t nowMs);
