// Writing a whole file through a temporary file and a rename, so a reader
// only ever sees the old file or the complete new one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace kit {

namespace {

// The process's umask as the system reports it, without changing it (the
// writer thread writes while the main thread may create files); -1 when the
// system does not say.
long reportedUmask() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (status == nullptr) return -1;
    char line[256];
    long mask = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, "Umask:", 6) == 0) {
            char* end = nullptr;
            const long read = std::strtol(line + 6, &end, 8);
            if (end != line + 6 && read >= 0 && read <= 0777) mask = read;
            break;
        }
    std::fclose(status);
    return mask;
}

// The mode a plain new file gets: rw for everyone the umask allows. Where
// the system does not report the umask, reading it means setting it, so it
// is put straight back.
mode_t newFileMode() {
    const long reported = reportedUmask();
    mode_t mask = 0;
    if (reported >= 0) {
        mask = static_cast<mode_t>(reported);
    } else {
        mask = ::umask(022);
        ::umask(mask);
    }
    return static_cast<mode_t>(0666 & ~mask);
}

// The folder part of `path` ("." for a bare name) and the name part.
void splitPath(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

// Sets `error` to the system's reason when not every byte could be written.
void writeAll(int fd, const std::string& bytes, int& error) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return;
        }
        written += static_cast<std::size_t>(put);
    }
}

// What stands at `path` when it is something a rename must never replace: a
// named pipe or a device (the system's /dev/null among them) is a place the
// user means, not a file of ours. Empty for a regular file, a link (the link
// itself is replaced, never its target) or nothing at all; a directory is
// left to the rename, which refuses it (behaviour choice 63).
std::string unreplaceableTarget(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return std::string();
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode) || S_ISDIR(info.st_mode)) return std::string();
    if (S_ISFIFO(info.st_mode)) return "is a named pipe, not a regular file";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device, not a regular file";
    return "is not a regular file";
}

// The rename is made to last: the folder's entry is flushed too. Some file
// systems cannot flush a folder; the file itself is already on the disk.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string writeFileAtomically(const std::string& path, const std::string& bytes, FileAccess access) {
    std::string folder, name;
    splitPath(path, folder, name);
    if (name.empty()) return std::strerror(EISDIR);
    if (std::string refusal = unreplaceableTarget(path); !refusal.empty()) return refusal;

    // A hidden name beside the target, so the rename never crosses a disk.
    std::string pattern = (folder == "/" ? std::string() : folder) + "/." + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);

    int error = 0;
    // The new file gets a plain file's mode, or the mode of the file it replaces.
    struct stat old;
    mode_t mode = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : newFileMode();
    if (access == FileAccess::Private) mode = 0600;
    if (::fchmod(fd, mode) != 0) error = errno;
    if (error == 0) writeAll(fd, bytes, error);
    // Flushed before the rename: after a crash the name holds the old bytes
    // or the new ones, never an empty file.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    // Looked at again just before the rename: a pipe made meanwhile is kept too.
    std::string refusal = error == 0 ? unreplaceableTarget(path) : std::string();
    if (error == 0 && refusal.empty() && ::rename(temporary.data(), path.c_str()) != 0) error = errno;
    if (error != 0 || !refusal.empty()) {
        ::unlink(temporary.data());
        return refusal.empty() ? std::strerror(error) : refusal;
    }
    syncFolder(folder);
    return std::string();
}

}  // namespace kit
