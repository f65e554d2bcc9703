#include "lang/sorted_lines.h"

#include "platform/file_range.h"

namespace {

constexpr std::size_t ReadStep = 1024;

// The bytes from `offset` up to the first line feed (not included), and
// where the line after it starts; false when there is no line feed within
// the limit and the file goes on.
bool readUpToLineFeed(const std::string& path, std::uint64_t offset, std::string& line, std::uint64_t& next,
                      std::uint64_t& fileSize) {
    line.clear();
    std::string block;
    while (line.size() <= MaxSortedLineBytes) {
        const std::uint64_t at = offset + line.size();
        if (!kit::readFileRange(path.c_str(), at, ReadStep, block, fileSize).empty()) return false;
        if (block.empty()) {
            next = fileSize;  // the last line, without a line feed
            return at >= fileSize && (!line.empty() || offset < fileSize);
        }
        const std::size_t feed = block.find('\n');
        if (feed != std::string::npos) {
            line.append(block, 0, feed);
            next = at + feed + 1;
            return line.size() <= MaxSortedLineBytes;
        }
        line += block;
    }
    return false;
}

// -1, 0 or 1 as `key` sorts before, equal to or after the line's first field.
int compareKey(const std::string& key, const std::string& line) {
    const std::size_t end = line.find(' ');
    const std::string_view field(line.data(), end == std::string::npos ? line.size() : end);
    const int order = std::string_view(key).compare(field);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

std::optional<std::string> readLineAt(const std::string& path, std::uint64_t offset) {
    std::string line;
    std::uint64_t next = 0, fileSize = 0;
    if (!readUpToLineFeed(path, offset, line, next, fileSize)) return std::nullopt;
    return line;
}

std::optional<std::string> findSortedLine(const std::string& path, const std::string& key) {
    std::string line, skipped;
    std::uint64_t fileSize = 0, next = 0;
    if (!kit::readFileRange(path.c_str(), 0, 0, line, fileSize).empty()) return std::nullopt;
    // Every line starting before `low` sorts before the key, every one
    // starting at or after `high` after it; `low` is always a line's start.
    std::uint64_t low = 0, high = fileSize;
    // Each step moves `low` up or `high` down: the bound only stops a file
    // that changes under the search.
    for (int step = 0; step < 4096 && low < high; ++step) {
        const std::uint64_t middle = low + (high - low) / 2;
        std::uint64_t start = low;
        if (middle > low) {
            if (!readUpToLineFeed(path, middle - 1, skipped, start, fileSize)) return std::nullopt;
        }
        if (start >= high) {
            // No line starts in [middle, high): go through the lines from low.
            while (low < high) {
                if (!readUpToLineFeed(path, low, line, next, fileSize)) return std::nullopt;
                const int order = compareKey(key, line);
                if (order == 0) return line;
                if (order < 0) return std::nullopt;
                low = next;
            }
            return std::nullopt;
        }
        if (!readUpToLineFeed(path, start, line, next, fileSize)) return std::nullopt;
        const int order = compareKey(key, line);
        if (order == 0) return line;
        if (order < 0)
            high = start;
        else
            low = next;
    }
    return std::nullopt;
}
