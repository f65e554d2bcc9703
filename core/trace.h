// The trace: everything the game writes on standard output, the record a
// run leaves of what it loaded, looked up and scored. Every subsystem writes
// it through these calls and nothing else, so every write to it is in
// core/trace.cpp. The callers choose where a flush falls; the trace is
// flushed after every line or block a subsystem finishes, so it is complete
// up to the last finished step whichever way the program ends.
#pragma once

#include <cstddef>
#include <string>

// Bytes as they stand, not flushed yet: a line built in pieces, or a block
// of lines that one flush ends.
void traceBytes(const char* bytes, std::size_t count);
void traceText(const char* text);

// The text as it stands (it carries its own line feeds, if any), flushed.
void traceFlushed(const char* text);

// The text and a line feed, flushed.
void traceLine(const char* text);
void traceLine(const char* bytes, std::size_t count);

// A printf-style line (the format carries its line feeds), flushed.
void traceFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Ends a run of unflushed writes.
void flushTrace();

// The system's reason (an errno value) for the first write of the trace that
// failed, or 0 while every write has gone through. After a failure nothing
// more is written.
int traceError();
// True while a write of the trace is under way or once one has failed: what
// a quit that could not wait (on another thread) tells about the trace.
bool traceStuck();
// At exit: flushes and closes standard output and returns traceError(). Nothing
// may write the trace afterwards.
int closeTrace();
// For tests: forgets an earlier failure.
void resetTraceError();

// Where standard output goes, as the messages name it: "standard output",
// or the file start-up pointed it at (shell/keeping/trace_file.h).
void setTraceDestination(const std::string& name);
const std::string& traceDestination();
