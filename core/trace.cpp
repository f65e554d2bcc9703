// The one writer of standard output.
#include "core/trace.h"

#include <cstdarg>
#include <cstdio>

void traceBytes(const char* bytes, std::size_t count) { std::fwrite(bytes, 1, count, stdout); }

void traceText(const char* text) { std::fputs(text, stdout); }

void traceFlushed(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void traceLine(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void traceLine(const char* bytes, std::size_t count) {
    std::fwrite(bytes, 1, count, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void traceFormatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

void flushTrace() { std::fflush(stdout); }
