// The one writer of standard output. Every write is checked: the first one
// that fails is kept with the system's reason, so the end of the run can say
// that the trace is incomplete instead of reporting success.
#include "core/trace.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace {

int firstTraceError = 0;

// Keeps the reason of the first failed write (EIO when the system gave none).
void check(bool written) {
    if (written || firstTraceError != 0) return;
    firstTraceError = errno != 0 ? errno : EIO;
}

bool putText(const char* text) { return std::fputs(text, stdout) != EOF; }
bool putBytes(const char* bytes, std::size_t count) { return std::fwrite(bytes, 1, count, stdout) == count; }
bool flushed() { return std::fflush(stdout) == 0; }

}  // namespace

void traceBytes(const char* bytes, std::size_t count) { check(putBytes(bytes, count)); }

void traceText(const char* text) { check(putText(text)); }

void traceFlushed(const char* text) {
    check(putText(text));
    check(flushed());
}

void traceLine(const char* text) {
    check(putText(text));
    check(std::fputc('\n', stdout) != EOF);
    check(flushed());
}

void traceLine(const char* bytes, std::size_t count) {
    check(putBytes(bytes, count));
    check(std::fputc('\n', stdout) != EOF);
    check(flushed());
}

void traceFormatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    check(std::vprintf(format, arguments) >= 0);
    va_end(arguments);
    check(flushed());
}

void flushTrace() { check(flushed()); }

int traceError() { return firstTraceError; }

int closeTrace() {
    check(flushed());
    // The close can report what the flushes could not (a full network disk).
    errno = 0;
    check(std::fclose(stdout) == 0);
    return firstTraceError;
}

void resetTraceError() { firstTraceError = 0; }
