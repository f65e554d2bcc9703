// The computer opponent's speed on the real word lists.
//
// - The word index is built after every language load: its build is timed
//   in turn with the dictionary load it follows (trace to /dev/null), pair
//   by pair, and may take at most half as long; the index must fit in 1 MiB.
// - Listing every legal move, on a quarter of those mid-game positions with
//   both jokers on the rack: at least 2 million moves a second.
// - The best move by equity (the whole search, as one call) over mid-game
//   positions: p99 at most 5 ms and the worst at most 15 ms with the racks
//   as dealt; p99 at most 25 ms and the worst at most 50 ms with both jokers.
//   Each position's time is the processor time of the search, the least of
//   three runs, so that the other programs of a busy machine do not stand
//   for the engine's worst case.
//
// - Each level's whole choice over the same positions, as dealt and with
//   both jokers: Beginner to Strong within the best move's limits; the
//   champion (every fourth position, its look ahead is some 150 searches)
//   p99 at most 250 ms. The hint is the strong level's choice for a
//   person's rack, the best move.
//
// The positions come from games the engine plays against itself, seeded, so
// every run measures the same ones.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "opponent/lexicon.h"
#include "opponent/move_generator.h"
#include "opponent/move_search.h"
#include "opponent/opponent_language.h"
#include "opponent/play_level.h"
#include "opponent/rack_leave.h"
#include "tests/support/opponent_games.h"
#include "tests/support/test_state.h"

namespace {

constexpr double BuildLimitRatio = 0.5;
constexpr double IndexLimitBytes = 1024.0 * 1024.0;
constexpr double ListLimitMovesPerSecond = 2e6;
constexpr int GamesPerLanguage = 24;
constexpr int TurnsPerGame = 30;
constexpr int FirstMidGameTurn = 2;

struct LimitsOfSearch {
    double p99Ms, worstMs;
};
constexpr LimitsOfSearch AsDealtLimits{5.0, 15.0};
constexpr LimitsOfSearch BothJokersLimits{25.0, 50.0};
constexpr LimitsOfSearch ChampionLimits{250.0, 1000.0};
constexpr int ChampionStride = 4;
const char* const LevelNames[PlayLevelCount] = {"Beginner", "Casual", "Strong", "Champion"};

const char* const LanguageNames[] = {"ita", "eng"};

// ---- One language at a time: its dictionary, index, leave table, positions --

struct LanguageSetUp {
    int language = -1;
    Lexicon graph;
    Lexicon vocabulary;
    RackLeave leave;
    std::vector<OpponentPosition> positions;  // mid-game, racks as dealt
};

LanguageSetUp setUp;

std::string readAll(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[65536];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
        std::fclose(file);
    }
    return text;
}

const LanguageSetUp& languageSetUp(int language) {
    if (setUp.language == language) return setUp;
    setUp = LanguageSetUp{};
    setUp.language = language;
    currentGame.language = static_cast<std::int16_t>(language);
    {
        bench_support::TraceToNull trace;
        loadDictionary(currentGame.language);
    }
    setUp.graph = buildLexiconFromDictionary();
    OpponentLanguage words = openOpponentLanguage(currentGame.language);
    setUp.vocabulary = commonLexicon(words);
    setUp.leave = loadRackLeave((std::string("sys/lang/lve.") + languageCode(currentGame.language)).c_str());
    const std::string letters = readAll(std::string("sys/lang/let.") + languageCode(currentGame.language));
    const PremiumGrid premiums = opponent_games::premiumTable(readAll("sys/table.txt"));
    for (int game = 0; game < GamesPerLanguage; ++game) {
        const std::vector<OpponentPosition> faced = opponent_games::selfPlayPositions(
            setUp.graph, setUp.leave, letters, premiums, static_cast<std::uint64_t>(1000 + game), TurnsPerGame);
        for (std::size_t turn = FirstMidGameTurn; turn < faced.size(); ++turn) setUp.positions.push_back(faced[turn]);
    }
    return setUp;
}

