// The standard descriptors and the quit signals.
#include "platform/process.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/kit_internal.h"

namespace kit {

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

// Async-signal-safe: it sets the flag the loops read and wakes the watchdog.
extern "C" void onQuitSignal(int) {
    quitSignalled = 1;
    detail::noteQuitSignal();
}

}  // namespace

void guardStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open() takes the lowest free number, which is this one.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

void installQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait the signal interrupts returns, and the loop
    // around it sees the flag at once.
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
    detail::startQuitWatchdog();
}

namespace detail {
bool quitSignalReceived() { return quitSignalled != 0; }
}  // namespace detail

}  // namespace kit
