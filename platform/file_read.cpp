// Whole-file reads that take regular files only, within a size limit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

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

namespace {

// A block that grows by copying, for readers that want the text in one
// allocation of the file's size (readRegularText writes the zero after it).
struct TextBlock {
    std::unique_ptr<char[]> data;
    std::size_t capacity = 0;
    void resize(std::size_t size) {
        std::unique_ptr<char[]> grown(new char[size]);
        if (data) std::memcpy(grown.get(), data.get(), capacity < size ? capacity : size);
        data = std::move(grown);
        capacity = size;
    }
    std::size_t size() const { return capacity; }
    char* bytes() { return data.get(); }
};

struct StringBlock {
    std::string data;
    void resize(std::size_t size) { data.resize(size); }
    std::size_t size() const { return data.size(); }
    char* bytes() { return data.data(); }
};

// Opens, checks and reads the file into `block`, sized from the file with
// one spare byte; `length` is the number of bytes read.
template <typename Block>
std::string readInto(const char* path, std::size_t maxBytes, Block& block, std::size_t& length) {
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
    // Written out only for a refusal, not on every read.
    const auto tooLarge = [maxBytes] { return "is larger than " + describeLimit(maxBytes); };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();

    block.resize(static_cast<std::size_t>(info.st_size) + 1);
    length = 0;
    for (;;) {
        if (length == block.size()) {
            // The file grew since fstat: read on, but never past the limit.
            if (block.size() > maxBytes) return tooLarge();
            block.resize(block.size() * 2 > maxBytes + 1 ? maxBytes + 1 : block.size() * 2);
        }
        const ssize_t got = ::read(fd, block.bytes() + length, block.size() - length);
        if (got < 0) {
            if (errno == EINTR) continue;
            return systemReason(errno);
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > maxBytes) return tooLarge();
    return std::string();
}

}  // namespace

std::string readRegularFile(const char* path, std::size_t maxBytes, std::string& bytes) {
    StringBlock block;
    std::size_t length = 0;
    const std::string problem = readInto(path, maxBytes, block, length);
    if (!problem.empty()) return problem;
    block.data.resize(length);
    bytes = std::move(block.data);
    return problem;
}

std::string readRegularText(const char* path, std::size_t maxBytes, std::unique_ptr<char[]>& text,
                            std::size_t& length) {
    TextBlock block;
    std::size_t read = 0;
    const std::string problem = readInto(path, maxBytes, block, read);
    if (!problem.empty()) return problem;
    // There is always a spare byte: the read loop grows the block before it
    // is full, and the end of the file shows only on a read with room left.
    block.bytes()[read] = '\0';
    text = std::move(block.data);
    length = read;
    return problem;
}

}  // namespace kit
