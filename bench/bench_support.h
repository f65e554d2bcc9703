// What the benchmark programs share: the staged game folder, the trace sent
// to /dev/null while a measurement runs, and a reporter that keeps the
// figures so a program can print how they compare.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace bench_support {

#ifdef LEXITURA_GAME_DIR
inline const char* const GameDir = LEXITURA_GAME_DIR;
#else
inline const char* const GameDir = "game";
#endif

// Makes the game folder the current directory, as the game does at start.
inline bool enterGameFolder() { return chdir(GameDir) == 0; }

// While alive, standard output goes to /dev/null: the game's trace is
// written as usual but costs only what writing it costs. The benchmark's
// own report comes after the measured loop, once standard output is back.
class TraceToNull {
public:
    TraceToNull() {
        const int null = open("/dev/null", O_WRONLY);
        redirect(null);
        if (null >= 0) close(null);
    }
    // Sends the trace to an open file instead (to look at it afterwards).
    explicit TraceToNull(int fd) { redirect(fd); }
    ~TraceToNull() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    TraceToNull(const TraceToNull&) = delete;
    TraceToNull& operator=(const TraceToNull&) = delete;

private:
    void redirect(int fd) {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        if (fd >= 0) dup2(fd, STDOUT_FILENO);
    }
    int saved_ = -1;
};

// Seconds by the steady clock since `start`.
inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of this thread, in seconds: what a step costs, not
// counting the time the system gives to other programs meanwhile.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What two steps measured in turn took, all pairs together, in seconds.
struct InTurnSeconds {
    double first = 0, second = 0;
};

// Runs `first` and then `second` once an iteration, each timed alone, so
// both meet the same load of the machine; the pair's sum is the iteration's
// manual time. A `first` that returns a bool ends the run on false, having
// said why with SkipWithError.
template <typename First, typename Second>
InTurnSeconds timeInTurn(benchmark::State& state, First&& first, Second&& second) {
    InTurnSeconds total;
    for (auto _ : state) {
        const auto firstBegins = std::chrono::steady_clock::now();
        if constexpr (std::is_same_v<decltype(first()), bool>) {
            if (!first()) break;
        } else {
            first();
        }
        const double firstSeconds = secondsSince(firstBegins);
        const auto secondBegins = std::chrono::steady_clock::now();
        second();
        const double secondSeconds = secondsSince(secondBegins);
        total.first += firstSeconds;
        total.second += secondSeconds;
        state.SetIterationTime(firstSeconds + secondSeconds);
    }
    return total;
}

// The milliseconds a pair of each step as the counters `firstKey` and
// `secondKey` (their ratio, whichever way round, is the caller's).
inline void setInTurnCounters(benchmark::State& state, const InTurnSeconds& total, const char* firstKey,
                              const char* secondKey) {
    const double pairs = static_cast<double>(state.iterations());
    state.counters[firstKey] = total.first / pairs * 1e3;
    state.counters[secondKey] = total.second / pairs * 1e3;
}

// The console report, plus the real time per iteration of every benchmark
// by name (the median when there are repetitions), in seconds.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only, so a captured report stays plain text.
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = run.run_name.function_name;
            if (median || medianSeen_.count(name) == 0) {
                seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto& [key, counter] : run.counters) counters_[name + "/" + key] = counter.value;
                if (median) medianSeen_[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // Seconds per iteration of the named benchmark; negative when it did not run.
    double seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? -1.0 : found->second;
    }

    // A user counter of the named benchmark (the median when there are
    // repetitions); negative when it did not run.
    double counter(const std::string& name, const std::string& key) const {
        const auto found = counters_.find(name + "/" + key);
        return found == counters_.end() ? -1.0 : found->second;
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, double> counters_;
    std::map<std::string, bool> medianSeen_;
};

// The two closing lines of a measurement against a reference: both measured
// separately, then in turn (pair by pair, whose counters `firstKey` and
// `secondKey` hold milliseconds and "ratio" their ratio), judged by `limit`.
inline void printRatioFigures(const RecordingReporter& reporter, const char* firstLabel, const char* secondLabel,
                              const char* firstAlone, const char* secondAlone, const char* paired, const char* firstKey,
                              const char* secondKey, double limit) {
    const double first = reporter.seconds(firstAlone);
    const double second = reporter.seconds(secondAlone);
    if (first > 0 && second > 0)
        std::printf("separately: %s %.1f ms, %s %.1f ms (ratio %.2fx)\n", firstLabel, first * 1e3, secondLabel,
                    second * 1e3, first / second);
    const double pairedFirstMs = reporter.counter(paired, firstKey);
    const double pairedSecondMs = reporter.counter(paired, secondKey);
    if (pairedFirstMs > 0 && pairedSecondMs > 0) {
        const double ratio = reporter.counter(paired, "ratio");
        std::printf("%s %.1f ms, %s %.1f ms, ratio %.2fx (in turn; limit %.1fx): %s\n", firstLabel, pairedFirstMs,
                    secondLabel, pairedSecondMs, ratio, limit, ratio <= limit ? "ok" : "TOO SLOW");
    }
}

}  // namespace bench_support
