// A lost link made again.
#include "shell/net/net_link_care.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int64_t RetryMs = 1000;

}  // namespace

std::int64_t netClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool renewLostLink(std::unique_ptr<NatsLink>& link, NetLinkCare& care, const std::string& host, int port, bool open) {
    if (open && !care.down) return false;
    care.down = true;
    const std::int64_t now = netClockMs();
    if (now < care.retryAtMs) return false;
    // A link that fails again is tried again after the retry time; one
    // lost after a while is tried at once.
    care.retryAtMs = now + std::min(RetryMs, care.timers.pingMs);
    const std::vector<std::string> subjects = link->subjects;
    link = std::make_unique<NatsLink>(openNatsLink(openWebSocketTransport(host, port), care.clientName));
    for (const std::string& subject : subjects) natsSubscribe(*link, subject);
    care.down = false;
    return true;
}
