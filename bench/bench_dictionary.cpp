// The Italian dictionary: its load, its longest lookups and its size.
//
// The load, trace to /dev/null, may cost at most twice what merely writing
// and flushing its trace costs: the same lines, one write and one flush per
// word line and then the closing text, replayed from memory. The two are
// measured in turn, pair by pair, so both meet the same load of the machine.
// The lookups scan the longest list of the dictionary: its last word (found
// after every other comparison) and a word of that list's length and letter
// that is not in it (every comparison, then not found). The loaded word
// lists must be held in at most twice the size of their file.
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "lang/dictionary.h"
#include "tests/support/test_state.h"

namespace {

constexpr double LoadLimitRatio = 2.0;
constexpr double MemoryLimitFileSizes = 2.0;
constexpr const char* DictionaryPath = "sys/lang/dic.ita";
constexpr const char* ClosingText = "\nCharged Dictionary!  !\n\n";

// ---- The trace of one load, replayed without the load ----------------------

struct LoadTrace {
    std::string text;               // every word line, one after the other
    std::vector<std::size_t> ends;  // where each word line ends in text
};

LoadTrace loadTrace;

std::string readWhole(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
    return text;
}

// One load's trace captured in memory and cut into the writes the load makes.
bool captureLoadTrace() {
    std::FILE* capture = std::tmpfile();
    if (capture == nullptr) return false;
    {
        bench_support::TraceToNull trace(fileno(capture));
        loadDictionary(currentGame.language);
    }
    std::string whole = readWhole(capture);
    std::fclose(capture);
    const std::size_t closingLength = std::strlen(ClosingText);
    if (whole.size() < closingLength || whole.compare(whole.size() - closingLength, closingLength, ClosingText) != 0)
        return false;
    whole.resize(whole.size() - closingLength);
    loadTrace.ends.clear();
    for (std::size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1))
        loadTrace.ends.push_back(at + 1);
    if (loadTrace.ends.empty() || loadTrace.ends.back() != whole.size()) return false;
    loadTrace.text = std::move(whole);
    return true;
}

// What the load's trace alone costs: the same writes and flushes.
void writeLoadTraceOnly() {
    std::size_t begin = 0;
    for (const std::size_t end : loadTrace.ends) {
        std::fwrite(loadTrace.text.data() + begin, 1, end - begin, stdout);
        std::fflush(stdout);
        begin = end;
    }
    std::fputs(ClosingText, stdout);
    std::fflush(stdout);
}

// The replay must be byte for byte the load's trace, or the floor is not one.
bool replayMatchesLoad() {
    std::FILE* capture = std::tmpfile();
    if (capture == nullptr) return false;
    {
        bench_support::TraceToNull trace(fileno(capture));
        writeLoadTraceOnly();
    }
    const std::string replayed = readWhole(capture);
    std::fclose(capture);
    return replayed == loadTrace.text + ClosingText;
}

void DictionaryLoadOverTraceFloor(benchmark::State& state) {
    if (!captureLoadTrace() || !replayMatchesLoad()) {
        state.SkipWithError("the load's trace could not be captured and replayed");
        return;
    }
    bench_support::InTurnSeconds total;
    {
        bench_support::TraceToNull trace;
        total = bench_support::timeInTurn(
            state, [] { loadDictionary(currentGame.language); }, [] { writeLoadTraceOnly(); });
    }
    bench_support::setInTurnCounters(state, total, "load_ms", "floor_ms");
    state.counters["ratio"] = total.first / total.second;
    state.counters["trace_lines"] = static_cast<double>(loadTrace.ends.size() + 3);
}

void DictionaryLoadAlone(benchmark::State& state) {
    bench_support::TraceToNull trace;
    for (auto _ : state) loadDictionary(currentGame.language);
}

void TraceFloorAlone(benchmark::State& state) {
    if (loadTrace.ends.empty() && !captureLoadTrace()) {
        state.SkipWithError("the load's trace could not be captured");
        return;
    }
    bench_support::TraceToNull trace;
    for (auto _ : state) writeLoadTraceOnly();
}

// ---- Lookups on the longest list ---------------------------------------------

struct LongestList {
    int r = 0, j = 0;
    std::size_t words = 0;
};

LongestList longestList() {
    LongestList longest;
    for (int r = 0; r < DictionaryLengths; ++r)
        for (int j = 0; j < DictionaryLetters; ++j)
            if (dictionary.lists[r][j].count > longest.words) longest = {r, j, dictionary.lists[r][j].count};
    return longest;
}

// A word of the list's length and letter that the list does not hold.
std::string wordMissingFrom(const LongestList& longest) {
    const std::vector<std::string> list = dictionaryListWords(dictionary, longest.r, longest.j);
    const std::size_t length = static_cast<std::size_t>(longest.r + DictionaryMinLength);
    for (char filler = 'Z'; filler >= 'A'; --filler) {
        std::string word(length, filler);
        word[0] = static_cast<char>('A' + longest.j);
        if (std::find(list.begin(), list.end(), word) == list.end()) return word;
    }
    return std::string();
}

