// The state folder as a run of the game takes it for keeping: made private
// however it came to exist, refused when another user could change what is
// in it, locked so that one run keeps games there at a time, and cleared of
// the temporary files writes killed half way left behind.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>

// The claim owns its lock: the lock goes with it (a fresh Session lets
// the folder go), and a claim moves but is never copied.
struct StateFolderClaim {
    int lock = -1;        // the lock file, held open (and locked) for the run; -1 for none
    std::string refusal;  // why this run keeps nothing there, as a phrase after the folder; "" when it keeps
    bool inUse = false;   // refused because another window keeps its games there

    StateFolderClaim() = default;
    StateFolderClaim(StateFolderClaim&& other) noexcept
        : lock(std::exchange(other.lock, -1)), refusal(std::move(other.refusal)), inUse(other.inUse) {}
    StateFolderClaim& operator=(StateFolderClaim&& other) noexcept {
        if (this != &other) {
            letGo();
            lock = std::exchange(other.lock, -1);
            refusal = std::move(other.refusal);
            inUse = other.inUse;
        }
        return *this;
    }
    StateFolderClaim(const StateFolderClaim&) = delete;
    StateFolderClaim& operator=(const StateFolderClaim&) = delete;
    ~StateFolderClaim() { letGo(); }

    void letGo() {
        if (lock >= 0) ::close(lock);
        lock = -1;
    }
};

// The name of the lock file in the state folder.
inline constexpr const char* KeepingLockName = "keeping.lock";

// Makes `folder` (0700) when missing; refuses it when it is not a folder,
// belongs to another user, or other users can write to it; else makes it,
// `records` and their files private, takes the lock (refused while another
// run holds it; a file system without locks keeps without one) and clears
// the stale temporary files (all of them under the lock, else those older
// than an hour).
StateFolderClaim claimStateFolder(const std::string& folder);

// Lets the lock go (the end of the run, or of the claim, does it too).
void releaseStateFolder(StateFolderClaim& claim);

// Whether `name` is a temporary file of a write of `target` in the same
// folder: "." + target + "." and six letters or digits.
bool isTemporaryOf(const std::string& name, const std::string& target);

// Removes the regular files of `folder` that are temporaries of a write of
// the kept game (in the state folder) or of a record (in `records`), those
// at least `minimumAgeSeconds` old (0: all).
void clearStaleTemporaries(const std::string& folder, std::int64_t minimumAgeSeconds);

// A folder that is a symbolic link, or no folder: records are neither filed
// nor pruned through it.
bool isRealFolder(const std::string& path);
