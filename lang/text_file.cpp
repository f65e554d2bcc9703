// The whole-file reader every data file goes through.
#include "lang/text_file.h"

#include <cstring>

std::unique_ptr<char[]> readTextFile(const char* path, std::size_t maxBytes, std::string& problem) {
    std::string bytes;
    problem = kit::readRegularFile(path, maxBytes, bytes);
    if (!problem.empty()) return nullptr;
    std::unique_ptr<char[]> block(new char[bytes.size() + 1]);
    std::memcpy(block.get(), bytes.data(), bytes.size());
    block[bytes.size()] = '\0';
    return block;
}

std::unique_ptr<char[]> readTextFile(const char* path) {
    std::string problem;
    return readTextFile(path, MaxDataFileBytes, problem);
}
