// Start-up against the dictionary load: the whole road from process start
// to the first title frame (the real game, headless, trace to /dev/null)
// against the dictionary load alone, measured in the same run, in turn, pair
// by pair, so both meet the same machine. Since the load's trace goes out in
// blocks rather than a write a word, the load is about 3 ms of a start-up of
// about 21 ms: the rest (the fonts, the board's picture, the first frames)
// is what the start-up is, and the limit only catches a start-up that grows
// past it (docs/benchmarks.md).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_support.h"
#include "lang/dictionary.h"
#include "tests/support/test_state.h"

extern char** environ;

namespace {

constexpr double StartupLimitRatio = 10.0;

// The title menus are first drawn in frame 3; the quit request when frame 4
// begins ends the run right after that picture is shown.
constexpr const char* QuitAfterFirstTitleFrame = "4 quit\n";

std::string scriptPath;

bool writeQuitScript() {
    char name[] = "/tmp/lexitura_bench_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return false;
    const std::string text = QuitAfterFirstTitleFrame;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    scriptPath = name;
    return written;
}

// Runs the real game once; its exit status, or -1 when it could not start.
int runGameToFirstTitleFrame() {
    std::string program = std::string(bench_support::GameDir) + "/lexitura";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string headless = "--headless", scriptOption = "--script";
    char* argv[] = {program.data(), headless.data(), scriptOption.data(), scriptPath.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void StartupToFirstTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (runGameToFirstTitleFrame() != 0) {
            state.SkipWithError("the game did not run to its first title frame");
            break;
        }
    }
}

void DictionaryLoadAlone(benchmark::State& state) {
    currentGame.language = 0;  // the Italian list, the one a first start loads
    bench_support::TraceToNull trace;
    for (auto _ : state) loadDictionary(currentGame.language);
}

// The two in turn, a start-up and then a dictionary load, so both meet the
// same load of the machine: the ratio of their sums is the figure to judge.
void StartupOverDictionaryLoad(benchmark::State& state) {
    currentGame.language = 0;
    bench_support::InTurnSeconds total;
    {
        // The game's own trace goes to /dev/null by its spawn; this is the load's.
        bench_support::TraceToNull trace;
        total = bench_support::timeInTurn(
            state,
            [&state] {
                if (runGameToFirstTitleFrame() == 0) return true;
                state.SkipWithError("the game did not run to its first title frame");
                return false;
            },
            [] { loadDictionary(currentGame.language); });
    }
    if (state.error_occurred()) return;
    bench_support::setInTurnCounters(state, total, "startup_ms", "dictionary_ms");
    state.counters["ratio"] = total.first / total.second;
}

}  // namespace

BENCHMARK(StartupOverDictionaryLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK(StartupToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(DictionaryLoadAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder() || !writeQuitScript()) {
        std::fprintf(stderr, "bench_startup: cannot prepare the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(scriptPath.c_str());

    bench_support::printRatioFigures(reporter, "start-up", "dictionary load", "StartupToFirstTitleFrame",
                                     "DictionaryLoadAlone", "StartupOverDictionaryLoad", "startup_ms", "dictionary_ms",
                                     StartupLimitRatio);
    return 0;
}
