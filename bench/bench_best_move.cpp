// The computer's best move by equity on the real word lists: a fixed set of
// mid-game positions per language, met in seeded self-play games of the
// computer against itself (generated when the program starts, the same on
// every run), searched with the racks as dealt and again with both jokers
// on the rack. Each search is timed on its own, in processor time of the
// thread (the machine is shared, and a wall clock would time the other
// programs too) and in real time; the figures are the median, the 99th
// percentile and the worst search of the set, judged on processor time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/language_data.h"
#include "opponent/lexicon.h"
#include "opponent/move_search.h"
#include "opponent/rack_leave.h"
#include "tools/mid_game_positions.h"
#include "tools/self_play_setup.h"

namespace {

constexpr std::size_t PositionsPerLanguage = 1000;

struct Limits {
    double p99Ms, worstMs;
};
constexpr Limits AsDealtLimits{5.0, 15.0};
constexpr Limits TwoJokersLimits{25.0, 50.0};

struct Latencies {
    double p50Ms = 0, p99Ms = 0, worstMs = 0;
};

Latencies percentiles(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    Latencies latencies;
    if (ms.empty()) return latencies;
    const auto at = [&](double share) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(share * static_cast<double>(ms.size())))];
    };
    latencies.p50Ms = at(0.50);
    latencies.p99Ms = at(0.99);
    latencies.worstMs = ms.back();
    return latencies;
}

// The same position with both jokers on the rack, in place of its last
// tiles that are no jokers (a rack with empty positions fills those first).
OpponentPosition withBothJokers(OpponentPosition position) {
    bool held[2] = {};
    for (std::uint8_t tile : position.rack)
        if (tile == '0' || tile == '1') held[tile - '0'] = true;
    for (int joker = 0; joker < 2; ++joker) {
        if (held[joker]) continue;
        int at = -1;
        for (int k = RackSize - 1; k >= 0 && at < 0; --k)
            if (position.rack[k] == 0) at = k;
        for (int k = RackSize - 1; k >= 0 && at < 0; --k)
            if (position.rack[k] != '0' && position.rack[k] != '1') at = k;
        if (at >= 0) position.rack[at] = static_cast<std::uint8_t>('0' + joker);
    }
    return position;
}

// The shared mid-game positions, their games' trace sent to /dev/null.
std::vector<OpponentPosition> benchmarkPositions(OpponentLanguage& words) {
    bench_support::TraceToNull trace;
    return midGamePositions(fullLexicon(words), words.leave, PositionsPerLanguage);
}

// Times every search; fills the processor-time and the real-time figures.
void timeSearches(OpponentLanguage& words, const std::vector<OpponentPosition>& positions, Latencies& processor,
                  Latencies& real, long& moves) {
    std::vector<double> processorMs, realMs;
    processorMs.reserve(positions.size());
    realMs.reserve(positions.size());
    moves = 0;
    for (const OpponentPosition& position : positions) {
        const auto start = std::chrono::steady_clock::now();
        const double startSeconds = bench_support::threadSeconds();
        MoveSearch search;
        startMoveSearch(search, position, fullLexicon(words), words.leave);
        while (!continueMoveSearch(search, 1L << 40)) {
        }
        const OpponentChoice choice = moveSearchResult(search);
        processorMs.push_back((bench_support::threadSeconds() - startSeconds) * 1e3);
        realMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(choice);
        moves += choice.exchange ? 0 : 1;
    }
    processor = percentiles(processorMs);
    real = percentiles(realMs);
}

void runBestMove(benchmark::State& state, const char* language, bool bothJokers) {
    std::string problem;
    OpponentLanguage words;
    if (!loadSelfPlayLanguage(bench_support::GameDir, language, words, problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    std::vector<OpponentPosition> positions = benchmarkPositions(words);
    if (bothJokers)
        for (OpponentPosition& position : positions) position = withBothJokers(position);
    Latencies processor, real;
    long moves = 0;
    for (auto _ : state) timeSearches(words, positions, processor, real, moves);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["moves_found"] = static_cast<double>(moves);
    state.counters["p50_ms"] = processor.p50Ms;
    state.counters["p99_ms"] = processor.p99Ms;
    state.counters["worst_ms"] = processor.worstMs;
    state.counters["real_p99_ms"] = real.p99Ms;
    state.counters["real_worst_ms"] = real.worstMs;
}

void BestMoveItalianAsDealt(benchmark::State& state) { runBestMove(state, "ita", false); }
void BestMoveItalianBothJokers(benchmark::State& state) { runBestMove(state, "ita", true); }
void BestMoveEnglishAsDealt(benchmark::State& state) { runBestMove(state, "eng", false); }
void BestMoveEnglishBothJokers(benchmark::State& state) { runBestMove(state, "eng", true); }

}  // namespace

BENCHMARK(BestMoveItalianAsDealt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BestMoveItalianBothJokers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BestMoveEnglishAsDealt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BestMoveEnglishBothJokers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Row {
        const char* name;
        const char* label;
        Limits limits;
    };
    const Row rows[] = {
        {"BestMoveItalianAsDealt", "Italian, racks as dealt", AsDealtLimits},
        {"BestMoveItalianBothJokers", "Italian, both jokers", TwoJokersLimits},
        {"BestMoveEnglishAsDealt", "English, racks as dealt", AsDealtLimits},
        {"BestMoveEnglishBothJokers", "English, both jokers", TwoJokersLimits},
    };
    for (const Row& row : rows) {
        const double p50 = reporter.counter(row.name, "p50_ms");
        const double p99 = reporter.counter(row.name, "p99_ms");
        const double worst = reporter.counter(row.name, "worst_ms");
        if (p99 < 0) continue;
        const bool within = p99 <= row.limits.p99Ms && worst <= row.limits.worstMs;
        std::printf(
            "best move over self-play games, %s: p50 %.2f ms, p99 %.2f ms, worst %.2f ms of processor time (real time "
            "p99 %.2f ms, "
            "worst %.2f ms; limits p99 %.0f ms, worst %.0f ms): %s\n",
            row.label, p50, p99, worst, reporter.counter(row.name, "real_p99_ms"),
            reporter.counter(row.name, "real_worst_ms"), row.limits.p99Ms, row.limits.worstMs,
            within ? "ok" : "TOO SLOW");
    }
    benchmark::Shutdown();
    return 0;
}
