// Whole-file reads that take regular files only, within a size limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace kit {

namespace {

// Closes the descriptor whichever way the read leaves.
struct DescriptorCloser {
    int fd;
    ~DescriptorCloser() { ::close(fd); }
};

std::string systemReason(int error) { return std::strerror(error); }

}  // namespace

std::string describeLimit(std::size_t maxBytes) {
    if (maxBytes >= MiB && maxBytes % MiB == 0) return std::to_string(maxBytes / MiB) + " MiB";
    if (maxBytes >= 1024 && maxBytes % 1024 == 0) return std::to_string(maxBytes / 1024) + " KiB";
    return std::to_string(maxBytes) + " bytes";
}

bool isMissingFileReason(const std::string& reason) {
    return reason == systemReason(ENOENT) || reason == systemReason(ENOTDIR);
}

std::string readRegularFile(const char* path, std::size_t maxBytes, std::string& bytes) {
    if (path == nullptr || *path == '\0') return systemReason(ENOENT);
    // O_NONBLOCK: opening a FIFO with no writer must not wait for one; the
    // type is checked on the open descriptor before anything is read.
    int fd = -1;
    do {
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return systemReason(errno);
    DescriptorCloser closer{fd};

    struct stat info;
    if (::fstat(fd, &info) != 0) return systemReason(errno);
    if (S_ISDIR(info.st_mode)) return "is a directory";
    if (S_ISFIFO(info.st_mode)) return "is a named pipe";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device";
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return "is larger than " + describeLimit(maxBytes);

    std::string read;
    read.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t length = 0;
    for (;;) {
        if (length == read.size()) {
            // The file grew since fstat: read on, but never past the limit.
            if (read.size() > maxBytes) return "is larger than " + describeLimit(maxBytes);
            read.resize(read.size() * 2 > maxBytes + 1 ? maxBytes + 1 : read.size() * 2);
        }
        const ssize_t got = ::read(fd, read.data() + length, read.size() - length);
        if (got < 0) {
            if (errno == EINTR) continue;
            return systemReason(errno);
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > maxBytes) return "is larger than " + describeLimit(maxBytes);
    read.resize(length);
    bytes = std::move(read);
    return std::string();
}

}  // namespace kit