// ---- The index beside the load ------------------------------------------------

void IndexBuildBesideLoad(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    currentGame.language = static_cast<std::int16_t>(language);
    setUp.language = -1;  // the dictionary is reloaded here
    Lexicon graph;
    bench_support::InTurnSeconds total;
    {
        bench_support::TraceToNull trace;
        total = bench_support::timeInTurn(
            state, [] { loadDictionary(currentGame.language); }, [&graph] { graph = buildLexiconFromDictionary(); });
    }
    bench_support::setInTurnCounters(state, total, "load_ms", "build_ms");
    state.counters["ratio"] = total.second / total.first;
    state.counters["index_bytes"] = static_cast<double>(lexiconBytes(graph));
    state.counters["words"] = static_cast<double>(graph.wordCount);
}

// ---- The beginner's vocabulary index ---------------------------------------------

// Built on its first use, which is the frame a computer seat's turn begins
// in: the read of sys/lang/voc.<code> and the build of its index, timed
// together.
void VocabularyIndexBuild(benchmark::State& state) {
    languageSetUp(static_cast<int>(state.range(0)));
    double worstMs = 0;
    for (auto _ : state) {
        OpponentLanguage words = openOpponentLanguage(currentGame.language);  // no vocabulary's index yet
        const double begins = bench_support::threadSeconds();
        benchmark::DoNotOptimize(commonLexicon(words).root);
        const double ms = (bench_support::threadSeconds() - begins) * 1e3;
        worstMs = std::max(worstMs, ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["words"] = static_cast<double>(setUp.vocabulary.wordCount);
}

// ---- Listing every move with both jokers --------------------------------------

void ListEveryMoveBothJokers(benchmark::State& state) {
    const LanguageSetUp& set = languageSetUp(static_cast<int>(state.range(0)));
    // Every fourth position: a quarter of them list some six million moves.
    std::vector<OpponentPosition> positions;
    for (std::size_t i = 0; i < set.positions.size(); i += 4)
        positions.push_back(opponent_games::withBothJokers(set.positions[i]));
    long moves = 0;
    for (auto _ : state) {
        for (const OpponentPosition& position : positions) {
            const std::vector<PlannedMove> listed = listLegalMoves(position, set.graph, set.leave);
            moves += static_cast<long>(listed.size());
            benchmark::DoNotOptimize(listed.data());
        }
    }
    state.SetItemsProcessed(moves);
    state.counters["moves_per_second"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["moves_per_position"] =
        static_cast<double>(moves) / static_cast<double>(state.iterations() * positions.size());
}

// ---- The best move -------------------------------------------------------------

struct SearchFigures {
    double p50Ms = 0, p99Ms = 0, worstMs = 0, unitsPerMs = 0;
    std::size_t positions = 0;
};

SearchFigures searchFigures(const LanguageSetUp& set, bool bothJokers) {
    std::vector<double> times;
    long units = 0;
    double totalMs = 0;
    MoveSearch search;
    for (const OpponentPosition& dealt : set.positions) {
        const OpponentPosition position = bothJokers ? opponent_games::withBothJokers(dealt) : dealt;
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const double begins = bench_support::threadSeconds();
            startMoveSearch(search, position, set.graph, set.leave);
            while (!continueMoveSearch(search, 1L << 40)) {
            }
            const OpponentChoice choice = moveSearchResult(search);
            benchmark::DoNotOptimize(choice);
            best = std::min(best, (bench_support::threadSeconds() - begins) * 1e3);
        }
        times.push_back(best);
        totalMs += best;
        units += search.collector.work;
    }
    std::sort(times.begin(), times.end());
    SearchFigures figures;
    figures.positions = times.size();
    if (times.empty()) return figures;
    figures.p50Ms = times[times.size() / 2];
    figures.p99Ms = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    figures.worstMs = times.back();
    figures.unitsPerMs = static_cast<double>(units) / totalMs;
    return figures;
}

void BestMove(benchmark::State& state, bool bothJokers) {
    const LanguageSetUp& set = languageSetUp(static_cast<int>(state.range(0)));
    SearchFigures figures;
    for (auto _ : state) {
        const auto begins = std::chrono::steady_clock::now();
        figures = searchFigures(set, bothJokers);
        state.SetIterationTime(bench_support::secondsSince(begins));
    }
    state.counters["positions"] = static_cast<double>(figures.positions);
    state.counters["p50_ms"] = figures.p50Ms;
    state.counters["p99_ms"] = figures.p99Ms;
    state.counters["worst_ms"] = figures.worstMs;
    state.counters["units_per_ms"] = figures.unitsPerMs;
}

// ---- Each level's choice --------------------------------------------------------

void LevelChoice(benchmark::State& state) {
    const LanguageSetUp& set = languageSetUp(static_cast<int>(state.range(0)));
    const auto level = static_cast<PlayLevel>(state.range(1));
    const bool bothJokers = state.range(2) != 0;
    const std::size_t stride = level == PlayLevel::Champion ? ChampionStride : 1;
    const LevelWords words{&set.graph, &set.vocabulary, &set.leave};
    std::uint8_t setCounts[27] = {};
    for (char tile : readAll(std::string("sys/lang/let.") + LanguageNames[set.language]))
        if (tile >= 'A' && tile <= 'Z')
            ++setCounts[tile - 'A'];
        else if (tile == '0' || tile == '1')
            ++setCounts[JokerLeaveSlot];
    std::vector<double> times;
    for (auto _ : state) {
        const auto begins = std::chrono::steady_clock::now();
        times.clear();
        for (std::size_t i = 0; i < set.positions.size(); i += stride) {
            OpponentPosition position =
                bothJokers ? opponent_games::withBothJokers(set.positions[i]) : set.positions[i];
            std::copy(std::begin(setCounts), std::end(setCounts), position.setCounts);
            const double starts = bench_support::threadSeconds();
            LevelSearch search;
            startLevelSearch(search, level, position, words, positionSeed(position));
            while (!continueLevelSearch(search, MoveSearchWorkPerFrame)) {
            }
            benchmark::DoNotOptimize(levelSearchResult(search));
            times.push_back((bench_support::threadSeconds() - starts) * 1e3);
        }
        state.SetIterationTime(bench_support::secondsSince(begins));
    }
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["positions"] = static_cast<double>(times.size());
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["worst_ms"] = times.back();
}

void BestMoveAsDealt(benchmark::State& state) { BestMove(state, false); }
void BestMoveBothJokers(benchmark::State& state) { BestMove(state, true); }

}  // namespace

int main(int argc, char** argv) {
    // One name per language, so the report keeps both languages' figures.
    for (int language = 0; language < 2; ++language) {
        const std::string suffix = std::string("/") + LanguageNames[language];
        benchmark::RegisterBenchmark(("IndexBuildBesideLoad" + suffix).c_str(), IndexBuildBesideLoad)
            ->Arg(language)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(3.0);
        benchmark::RegisterBenchmark(("VocabularyIndexBuild" + suffix).c_str(), VocabularyIndexBuild)
            ->Arg(language)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(20);
        benchmark::RegisterBenchmark(("ListEveryMoveBothJokers" + suffix).c_str(), ListEveryMoveBothJokers)
            ->Arg(language)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark(("BestMoveAsDealt" + suffix).c_str(), BestMoveAsDealt)
            ->Arg(language)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BestMoveBothJokers" + suffix).c_str(), BestMoveBothJokers)
            ->Arg(language)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        for (int level = 0; level < PlayLevelCount; ++level)
            for (int jokers = 0; jokers < 2; ++jokers)
                benchmark::RegisterBenchmark(
                    (std::string("LevelChoice") + LevelNames[level] + (jokers ? "BothJokers" : "AsDealt") + suffix)
                        .c_str(),
                    LevelChoice)
                    ->Args({language, level, jokers})
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime()
                    ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool over = false;
    for (int language = 0; language < 2; ++language) {
        const std::string arg = std::string("/") + LanguageNames[language];
        const std::string index = "IndexBuildBesideLoad" + arg;
        const double ratio = reporter.counter(index, "ratio"), bytes = reporter.counter(index, "index_bytes");
        if (ratio > 0) {
            const bool ok = ratio <= BuildLimitRatio && bytes <= IndexLimitBytes;
            over = over || !ok;
            std::printf(
                "index %s: build %.1f ms beside load %.1f ms, ratio %.2fx (limit %.1fx), %.0f KiB (limit 1024): %s\n",
                LanguageNames[language], reporter.counter(index, "build_ms"), reporter.counter(index, "load_ms"), ratio,
                BuildLimitRatio, bytes / 1024.0, ok ? "ok" : "TOO SLOW");
        }
        const std::string list = "ListEveryMoveBothJokers" + arg;
        const double rate = reporter.counter(list, "moves_per_second");
        if (rate > 0) {
            const bool ok = rate >= ListLimitMovesPerSecond;
            over = over || !ok;
            std::printf("list moves %s, both jokers: %.2f million a second (%.0f a position; floor 2): %s\n",
                        LanguageNames[language], rate / 1e6, reporter.counter(list, "moves_per_position"),
                        ok ? "ok" : "TOO SLOW");
        }
        for (int jokers = 0; jokers < 2; ++jokers) {
            const std::string name = std::string(jokers ? "BestMoveBothJokers" : "BestMoveAsDealt") + arg;
            const LimitsOfSearch limits = jokers ? BothJokersLimits : AsDealtLimits;
            const double p99 = reporter.counter(name, "p99_ms"), worst = reporter.counter(name, "worst_ms");
            if (p99 <= 0) continue;
            const bool ok = p99 <= limits.p99Ms && worst <= limits.worstMs;
            over = over || !ok;
            std::printf(
                "best move %s, %s: p50 %.2f ms, p99 %.2f ms (limit %.0f), worst %.2f ms (limit %.0f) over %.0f "
                "positions: %s\n",
                LanguageNames[language], jokers ? "both jokers" : "as dealt", reporter.counter(name, "p50_ms"), p99,
                limits.p99Ms, worst, limits.worstMs, reporter.counter(name, "positions"), ok ? "ok" : "TOO SLOW");
        }
    }
    for (int language = 0; language < 2; ++language)
        for (int level = 0; level < PlayLevelCount; ++level)
            for (int jokers = 0; jokers < 2; ++jokers) {
                const std::string name = std::string("LevelChoice") + LevelNames[level] +
                                         (jokers ? "BothJokers" : "AsDealt") + "/" + LanguageNames[language];
                const LimitsOfSearch limits = level == static_cast<int>(PlayLevel::Champion) ? ChampionLimits
                                              : jokers                                       ? BothJokersLimits
                                                                                             : AsDealtLimits;
                const double p99 = reporter.counter(name, "p99_ms"), worst = reporter.counter(name, "worst_ms");
                if (p99 <= 0) continue;
                const bool ok = p99 <= limits.p99Ms && worst <= limits.worstMs;
                over = over || !ok;
                std::printf(
                    "level %s %s, %s: p50 %.2f ms, p99 %.2f ms (limit %.0f), worst %.2f ms (limit %.0f) over %.0f "
                    "positions: %s\n",
                    LevelNames[level], LanguageNames[language], jokers ? "both jokers" : "as dealt",
                    reporter.counter(name, "p50_ms"), p99, limits.p99Ms, worst, limits.worstMs,
                    reporter.counter(name, "positions"), ok ? "ok" : "TOO SLOW");
            }
    benchmark::Shutdown();
    return over ? 1 : 0;
}
