// The server over a plain TCP connection: non-blocking, polled.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/transport.h"

namespace {

// Carries the byte stream over one non-blocking socket. The constructor resolves the host and
// starts connecting; poll then does the work in a fixed order: it settles a pending connect,
// writes what send has queued in out_, and drains what arrived into the caller's string. Failures
// go through close, which makes Closed final, so later polls return at once.
class TcpTransport final : public Transport {
public:
    TcpTransport(const std::string& host, int port) { start(host, port); }
    ~TcpTransport() override {
        if (fd_ >= 0) ::close(fd_);
    }
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;

    State poll(std::string& received, int waitMs) override {
        if (state_ == State::Closed) return state_;
        // Write readiness is asked for only while connecting or with bytes queued: an idle socket
        // is nearly always writable, so asking every time would end the wait at once.
        pollfd p{fd_, static_cast<short>(POLLIN | (state_ == State::Connecting || !out_.empty() ? POLLOUT : 0)), 0};
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0 && errno != EINTR) return close("the connection could not be polled");
        if (ready <= 0) return state_;
        // A non-blocking connect shows its end as an event on the socket whether it worked or not;
        // SO_ERROR tells which.
        if (state_ == State::Connecting && (p.revents & (POLLOUT | POLLERR | POLLHUP))) {
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
            if (error != 0) return close(std::string("the server could not be reached: ") + std::strerror(error));
            state_ = State::Open;
        }
        if (state_ == State::Open && !out_.empty()) {
            // Writing to a connection the peer has dropped would raise SIGPIPE, which by default
            // ends the process; MSG_NOSIGNAL makes it an error return instead.
            const ssize_t sent = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return close("the connection to the server broke");
            // The kernel may take only part: with 10 bytes queued and 4 sent, the last 6 stay at
            // the front for the next poll.
            if (sent > 0) out_.erase(0, static_cast<std::size_t>(sent));
        }
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[16384];
            // Reads until the socket would block. Bytes that came before the end stay in
            // `received` even when this poll returns Closed.
            while (true) {
                const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
                if (got > 0) {
                    received.append(buffer, static_cast<std::size_t>(got));
                    continue;
                }
                if (got == 0) return close("the server closed the connection");
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                if (errno == EINTR) continue;
                return close("the connection to the server broke");
            }
        }
        return state_;
    }

    void send(std::string_view bytes) override { out_.append(bytes); }
    const std::string& problem() const override { return problem_; }

private:
    void start(const std::string& host, int port) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr) {
            close("the server's address does not resolve");
            return;
        }
        fd_ = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
        if (fd_ >= 0) {
            const int one = 1;
            ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            // EINPROGRESS is the usual answer here: the connect goes on, and poll learns how it
            // ended.
            if (::connect(fd_, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) {
                ::freeaddrinfo(found);
                close(std::string("the server could not be reached: ") + std::strerror(errno));
                return;
            }
        }
        ::freeaddrinfo(found);
        if (fd_ < 0) close("no connection could be made");
    }

    // Keeps the first reason given. Setting fd_ to -1 stops the destructor from closing a
    // descriptor number that may have been reused.
    State close(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        state_ = State::Closed;
        return state_;
    }

    int fd_ = -1;
    State state_ = State::Connecting;
    std::string out_;
    std::string problem_;
};

}  // namespace

std::unique_ptr<Transport> openTcpTransport(const std::string& host, int port) {
    return std::make_unique<TcpTransport>(host, port);
}
