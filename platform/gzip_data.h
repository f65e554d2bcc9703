// Unpacking gzip data in memory (a dictzip file is gzip with an index of
// its chunks in the header's extra field; read whole, it is plain gzip).
#pragma once

#include <cstddef>
#include <string>

namespace kit {

// Unpacks the gzip stream `packed` into `unpacked`. Returns an empty string
// on success, else what is wrong ("is not gzip data", "is damaged", "unpacks
// to more than 8 MiB"); `unpacked` is then empty. Unpacking stops at
// `maxBytes`, so a small file that would unpack to gigabytes costs nothing.
std::string unpackGzip(const std::string& packed, std::size_t maxBytes, std::string& unpacked);

}  // namespace kit
