// Writing a whole file through a temporary file and a rename, so a reader
// only ever sees the old file or the complete new one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace kit {

namespace {

// The mode a plain new file gets: rw for everyone the umask allows. Reading
// the umask means setting it, so it is put straight back.
mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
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

}  // namespace

std::string writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::string folder, name;
    splitPath(path, folder, name);
    if (name.empty()) return std::strerror(EISDIR);

    // A hidden name beside the target, so the rename never crosses a disk.
    std::string pattern = (folder == "/" ? std::string() : folder) + "/." + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);

    int error = 0;
    // The new file gets a plain file's mode, or the mode of the file it replaces.
    struct stat old;
    const mode_t mode =
        ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : newFileMode();
    if (::fchmod(fd, mode) != 0) error = errno;
    if (error == 0) writeAll(fd, bytes, error);
    // Flushed before the rename: after a crash the name holds the old bytes
    // or the new ones, never an empty file.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.data());
        return std::strerror(error);
    }
    return std::string();
}

}  // namespace kit
