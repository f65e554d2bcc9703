// The review of a whole game: a record of 60 turns (four Beginners, played
// by the game's own rules, the same on every run), each
// turn set against the Champion's move for its rack, in processor time of
// the thread, and the longest single call of the review's slices a frame
// makes in a headless run or in the page.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/language_data.h"
#include "core/process_wide.h"
#include "game/record_replay.h"
#include "lang/language_resources.h"
#include "opponent/game_review.h"
#include "opponent/opponent_language.h"
#include "tests/support/recorded_game.h"
#include "tests/support/test_state.h"

namespace {

constexpr std::size_t ReviewedTurns = 60;
constexpr double LimitSeconds = 5.0;

struct ReviewSetUp {
    int language = -1;
    recorded_game::RecordedGame played;
    std::vector<ReplayStep> steps;
    OpponentLanguage words;  // the language's indexes and leave table, which rules.words points into
    ReviewRules rules;
};

ReviewSetUp setUp;

// Per language: the worst review's seconds and the longest slice's.
struct Figures {
    bool measured = false;
    std::size_t turns = 0;
    double worstSeconds = 0, sliceSeconds = 0;
    long slices = 0;  // the frames it takes where it goes a slice a frame
};
Figures figures[2];

// The first deal whose game runs to 60 turns, cut there.
const ReviewSetUp& reviewSetUp(int language) {
    if (setUp.language == language) return setUp;
    setUp = ReviewSetUp{};
    resetProgramState();
    currentGame.language = static_cast<std::int16_t>(language);
    bench_support::TraceToNull trace;
    loadLanguageResources(currentGame.language);
    setUp.words = openOpponentLanguage(currentGame.language);
    // Games of two seats end at about 50 turns; four Beginners' last 55 to 60.
    const std::vector<PlayLevel> levels(4, PlayLevel::Beginner);
    for (std::uint32_t deal = 1; deal < 100; ++deal) {
        setUp.played = recorded_game::playRecordedGame(levels, levelWordsOf(setUp.words), 7000 + deal,
                                                       static_cast<int>(ReviewedTurns));
        if (setUp.played.record.turns.size() >= ReviewedTurns) break;
    }
    replaySteps(setUp.played.record, setUp.steps);
    setUp.rules.words = levelWordsOf(setUp.words);
    setUp.rules.premiums = currentGame.premiums;
    std::copy(std::begin(LetterValues), std::end(LetterValues), setUp.rules.letterValues);
    setUp.language = language;
    return setUp;
}

void ReviewOfSixtyTurns(benchmark::State& state) {
    const ReviewSetUp& ready = reviewSetUp(static_cast<int>(state.range(0)));
    Figures& kept = figures[state.range(0) == 1 ? 1 : 0];
    double worst = 0, total = 0, longestSlice = 0;
    int runs = 0;
    long slices = 0;
    for (auto _ : state) {
        GameReview review;
        const double start = bench_support::threadSeconds();
        startGameReview(review, ready.played.record, ready.steps, ready.rules);
        for (bool done = false; !done;) {
            const double sliceStart = bench_support::threadSeconds();
            done = continueGameReview(review, ReviewWorkPerFrame);
            longestSlice = std::max(longestSlice, bench_support::threadSeconds() - sliceStart);
            ++slices;
        }
        const double seconds = bench_support::threadSeconds() - start;
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        total += seconds;
        ++runs;
        kept.slices = slices;
        slices = 0;
        benchmark::DoNotOptimize(review.turns.data());
    }
    state.counters["turns"] = static_cast<double>(ready.played.record.turns.size());
    state.counters["cpu_s_mean"] = runs > 0 ? total / runs : 0;
    state.counters["cpu_s_worst"] = worst;
    state.counters["slice_ms_worst"] = longestSlice * 1000;
    state.counters["limit_s"] = LimitSeconds;
    kept.measured = true;
    kept.turns = ready.played.record.turns.size();
    kept.worstSeconds = worst;
    kept.sliceSeconds = longestSlice;
}
BENCHMARK(ReviewOfSixtyTurns)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_game_review: no game folder at %s\n", bench_support::GameDir);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const char* const names[2] = {"ita", "eng"};
    for (int language = 0; language < 2; ++language) {
        const Figures& kept = figures[language];
        if (!kept.measured) continue;
        if (kept.turns < ReviewedTurns) {
            std::printf("game review %s: no figure (no game of %zu turns)\n", names[language], ReviewedTurns);
            continue;
        }
        std::printf(
            "game review %s: %zu turns in %.2f s of processor time (limit %.0f s)%s; a slice a frame: %ld frames, the "
            "longest %.1f ms\n",
            names[language], kept.turns, kept.worstSeconds, LimitSeconds,
            kept.worstSeconds > LimitSeconds ? " TOO SLOW" : "", kept.slices, kept.sliceSeconds * 1e3);
    }
    return 0;
}
