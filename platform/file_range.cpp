/*
 * Fetches one slice of a regular file through a descriptor opened and closed within the call, so
 * no file position carries over between calls.
 */
#include "platform/file_range.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kit {

namespace {

struct DescriptorCloser {
    int fd;
    ~DescriptorCloser() { ::close(fd); }
};

}  // namespace

std::string readFileRange(const char* path, std::uint64_t offset, std::size_t maxBytes, std::string& bytes,
                          std::uint64_t& fileSize) {
    bytes.clear();
    fileSize = 0;
    if (path == nullptr || *path == '\0') return std::strerror(ENOENT);
    int fd = -1;
    do {
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::strerror(errno);
    DescriptorCloser closer{fd};
    // Examining the open descriptor, not the path, means the file checked is the file read.
    struct stat info;
    if (::fstat(fd, &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "is a directory";
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    fileSize = static_cast<std::uint64_t>(info.st_size);
    // Starting at or past the end succeeds with no bytes, and keeps the subtraction below from
    // wrapping.
    if (offset >= fileSize || maxBytes == 0) return std::string();
    const std::uint64_t left = fileSize - offset;
    // With a 1000-byte file, offset 900 and maxBytes 300, left is 100, so bytes becomes 100 long.
    bytes.resize(left < maxBytes ? static_cast<std::size_t>(left) : maxBytes);
    std::size_t got = 0;
    while (got < bytes.size()) {
        // May return less than asked, so each pass resumes at offset + got.
        const ssize_t step = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset + got));
        if (step < 0) {
            if (errno == EINTR) continue;
            const std::string reason = std::strerror(errno);
            bytes.clear();
            return reason;
        }
        if (step == 0) break;  // the file shrank meanwhile
        got += static_cast<std::size_t>(step);
    }
    // Cuts the zero-filled tail after an early end.
    bytes.resize(got);
    return std::string();
}

}  // namespace kit
