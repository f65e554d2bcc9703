/*
 * Sends each piece of trace to standard output, to the caller's string or nowhere, as the sink's
 * kind says. The string gets the same bytes, line feeds included, but has nothing to flush.
 */
#include "core/trace_sink.h"

#include <cstdarg>
#include <cstdio>

#include "core/trace.h"

void TraceSink::bytes(const char* bytes, std::size_t count) {
    if (kind_ == Kind::StandardOutput) traceBytes(bytes, count);
    if (kind_ == Kind::Buffer) buffer_->append(bytes, count);
}

void TraceSink::flush() {
    if (kind_ == Kind::StandardOutput) flushTrace();
}

void TraceSink::text(const char* text) {
    if (kind_ == Kind::StandardOutput) traceText(text);
    if (kind_ == Kind::Buffer) buffer_->append(text);
}

void TraceSink::line(const char* text) {
    if (kind_ == Kind::StandardOutput) traceLine(text);
    if (kind_ == Kind::Buffer) buffer_->append(text).push_back('\n');
}

void TraceSink::line(const char* bytes, std::size_t count) {
    if (kind_ == Kind::StandardOutput) traceLine(bytes, count);
    if (kind_ == Kind::Buffer) buffer_->append(bytes, count).push_back('\n');
}

void TraceSink::formatted(const char* format, ...) {
    if (kind_ == Kind::Nothing) return;
    char composed[512];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(composed, sizeof composed, format, arguments);
    va_end(arguments);
    // A negative length means the formatting failed; nothing is written then.
    if (length < 0) return;
    // vsnprintf returns the length the whole text would have had, so the count is capped at what
    // fits: 600 characters are cut to 511, and a line feed at their end is lost.
    const std::size_t count =
        static_cast<std::size_t>(length) < sizeof composed ? static_cast<std::size_t>(length) : sizeof composed - 1;
    if (kind_ == Kind::StandardOutput) {
        traceBytes(composed, count);
        flushTrace();
    } else {
        buffer_->append(composed, count);
    }
}
