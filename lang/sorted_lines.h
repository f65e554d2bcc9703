// Looking up a line of a large text file sorted by its first field, without
// reading the file whole: a binary search over byte offsets, a few hundred
// bytes read for each step. A file that is not sorted, or holds a line
// longer than the limit, gives "not found", never a wrong read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The longest line the readers take; a longer one counts as damage.
constexpr std::size_t MaxSortedLineBytes = 64 * 1024;

// The line (without its line feed) that starts at `offset` of the file, or
// nothing when there is none, the file can't be read or the line runs past
// MaxSortedLineBytes.
std::optional<std::string> readLineAt(const std::string& path, std::uint64_t offset);

// The line whose first field (the bytes up to the first space) is `key`, in
// a file whose lines are in byte order of that field; nothing when there is
// none.
std::optional<std::string> findSortedLine(const std::string& path, const std::string& key);
