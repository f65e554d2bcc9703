#include "shell/keeping/state_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* KeptGameName = "kept-game.txt";
constexpr const char* RecordsName = "records";

bool isRecordName(const std::string& name) {
    return name.size() > 9 && name.compare(0, 5, "game-") == 0 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

// Regular files of ours directly in `folder`, never through a link.
std::vector<std::string> regularFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info;
        if (name == "." || name == "..") continue;
        if (::lstat((folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// No one but the player reads what is in it: the folder 0700, its files
// 0600 (behaviour choice 128).
void makePrivate(const std::string& folder) {
    for (const std::string& name : regularFilesIn(folder)) {
        const std::string path = folder + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0) ::chmod(path.c_str(), info.st_mode & 0700);
    }
}

// Why a folder that others may change cannot be kept in; "" when it can.
std::string folderRefusal(const std::string& folder) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0) return std::string("cannot be used: ") + std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return "is not a folder";
    if (info.st_uid != ::geteuid()) return "belongs to another user";
    // A group of the player's own (one user, one group) is the player.
    if ((info.st_mode & S_IWOTH) != 0 || ((info.st_mode & S_IWGRP) != 0 && info.st_gid != ::getegid()))
        return "can be written by other users";
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), info.st_mode & 0700) != 0)
        return std::string("cannot be made private: ") + std::strerror(errno);
    return std::string();
}

}  // namespace

bool isRealFolder(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isTemporaryOf(const std::string& name, const std::string& target) {
    const std::size_t head = target.size() + 2;
    if (name.size() != head + 6 || name[0] != '.' || name.compare(1, target.size(), target) != 0 ||
        name[head - 1] != '.')
        return false;
    for (std::size_t k = head; k < name.size(); ++k) {
        const char c = name[k];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// behaviour choice 129
void clearStaleTemporaries(const std::string& folder, std::int64_t minimumAgeSeconds) {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const auto clear = [&](const std::string& in, bool records) {
        for (const std::string& name : regularFilesIn(in)) {
            const bool ours = records ? name.size() > 8 && isRecordName(name.substr(1, name.size() - 8)) &&
                                            isTemporaryOf(name, name.substr(1, name.size() - 8))
                                      : isTemporaryOf(name, KeptGameName);
            if (!ours) continue;
            const std::string path = in + "/" + name;
            struct stat info;
            if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
            if (minimumAgeSeconds > 0 && now - static_cast<std::int64_t>(info.st_mtime) < minimumAgeSeconds) continue;
            ::unlink(path.c_str());
        }
    };
    clear(folder, false);
    const std::string records = folder + "/" + RecordsName;
    if (isRealFolder(records)) clear(records, true);
}

// behaviour choices 121 and 128
StateFolderClaim claimStateFolder(const std::string& folder) {
    StateFolderClaim claim;
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) return claim;  // the writes say it, with the system's reason
        ::chmod(folder.c_str(), 0700);
    }
    claim.refusal = folderRefusal(folder);
    if (!claim.refusal.empty()) return claim;
    makePrivate(folder);
    const std::string records = folder + "/" + RecordsName;
    struct stat info;
    if (isRealFolder(records) && ::lstat(records.c_str(), &info) == 0 && info.st_uid == ::geteuid()) {
        if ((info.st_mode & 077) != 0) ::chmod(records.c_str(), info.st_mode & 0700);
        makePrivate(records);
    }

#ifdef __EMSCRIPTEN__
    // A page is the only program on its stored files, and they are stored
    // as they are: no lock file among them.
    clearStaleTemporaries(folder, 0);
    return claim;
#else
    const std::string lockPath = folder + "/" + KeepingLockName;
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        if (errno == ELOOP) claim.refusal = std::string("holds a symbolic link as ") + KeepingLockName;
        // A folder that cannot be written: the saves say so when they fail.
        return claim;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        claim.refusal = std::string("holds something other than a file as ") + KeepingLockName;
        return claim;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            ::close(fd);
            claim.refusal = "is kept in by another window of the game";
            claim.inUse = true;
            return claim;
        }
        // A file system without locks: keeping goes on without one, and
        // a record is never replaced by one with fewer turns of its game.
        ::close(fd);
        clearStaleTemporaries(folder, 3600);
        return claim;
    }
    claim.lock = fd;
    // Under the lock no write of another run is under way.
    clearStaleTemporaries(folder, 0);
    return claim;
#endif
}

void releaseStateFolder(StateFolderClaim& claim) { claim.letGo(); }
