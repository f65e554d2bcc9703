// The heartbeat's times, for the table and the seats alike: a setting, so
// that a test runs them in a moment.
#pragma once

#include <algorithm>
#include <cstdint>

struct NetTimers {
    std::int64_t pingMs = 15000;  // a ping after this long without a line sent
    std::int64_t awayMs = 45000;  // silent this long: away
};

// The away time is three pings: one lost ping never makes a party away.
inline NetTimers netTimersOf(std::int64_t pingMs) {
    NetTimers timers;
    timers.pingMs = std::max<std::int64_t>(pingMs, 1);
    timers.awayMs = 3 * timers.pingMs;
    return timers;
}
