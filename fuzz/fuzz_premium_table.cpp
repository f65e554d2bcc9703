// sys/table.txt as a player might leave it: any bytes, any length.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "lang/premium_grid.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetProgramState();
    fuzz::writeInput(PremiumTablePath, data, size);
    try {
        loadPremiumGrid(currentGame.premiums);
    } catch (const fuzz::LoadRefused&) {
        fuzz::check(false, "an existing premium table was refused");
    }
    // Square (i, j) is byte 18i + j minus '0'; squares at or past the first
    // zero byte (or the end) are plain.
    const std::size_t length = strnlen(reinterpret_cast<const char*>(data), size);
    for (int i = 0; i < BoardSize; ++i)
        for (int j = 0; j < BoardSize; ++j) {
            const std::size_t at = 18 * static_cast<std::size_t>(i) + static_cast<std::size_t>(j);
            const std::int8_t expected = at < length ? static_cast<std::int8_t>(data[at] - '0') : 0;
            fuzz::check(currentGame.premiums.kind[squareIndex(i, j)] == expected, "a square's kind is not its byte");
        }
    return 0;
}