// Looks the word up over and over; the lookup upper-cases in place, which
// leaves an upper-case word as it is.
void runLookup(benchmark::State& state, std::string word, int expected) {
    if (word.empty()) {
        state.SkipWithError("no word to look up");
        return;
    }
    std::vector<char> buffer(word.begin(), word.end());
    buffer.push_back('\0');
    // One trace line per comparison: counted once, from a captured lookup.
    long comparisons = -1;
    if (std::FILE* capture = std::tmpfile()) {
        {
            bench_support::TraceToNull trace(fileno(capture));
            lookupWord(buffer.data());
        }
        const std::string text = readWhole(capture);
        std::fclose(capture);
        comparisons = static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    }
    int found = -1;
    {
        bench_support::TraceToNull trace;
        for (auto _ : state) {
            found = lookupWord(buffer.data());
            benchmark::DoNotOptimize(found);
        }
    }
    if (found != expected) {
        state.SkipWithError(expected ? "the last word was not found" : "the missing word was found");
        return;
    }
    state.counters["comparisons"] = static_cast<double>(comparisons);
}

void LookupLastWordOfLongestList(benchmark::State& state) {
    const LongestList longest = longestList();
    const std::vector<std::string> list = dictionaryListWords(dictionary, longest.r, longest.j);
    runLookup(state, list.empty() ? std::string() : list.back(), 1);
}

void LookupMissingWordInLongestList(benchmark::State& state) { runLookup(state, wordMissingFrom(longestList()), 0); }

// ---- Memory held ---------------------------------------------------------------

// The block of words and the table of lists that locate them in it.
std::size_t bytesHeldByLists(const Dictionary& held) { return held.words.capacity() + sizeof held.lists; }

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;  // small blocks and mapped ones
}

struct MemoryFigures {
    std::size_t listBytes = 0;
    long long heapGrowth = 0;
};

// The dictionary emptied, then one load into it: what the heap keeps after.
MemoryFigures measureMemory() {
    bench_support::TraceToNull trace;
    loadDictionary(currentGame.language);  // the trace's buffer and the language state, once
    dictionary = Dictionary{};
    const std::size_t before = heapInUse();
    loadDictionary(currentGame.language);
    const std::size_t after = heapInUse();
    MemoryFigures figures;
    figures.listBytes = bytesHeldByLists(dictionary);
    figures.heapGrowth = static_cast<long long>(after) - static_cast<long long>(before);
    return figures;
}

double mebibytes(double bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

BENCHMARK(DictionaryLoadOverTraceFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK(DictionaryLoadAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(TraceFloorAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(LookupLastWordOfLongestList)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(LookupMissingWordInLongestList)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_dictionary: cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    currentGame.language = 0;  // Italian
    // Measured first, in a heap no benchmark has churned yet.
    const MemoryFigures memory = measureMemory();
    const LongestList longest = longestList();
    const std::string lastWord =
        longest.words > 0 ? dictionaryListWords(dictionary, longest.r, longest.j).back() : std::string();
    const std::string missingWord = wordMissingFrom(longest);

    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench_support::printRatioFigures(reporter, "dictionary load", "its trace alone", "DictionaryLoadAlone",
                                     "TraceFloorAlone", "DictionaryLoadOverTraceFloor", "load_ms", "floor_ms",
                                     LoadLimitRatio);
    const double foundSeconds = reporter.seconds("LookupLastWordOfLongestList");
    const double missingSeconds = reporter.seconds("LookupMissingWordInLongestList");
    if (foundSeconds > 0 && missingSeconds > 0)
        std::printf(
            "lookup on the longest list (%d %d, %zu words of %d letters from %c): last word %s %.1f us, "
            "missing %s %.1f us\n",
            longest.r, longest.j, longest.words, longest.r + DictionaryMinLength, 'A' + longest.j, lastWord.c_str(),
            foundSeconds * 1e6, missingWord.c_str(), missingSeconds * 1e6);
    const double held =
        static_cast<double>(std::max<long long>(static_cast<long long>(memory.listBytes), memory.heapGrowth));
    // A sanitizer's allocator keeps the heap figures to itself: they read 0 there.
    char heapFigure[64] = "heap growth not measurable here";
    if (memory.heapGrowth > 0)
        std::snprintf(heapFigure, sizeof heapFigure, "%.2f MiB of heap growth",
                      mebibytes(static_cast<double>(memory.heapGrowth)));
    struct stat file {};
    const double fileBytes = stat(DictionaryPath, &file) == 0 ? static_cast<double>(file.st_size) : 0.0;
    const double limit = MemoryLimitFileSizes * fileBytes;
    std::printf(
        "dictionary memory %.2f MiB in the lists, %s, for a file of %.2f MiB (limit %.0fx the file, "
        "%.2f MiB): %s\n",
        mebibytes(static_cast<double>(memory.listBytes)), heapFigure, mebibytes(fileBytes), MemoryLimitFileSizes,
        mebibytes(limit), fileBytes > 0 && held <= limit ? "ok" : "TOO BIG");
    return 0;
}
