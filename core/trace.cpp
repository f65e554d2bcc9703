// The one writer of standard output. Every write is checked: the first one
// that fails is kept with the system's reason, so the end of the run can say
// that the trace is incomplete instead of reporting success.
#include "core/trace.h"

#include <stdio_ext.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Atomic, as the quit watchdog's thread reads them while this one may be
// stuck in a write (traceStuck).
std::atomic<int> firstTraceError{0};
std::atomic<bool> writing{false};
// Set once at start-up, before the watchdog's thread can read it.
std::string destination = "standard output";

// Keeps the reason of the first failed write (EIO when the system gave none).
void check(bool written) {
    if (written || firstTraceError != 0) return;
    firstTraceError = errno != 0 ? errno : EIO;
}

// Marks a write under way. Once one has failed, nothing more is written: the
// trace is incomplete anyway, and a reader that stopped reading (a write a
// quit signal broke off) must not hold the program up again (behaviour
// choice 68).
struct Writing {
    const bool go = firstTraceError == 0;
    Writing() { writing.store(true, std::memory_order_relaxed); }
    ~Writing() { writing.store(false, std::memory_order_relaxed); }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
};

bool putText(const char* text) { return std::fputs(text, stdout) != EOF; }
bool putBytes(const char* bytes, std::size_t count) { return std::fwrite(bytes, 1, count, stdout) == count; }
bool flushed() { return std::fflush(stdout) == 0; }

}  // namespace

void traceBytes(const char* bytes, std::size_t count) {
    if (const Writing write; write.go) check(putBytes(bytes, count));
}

void traceText(const char* text) {
    if (const Writing write; write.go) check(putText(text));
}

void traceFlushed(const char* text) {
    if (const Writing write; write.go) {
        check(putText(text));
        check(flushed());
    }
}

void traceLine(const char* text) {
    if (const Writing write; write.go) {
        check(putText(text));
        check(std::fputc('\n', stdout) != EOF);
        check(flushed());
    }
}

void traceLine(const char* bytes, std::size_t count) {
    if (const Writing write; write.go) {
        check(putBytes(bytes, count));
        check(std::fputc('\n', stdout) != EOF);
        check(flushed());
    }
}

void traceFormatted(const char* format, ...) {
    const Writing write;
    if (!write.go) return;
    std::va_list arguments;
    va_start(arguments, format);
    check(std::vprintf(format, arguments) >= 0);
    va_end(arguments);
    check(flushed());
}

void flushTrace() {
    if (const Writing write; write.go) check(flushed());
}

int traceError() { return firstTraceError; }

bool traceStuck() { return writing.load(std::memory_order_relaxed) || firstTraceError != 0; }

int closeTrace() {
    const Writing write;
    // After a failed write what is left in the buffer is dropped, not tried
    // again: a reader that takes nothing would hold the exit up for ever.
    if (write.go) {
        check(flushed());
    } else {
        __fpurge(stdout);
    }
    // The close can report what the flushes could not (a full network disk).
    errno = 0;
    check(std::fclose(stdout) == 0);
    return firstTraceError;
}

void resetTraceError() { firstTraceError = 0; }

void setTraceDestination(const std::string& name) { destination = name; }
const std::string& traceDestination() { return destination; }
