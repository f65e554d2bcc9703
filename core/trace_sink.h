// Where the trace of an operation on a game goes: standard output for the
// game itself (through core/trace.h, byte for byte and flushed as it always
// was), nowhere for search code that tries moves on copies, or a string for
// tests and tools that read it.
#pragma once

#include <cstddef>
#include <string>

class TraceSink {
public:
    static TraceSink standardOutput() { return TraceSink(Kind::StandardOutput, nullptr); }
    static TraceSink nothing() { return TraceSink(Kind::Nothing, nullptr); }
    // Appends to buffer, which must outlive the sink.
    static TraceSink into(std::string& buffer) { return TraceSink(Kind::Buffer, &buffer); }

    // False for the sink that drops everything: a writer may skip the work
    // of composing its lines.
    bool keeps() const { return kind_ != Kind::Nothing; }

    void bytes(const char* bytes, std::size_t count);  // as they are, no flush
    void flush();
    void text(const char* text);                      // no line feed, no flush
    void line(const char* text);                      // with a line feed, flushed
    void line(const char* bytes, std::size_t count);  // with a line feed, flushed
    void formatted(const char* format, ...)           // as printf, flushed
        __attribute__((format(printf, 2, 3)));

private:
    enum class Kind { StandardOutput, Nothing, Buffer };
    TraceSink(Kind kind, std::string* buffer) : kind_(kind), buffer_(buffer) {}
    Kind kind_;
    std::string* buffer_;
};
