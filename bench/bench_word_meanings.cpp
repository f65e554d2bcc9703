// What a meaning costs the frame that first asks for it, on Debian's
// installed dictionaries (wordnet-base, dict-freedict-ita-eng): the first
// word of a run (the exception lists or the Italian dictionary read), a
// later new word (the English index searched on disk), and a word asked
// again (kept). Skipped where the dictionaries are missing.
#include <benchmark/benchmark.h>

#include <string>

#include "lang/word_meanings.h"
#include "tests/support/test_state.h"

namespace {

const char* const EnglishWords[] = {"CATS", "PLAYED", "MICE", "QUIZZES", "BETTER", "RUNNING", "ZEBRAS", "HOUSE"};
const char* const ItalianWords[] = {"GATTI", "CITTA", "CASE", "PARLATO", "BANCHI", "ACQUA", "BELLA", "ZZZZ"};

bool installed(benchmark::State& state) {
    resetProgramState();
    if (meaningsInstalled(0) && meaningsInstalled(1)) return true;
    state.SkipWithError("wordnet-base or dict-freedict-ita-eng is not installed");
    return false;
}

// Every lookup from nothing: the sources read afresh each time.
void BM_FirstMeaning(benchmark::State& state) {
    if (!installed(state)) return;
    const LanguageIndex language = static_cast<LanguageIndex>(state.range(0));
    std::size_t k = 0;
    for (auto _ : state) {
        setMeaningFolders(defaultMeaningFolders());
        const char* word = (language == 1 ? EnglishWords : ItalianWords)[k++ % 8];
        benchmark::DoNotOptimize(lookUpMeaning(language, word));
    }
}
BENCHMARK(BM_FirstMeaning)->Arg(0)->Arg(1)->ArgName("language")->Unit(benchmark::kMicrosecond);

// A new word once the sources are read: each word is forgotten before it
// is asked again.
void BM_NewWordMeaning(benchmark::State& state) {
    if (!installed(state)) return;
    const LanguageIndex language = static_cast<LanguageIndex>(state.range(0));
    lookUpMeaning(language, "A");
    std::size_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Forget the words, keep the read sources: the 257th lookup clears them.
        for (int n = 0; n < 256; ++n)
            lookUpMeaning(language,
                          std::string("QQ") + static_cast<char>('A' + n % 26) + static_cast<char>('A' + n / 26));
        state.ResumeTiming();
        const char* word = (language == 1 ? EnglishWords : ItalianWords)[k++ % 8];
        benchmark::DoNotOptimize(lookUpMeaning(language, word));
    }
}
BENCHMARK(BM_NewWordMeaning)->Arg(0)->Arg(1)->ArgName("language")->Unit(benchmark::kMicrosecond);

// The same word again, as the panel asks on every frame it is built.
void BM_KeptMeaning(benchmark::State& state) {
    if (!installed(state)) return;
    const LanguageIndex language = static_cast<LanguageIndex>(state.range(0));
    const char* word = language == 1 ? "CATS" : "GATTI";
    lookUpMeaning(language, word);
    for (auto _ : state) benchmark::DoNotOptimize(lookUpMeaning(language, word));
}
BENCHMARK(BM_KeptMeaning)->Arg(0)->Arg(1)->ArgName("language")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
