// The whole-file reader every data file goes through.
#include "lang/text_file.h"

#include <cstdio>
#include <cstring>

namespace {

// Closes the file whichever way the reader leaves.
struct FileCloser {
    std::FILE* file;
    ~FileCloser() { std::fclose(file); }
};

}  // namespace

std::unique_ptr<char[]> readTextFile(const char* path) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) return nullptr;
    FileCloser closer{file};

    // The block grows by doubling, so a large word list costs a handful of
    // copies instead of one per byte; one byte is always kept for the zero.
    std::size_t capacity = 4096;
    std::size_t length = 0;
    std::unique_ptr<char[]> block(new char[capacity]);
    for (;;) {
        if (capacity - length < 2) {
            std::size_t grown = capacity * 2;
            std::unique_ptr<char[]> bigger(new char[grown]);
            std::memcpy(bigger.get(), block.get(), length);
            block = std::move(bigger);
            capacity = grown;
        }
        std::size_t got = std::fread(block.get() + length, 1, capacity - length - 1, file);
        length += got;
        if (got == 0) break;  // end of file (or a read error: keep what was read)
    }
    block[length] = '\0';
    return block;
}
