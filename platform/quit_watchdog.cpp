// The quit watchdog: a thread of its own that ends the process when the main
// thread cannot. A quit signal asks the frame loop to end the game; but a
// program blocked in a write to a pipe nobody reads, or waiting on a display
// that does not answer, never gets back to the loop. The watchdog gives the
// normal exit a second, ends the process at once on a second signal, and
// gives up on a display that does not answer while the window opens
// (behaviour choice 68).
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {

namespace {

constexpr long long QuitGraceMs = 1000;
constexpr int DisplayAnswerSeconds = 10;
// What a file write handed to the writer thread (the kept game) is given
// to finish before the process ends at once.
constexpr int WritesGraceMs = 500;

int wakeRead = -1, wakeWrite = -1;          // the signal handler writes a byte a signal
std::atomic<long long> displayDeadline{0};  // monotonic milliseconds; 0 while no window is opening
std::atomic<StuckQuitStatus> stuckQuitStatus{nullptr};

long long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Standard error straight through its descriptor: the main thread may hold
// the stream's lock.
void writeLine(const char* text) {
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)written;
}

[[noreturn]] void endAtOnce(const char* why) {
    // The writer thread is not the one stuck: a file it is writing is
    // finished rather than left as it was before.
    finishFileWritesWithin(WritesGraceMs);
    const StuckQuitStatus status = stuckQuitStatus.load();
    const int exitStatus = status != nullptr ? status() : 0;
    writeLine(why);
    ::_exit(exitStatus);
}

[[noreturn]] void watch() {
    int signals = 0;
    long long quitDeadline = 0;
    for (;;) {
        const long long display = displayDeadline.load();
        long long deadline = quitDeadline;
        if (display != 0 && (deadline == 0 || display < deadline)) deadline = display;
        const long long now = nowMs();
        const int timeout = deadline == 0 ? -1 : static_cast<int>(deadline > now ? deadline - now : 0);
        pollfd wake{wakeRead, POLLIN, 0};
        const int ready = ::poll(&wake, 1, timeout);
        if (ready < 0) continue;
        if (ready > 0) {
            char bytes[16];
            const ssize_t got = ::read(wakeRead, bytes, sizeof bytes);
            for (ssize_t i = 0; i < got; ++i) {
                if (bytes[i] != 'q') continue;  // 'd': a window began to open
                if (++signals == 1) {
                    quitDeadline = nowMs() + QuitGraceMs;
                } else {
                    endAtOnce("lexitura: a second quit signal: the game ends at once\n");
                }
            }
            continue;
        }
        const long long late = nowMs();
        if (quitDeadline != 0 && late >= quitDeadline)
            endAtOnce("lexitura: the game could not end within a second of the quit signal, so it ends at once\n");
        const long long opening = displayDeadline.load();
        if (opening != 0 && late >= opening) {
            writeLine(
                "lexitura: cannot open a window, as the display did not answer within 10 seconds; the game needs a "
                "display (or run it with --headless to play without one).\n");
            ::_exit(ExitNoWindow);
        }
    }
}

}  // namespace

void setStuckQuitStatus(StuckQuitStatus status) { stuckQuitStatus.store(status); }

namespace detail {

void startQuitWatchdog() {
#ifdef __EMSCRIPTEN__
    // A page or a node run has no threads, and no pipe or display to wait on.
    return;
#endif
    if (wakeRead >= 0) return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeRead = ends[0];
    wakeWrite = ends[1];
    // The quit signals stay for the main thread, whose blocked write or
    // wait they interrupt; the new thread starts with them blocked.
    sigset_t quitSignals, before;
    sigemptyset(&quitSignals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitSignals, signal);
    pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
    try {
        std::thread(watch).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the quit works as before, without the watchdog.
        ::close(wakeRead);
        ::close(wakeWrite);
        wakeRead = wakeWrite = -1;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void noteQuitSignal() {
    if (wakeWrite < 0) return;
    const int saved = errno;
    const char byte = 'q';
    const ssize_t written = ::write(wakeWrite, &byte, 1);
    (void)written;
    errno = saved;
}

void armDisplayDeadline() {
    if (wakeWrite < 0) return;
    displayDeadline.store(nowMs() + DisplayAnswerSeconds * 1000LL);
    const char byte = 'd';
    const ssize_t written = ::write(wakeWrite, &byte, 1);
    (void)written;
}

void disarmDisplayDeadline() { displayDeadline.store(0); }

}  // namespace detail

}  // namespace kit
