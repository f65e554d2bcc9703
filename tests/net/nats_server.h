// A nats-server of the test's own: ports on 127.0.0.1 it picks itself, a
// folder of its own, stopped by its process id. Every test that needs a server starts one.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace net_testing {

// A port nobody listens on now, as the system hands it out.
inline int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

inline bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

inline std::string natsServerProgram() {
    for (const char* path : {"/usr/sbin/nats-server", "/usr/bin/nats-server"})
        if (::access(path, X_OK) == 0) return path;
    return "";
}

class NatsServer {
public:
    // Starts the server and waits (at most 10 s) until both ports take a
    // connection; problem() says why not.
    // pingMs: how often the server asks each client whether it is there; it
    // drops one that leaves two asks unanswered. The server's own default
    // (2 minutes) unless a test asks for less.
    bool start(int pingMs = 0) {
        const std::string program = natsServerProgram();
        if (program.empty()) return fail("nats-server is missing: run scripts/install-deps.sh --test");
        char pattern[] = "/tmp/lexitura-nats-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) return fail("no folder for the server");
        folder_ = pattern;
        // The server picks its own free ports and names them in its log: a
        // port chosen here and closed again could go to another test's
        // server in the meantime.
        const std::string config = folder_ + "/nats.conf";
        std::ofstream(config) << "host: 127.0.0.1\nport: -1\nwebsocket {\n  host: 127.0.0.1\n  port: -1\n"
                                 "  no_tls: true\n}\n";
        if (pingMs > 0) std::ofstream(config, std::ios::app) << "ping_interval: \"" << pingMs << "ms\"\nping_max: 2\n";
        const std::string log = folder_ + "/nats.log";
        const char* argv[] = {program.c_str(), "-c", config.c_str(), "-l", log.c_str(), nullptr};
        // The server holds none of the test's output open and ends with the
        // test's process, however that ends (a test stopped at its time
        // limit never runs its destructors).
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ < 0) return fail("nats-server did not start");
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(127);
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, STDIN_FILENO);
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
            }
            ::execv(program.c_str(), const_cast<char**>(argv));
            ::_exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return fail("nats-server ended at once; its log is " + log);
            }
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            port_ = portAfter(text, "Listening for client connections on 127.0.0.1:");
            webSocketPort_ = portAfter(text, "Listening for websocket clients on ws://127.0.0.1:");
            if (port_ > 0 && webSocketPort_ > 0 && text.find("Server is ready") != std::string::npos &&
                accepts(port_) && accepts(webSocketPort_))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fail("nats-server took no connection within 10 s");
    }

    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
            folder_.clear();
        }
    }

    ~NatsServer() { stop(); }
    NatsServer() = default;
    NatsServer(const NatsServer&) = delete;
    NatsServer& operator=(const NatsServer&) = delete;

    int port() const { return port_; }
    int webSocketPort() const { return webSocketPort_; }
    const std::string& problem() const { return problem_; }

private:
    static int portAfter(const std::string& text, const std::string& words) {
        const std::size_t at = text.find(words);
        if (at == std::string::npos) return 0;
        return std::atoi(text.c_str() + at + words.size());
    }
    // The folder stays for its log; the next start makes another.
    bool fail(std::string why) {
        problem_ = std::move(why);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        folder_.clear();
        return false;
    }
    pid_t pid_ = -1;
    int port_ = 0, webSocketPort_ = 0;
    std::string folder_, problem_;
};

}  // namespace net_testing
