// A forwarder between the tests' parties and their nats-server that cuts
// every link it carries once, after a given number of bytes came from the
// server: a network lost mid-game. It goes on forwarding the links made
// after the cut. Runs on a thread of its own, on 127.0.0.1 only.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace net_testing {

// Relays TCP bytes between clients and a server through one background thread that polls the
// listener and both sockets of each connected pair. The constructor binds and listens before it
// starts that thread; from then on the thread alone changes the pairs and the byte count, until
// the destructor has joined it. Bytes from the server are counted over all pairs together, and
// reaching the limit closes every pair while the listener stays open.
class LinkCutter {
public:
    // Forwards to 127.0.0.1:serverPort; cuts once after cutAfter bytes of
    // the server's. port() is 0 when it could not listen.
    LinkCutter(int serverPort, std::size_t cutAfter) : serverPort_(serverPort), cutAfter_(cutAfter) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free one; getsockname() below reads back which.
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // Started last, so a failed setup leaves port_ at 0 and no thread to join.
        thread_ = std::thread([this] { run(); });
    }
    ~LinkCutter() {
        stop_ = true;
        // The join must come before the closes, since run() uses these sockets until it returns.
        if (thread_.joinable()) thread_.join();
        for (auto& [client, server] : pairs_) {
            ::close(client);
            ::close(server);
        }
        ::close(listener_);
    }
    LinkCutter(const LinkCutter&) = delete;
    LinkCutter& operator=(const LinkCutter&) = delete;

    int port() const { return port_; }
    bool cut() const { return cut_; }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }

    void run() {
        while (!stop_) {
            // Rebuilt each round because pairs come and go. The listener is entry 0, and pair k
            // has its client at 1 + 2k and its server at 2 + 2k: pair 1 is at 3 and 4.
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (auto& [client, server] : pairs_) {
                fds.push_back({client, POLLIN, 0});
                fds.push_back({server, POLLIN, 0});
            }
            // The 20 ms limit lets an idle loop notice stop_.
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            // A pair accepted now was not polled: its turn is the next round.
            const std::size_t polled = pairs_.size();
            if ((fds[0].revents & POLLIN) != 0) accept();
            std::vector<std::size_t> closed;
            for (std::size_t k = 0; k < polled; ++k) {
                const auto [client, server] = pairs_[k];
                const short fromClient = fds[1 + 2 * k].revents, fromServer = fds[2 + 2 * k].revents;
                bool open = true;
                // Any event counts, not just POLLIN: a hang-up or error also has to reach recv(),
                // which then ends the pair.
                if (fromClient != 0) open = forward(client, server, false);
                if (open && fromServer != 0) open = forward(server, client, true);
                if (!open) closed.push_back(k);
            }
            // Tested after forwarding, so the bytes that cross the limit are still delivered: with
            // a limit of 1000, 900 counted and 400 arriving, 1300 pass before the cut.
            if (!cut_ && fromServerBytes_ >= cutAfter_) {
                cut_ = true;
                // Emptied first, or a pair that ended this round would be listed and closed twice.
                closed.clear();
                for (std::size_t k = 0; k < pairs_.size(); ++k) closed.push_back(k);
            }
            // Goes from the highest index down, as erasing shifts the later pairs: for 0 and 2,
            // pair 2 goes first.
            for (auto k = closed.rbegin(); k != closed.rend(); ++k) {
                ::close(pairs_[*k].first);
                ::close(pairs_[*k].second);
                pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(*k));
            }
        }
    }

    void accept() {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(serverPort_);
        if (::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(client);
            ::close(server);
            return;
        }
        pairs_.emplace_back(client, server);
    }

    // False means that either side ended or failed, and the caller then closes both.
    bool forward(int from, int to, bool fromServer) {
        char buffer[16384];
        const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        if (fromServer) fromServerBytes_ += static_cast<std::size_t>(got);
        for (ssize_t sent = 0; sent < got;) {
            // send() may take only part of the buffer, hence the loop; MSG_NOSIGNAL turns a closed
            // peer into an error instead of a SIGPIPE that would end the test process.
            const ssize_t n = ::send(to, buffer + sent, static_cast<std::size_t>(got - sent), MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += n;
        }
        return true;
    }

    int serverPort_ = 0, listener_ = -1, port_ = 0;
    std::size_t cutAfter_ = 0, fromServerBytes_ = 0;
    std::vector<std::pair<int, int>> pairs_;
    // Atomic because they cross threads: the destructor sets stop_ for run(), and run() sets cut_
    // for the test.
    std::atomic<bool> stop_{false}, cut_{false};
    std::thread thread_;
};

}  // namespace net_testing
