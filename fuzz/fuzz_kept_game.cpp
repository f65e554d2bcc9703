// The kept game as a crash, a disk or a player might leave it: it reads or
// is refused, and what reads is what the game would write again.
#include "fuzz/record_file_harness.h"
#include "game/kept_game_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::RecordFileForm<KeptGame> form{"kept game",
                                                     KeptGameFormatVersion,
                                                     "a kept game that read does not read once written again",
                                                     "a kept game written again reads as another",
                                                     readKeptGame,
                                                     formatKeptGame};
    return fuzz::fuzzRecordFile(form, data, size);
}
