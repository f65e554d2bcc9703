/*
 * Inflates a gzip stream held in memory, 16 KiB at a time, into a local string that reaches the
 * caller only once zlib has reported the stream's end, its checksum included.
 */
#include "platform/gzip_data.h"

#include <zlib.h>

#include <climits>

#include "platform/files.h"

namespace kit {

std::string unpackGzip(const std::string& packed, std::size_t maxBytes, std::string& unpacked) {
    unpacked.clear();
    // A ten-byte header and an eight-byte trailer make 18 bytes the least a gzip stream can have.
    if (packed.size() < 18 || static_cast<unsigned char>(packed[0]) != 0x1f ||
        static_cast<unsigned char>(packed[1]) != 0x8b)
        return "is not gzip data";
    // zlib counts its input in a uInt, so the cast below would cut a longer size short.
    if (packed.size() > UINT_MAX) return "is larger than " + describeLimit(UINT_MAX);
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return "cannot be unpacked";
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    int status = Z_OK;
    char chunk[16384];
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        // A stream cut short stops with Z_BUF_ERROR: no progress is possible.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t got = sizeof chunk - stream.avail_out;
        // Tested before the append, so the output never passes the limit; exactly maxBytes is
        // accepted.
        if (out.size() + got > maxBytes) {
            inflateEnd(&stream);
            return "unpacks to more than " + describeLimit(maxBytes);
        }
        out.append(chunk, got);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return "is damaged";
    unpacked = std::move(out);
    return std::string();
}

}  // namespace kit
