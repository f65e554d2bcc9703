// The computer opponent's move generator and search against the move rules,
// on boards, racks, premiums and leave tables made from the input.
#include "fuzz/fuzz_support.h"
#include "fuzz/opponent_fuzz_case.h"
#include "lang/dictionary.h"

namespace {
Lexicon graph;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    resetProgramState();
    fuzz::writeText("sys/lang/dic.ita", opponent_fuzz::dictionaryText());
    currentGame.language = 0;
    loadDictionary(currentGame.language);
    graph = buildLexiconFromDictionary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = opponent_fuzz::failureOf(graph, data, size);
    fuzz::check(failure.empty(), failure.c_str());
    return 0;
}
