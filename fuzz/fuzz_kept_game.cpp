// The kept game as a crash, a disk or a player might leave it: it reads or
// is refused, and what reads is what the game would write again.
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/kept_game_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

namespace {

void readAndCompare(std::string_view bytes) {
    KeptGame kept;
    if (!readKeptGame(bytes, kept).ok()) return;
    const std::string again = formatKeptGame(kept);
    KeptGame back;
    fuzz::check(readKeptGame(again, back).ok(), "a kept game that read does not read once written again");
    fuzz::check(back == kept, "a kept game written again reads as another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAndCompare(bytes);
    // The same lines sealed with the right checksum, so that the mutations
    // reach the readers of the lines themselves.
    const std::size_t firstEnd = bytes.find('\n');
    const std::size_t checkStart = bytes.rfind("check ");
    if (firstEnd != std::string_view::npos && checkStart != std::string_view::npos && checkStart > firstEnd)
        readAndCompare(
            record_text::sealed("kept game", std::string(bytes.substr(firstEnd + 1, checkStart - firstEnd - 1))));
    return 0;
}
