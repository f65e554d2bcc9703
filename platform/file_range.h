// Reading a part of a large file without reading the whole: the language
// data that is too large to hold (a word database of many MiB) is looked up
// a few hundred bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kit {

// Reads up to `maxBytes` bytes of the regular file at `path` from byte
// `offset` into `bytes` (fewer at the file's end, none past it), and its
// size into `fileSize`. Returns an empty string on success, else what is
// wrong, as readRegularFile says it ("is a directory", the system's
// reason...). A file that is not a regular file is never read from.
std::string readFileRange(const char* path, std::uint64_t offset, std::size_t maxBytes, std::string& bytes,
                          std::uint64_t& fileSize);

}  // namespace kit
