// Reading and writing whole files safely: a read takes only a regular file
// of a bounded size and never blocks on a pipe or a device; a write goes
// through a temporary file and a rename, so the old file survives a failure.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit {

constexpr std::size_t MiB = 1024 * 1024;

// Reads the whole file at `path` (links followed) into `bytes`. Returns an
// empty string on success, else what is wrong, as a phrase that follows the
// file's name: "is a directory", "is a named pipe", "is a device", "is not a
// regular file", "is larger than 1 MiB", or the system's reason ("No such file or directory"). `bytes` is
// left as it was on failure. The limit is checked before the read and again
// while reading, so a file that grows meanwhile is refused too.
std::string readRegularFile(const char* path, std::size_t maxBytes, std::string& bytes);  // behaviour choice 19

// The same, straight into one block of the file's size plus a zero byte
// after its `length` bytes (no second copy of a large file).
std::string readRegularText(const char* path, std::size_t maxBytes, std::unique_ptr<char[]>& text, std::size_t& length);

// True when the reason given by readRegularFile means the file is not there
// at all (missing, or a link to nothing).
bool isMissingFileReason(const std::string& reason);

// Replaces the file at `path` with `bytes`: written to a temporary file in
// the same folder, flushed to the disk, then renamed over `path`. A symbolic
// link at `path` is itself replaced, never its target; a named pipe or a
// device there is never replaced ("is a named pipe, not a regular file",
// "is a device, not a regular file"). The folder is flushed after the
// rename. Returns an empty string on success, else the system's reason or
// that phrase; on failure the old file is left as it was and no temporary
// file remains.
// A private file is made 0600 whatever the umask or the file it replaces
// (the state folder's files say who played what).
enum class FileAccess : unsigned char { Plain, Private };
std::string writeFileAtomically(const std::string& path, const std::string& bytes,
                                FileAccess access = FileAccess::Plain);

// ---- Writes that do not hold up the frame (platform/file_write_queue.cpp) --

// From here on, writeFileSoon hands its writes to a writer thread (true),
// or makes them at once (false, as before the first call; a page, which has
// no threads, always does). Turning it off first waits for the writes
// handed over.
void setBackgroundFileWrites(bool on);
// Writes `bytes` to `path` as writeFileAtomically does, and then, when the
// write succeeded, runs `afterWrite` (on the writer thread). A newer write
// to a path whose write is still waiting replaces it: the latest wins.
void writeFileSoon(const std::string& path, std::string bytes, std::function<void()> afterWrite = nullptr,
                   FileAccess access = FileAccess::Plain);
// A write to `path` is waiting or under way.
bool fileWriteWaiting(const std::string& path);
// Waits until every write handed over is made. Any thread may call these.
void finishFileWrites();
// The same for at most `milliseconds`; true when they are all made.
bool finishFileWritesWithin(int milliseconds);
// The writes that failed since the last call, with writeFileAtomically's reason.
struct FailedWrite {
    std::string path;
    std::string reason;
};
std::vector<FailedWrite> takeFailedFileWrites();

// "1 MiB", "64 MiB": the limits as the messages show them.
std::string describeLimit(std::size_t maxBytes);

}  // namespace kit
