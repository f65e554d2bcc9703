// Launch to the first title frame in a real window (run under a display,
// e.g. xvfb-run): the real game with its trace going to a file, asked to
// quit when frame 4 begins, right after the first title frame is shown (the
// window's test seam LEXITURA_TEST_QUIT_FRAME). At most 250 ms with SDL's
// software renderer, the one the game picks without a GPU; SDL's OpenGL
// renderer is measured beside it for comparison.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"

extern char** environ;

namespace {

constexpr double WindowStartupLimitMs = 250;

std::string tracePath;

// The environment of this process plus `extra`.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    variables.insert(variables.end(), extra.begin(), extra.end());
    return variables;
}

// Runs the game in a window to its first title frame; its exit status, or -1.
int runWindowToFirstTitleFrame(const std::vector<std::string>& extraEnvironment) {
    std::string program = std::string(bench_support::GameDir) + "/lexitura";
    std::vector<std::string> variables = environmentWith({"LEXITURA_TEST_QUIT_FRAME=4", "SDL_AUDIODRIVER=dummy"});
    variables.insert(variables.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, tracePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void runWindowBenchmark(benchmark::State& state, const std::vector<std::string>& extraEnvironment) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run it under xvfb-run");
        return;
    }
    for (auto _ : state) {
        if (runWindowToFirstTitleFrame(extraEnvironment) != 0) {
            state.SkipWithError("the game did not run to its first title frame in a window");
            break;
        }
    }
}

void WindowStartupToFirstTitleFrame(benchmark::State& state) { runWindowBenchmark(state, {}); }

void WindowStartupWithOpenGlRenderer(benchmark::State& state) {
    runWindowBenchmark(state, {"SDL_RENDER_DRIVER=opengl"});
}

}  // namespace

BENCHMARK(WindowStartupToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(WindowStartupWithOpenGlRenderer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    char name[] = "/tmp/lexitura_window_trace_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) {
        std::fprintf(stderr, "bench_window_startup: cannot make the trace file\n");
        return 1;
    }
    close(fd);
    tracePath = name;
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(tracePath.c_str());

    const double software = reporter.seconds("WindowStartupToFirstTitleFrame");
    const double openGl = reporter.seconds("WindowStartupWithOpenGlRenderer");
    if (software > 0)
        std::printf(
            "window start-up to the first title frame %.0f ms (software renderer; OpenGL %.0f ms), "
            "limit %.0f ms: %s\n",
            software * 1e3, openGl * 1e3, WindowStartupLimitMs,
            software * 1e3 <= WindowStartupLimitMs ? "ok" : "TOO SLOW");
    return 0;
}
