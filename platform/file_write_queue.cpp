// Whole-file writes handed to a thread of their own, so that the frame which
// asks for one never waits for the disk's flushes. Each write is still the
// temporary file, flush, rename and folder flush of writeFileAtomically, so
// the file on the disk is always the old one or the new one.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/files.h"

namespace kit {

namespace {

struct PendingWrite {
    std::string path;
    std::string bytes;
    std::function<void()> afterWrite;
    FileAccess access = FileAccess::Plain;
};

// Never destroyed: the thread may still wait on it while the process ends,
// whichever way it ends.
struct WriteQueue {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<PendingWrite> waiting;  // in the order first asked for, one a path
    std::string writing;               // the path being written, "" while idle
    std::vector<FailedWrite> failed;
    bool threadStarted = false;
    bool inBackground = false;
};

WriteQueue& queue() {
    static WriteQueue* const shared = new WriteQueue;
    return *shared;
}

// Called with the lock not held: the write, then what follows it.
void writeNow(PendingWrite& write, WriteQueue& q) {
    const std::string reason = writeFileAtomically(write.path, write.bytes, write.access);
    if (reason.empty() && write.afterWrite) write.afterWrite();
    if (!reason.empty()) {
        const std::lock_guard<std::mutex> held(q.lock);
        q.failed.push_back({write.path, reason});
    }
}

[[noreturn]] void runWriter() {
    WriteQueue& q = queue();
    std::unique_lock<std::mutex> held(q.lock);
    for (;;) {
        q.changed.wait(held, [&q] { return !q.waiting.empty(); });
        PendingWrite write = std::move(q.waiting.front());
        q.waiting.pop_front();
        q.writing = write.path;
        held.unlock();
        writeNow(write, q);
        held.lock();
        q.writing.clear();
        q.changed.notify_all();
    }
}

bool idle(const WriteQueue& q) { return q.waiting.empty() && q.writing.empty(); }

}  // namespace

void setBackgroundFileWrites(bool on) {
#ifdef __EMSCRIPTEN__
    // A page has no threads: its writes go to memory and are made at once.
    on = false;
#endif
    WriteQueue& q = queue();
    if (!on) finishFileWrites();
    const std::lock_guard<std::mutex> held(q.lock);
    if (on && !q.threadStarted) {
        try {
            std::thread(runWriter).detach();
            q.threadStarted = true;
        } catch (const std::system_error&) {
            return;  // no thread to be had: the writes are made at once
        }
    }
    q.inBackground = on;
}

void writeFileSoon(const std::string& path, std::string bytes, std::function<void()> afterWrite, FileAccess access) {
    WriteQueue& q = queue();
    {
        const std::lock_guard<std::mutex> held(q.lock);
        if (q.inBackground) {
            // The latest wins: a newer file replaces one still waiting, in
            // its place in the line.
            for (PendingWrite& waiting : q.waiting)
                if (waiting.path == path) {
                    waiting.bytes = std::move(bytes);
                    waiting.afterWrite = std::move(afterWrite);
                    waiting.access = access;
                    return;
                }
            q.waiting.push_back({path, std::move(bytes), std::move(afterWrite), access});
            q.changed.notify_all();
            return;
        }
    }
    PendingWrite write{path, std::move(bytes), std::move(afterWrite), access};
    writeNow(write, q);
}

bool fileWriteWaiting(const std::string& path) {
    WriteQueue& q = queue();
    const std::lock_guard<std::mutex> held(q.lock);
    if (q.writing == path) return true;
    for (const PendingWrite& waiting : q.waiting)
        if (waiting.path == path) return true;
    return false;
}

void finishFileWrites() {
    WriteQueue& q = queue();
    std::unique_lock<std::mutex> held(q.lock);
    q.changed.wait(held, [&q] { return idle(q); });
}

bool finishFileWritesWithin(int milliseconds) {
    WriteQueue& q = queue();
    std::unique_lock<std::mutex> held(q.lock);
    return q.changed.wait_for(held, std::chrono::milliseconds(milliseconds), [&q] { return idle(q); });
}

std::vector<FailedWrite> takeFailedFileWrites() {
    WriteQueue& q = queue();
    const std::lock_guard<std::mutex> held(q.lock);
    return std::exchange(q.failed, {});
}

}  // namespace kit
