// Launch to the first title frame in a real window (run under a display,
// e.g. scripts/with-display.sh): the real game with its trace going to a
// file, from just before it is started to the moment its first title frame
// (frame 3, after the two start-up frames and the plain one) went to the
// screen, as the game names it on standard error through its test seam
// LEXITURA_TEST_FRAME_TIMES; it is asked to quit when frame 4 begins
// (LEXITURA_TEST_QUIT_FRAME), and the whole run to its exit is shown beside.
// At most 250 ms with SDL's software renderer, the one the game picks
// without a GPU; SDL's OpenGL renderer is measured beside it for comparison.
// The companion panel shown and hidden are timed in turn, on two game
// folders that differ only in their panel.cfg: shown at most 10% slower.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"

extern char** environ;

namespace {

constexpr double WindowStartupLimitMs = 250;
constexpr double PanelShownLimit = 1.10;
constexpr long FirstTitleFrame = 3;

std::string tracePath;
std::string messagesPath;
// Game folders of links to the staged one, each with its own panel.cfg.
std::string panelShownFolder;
std::string panelHiddenFolder;

using Clock = std::chrono::steady_clock;

// When the game's messages say the frame went to the screen; false when they do not.
bool frameShownAt(long frame, Clock::time_point& shown) {
    std::ifstream messages(messagesPath);
    const std::string prefix = "lexitura: test: frame " + std::to_string(frame) + " shown at ";
    std::string line;
    while (std::getline(messages, line)) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        shown = Clock::time_point(std::chrono::microseconds(std::atoll(line.c_str() + prefix.size())));
        return true;
    }
    return false;
}

struct WindowRun {
    bool ok = false;
    double toTitleFrame = 0;  // seconds from the start to the first title frame on the screen
    double toExit = 0;        // seconds from the start to the end of the process
};

// The environment of this process plus `extra`.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    variables.insert(variables.end(), extra.begin(), extra.end());
    return variables;
}

// Runs the game in a window to its first title frame.
WindowRun runWindowToFirstTitleFrame(const std::vector<std::string>& extraEnvironment,
                                     const std::string& folder = bench_support::GameDir) {
    WindowRun run;
    // The build of the game with the window's test seams, on the staged game folder.
    std::string program = LEXITURA_SEAMS_GAME;
    std::string dataOption = "--data";
    std::string dataFolder = folder;
    std::vector<std::string> variables =
        environmentWith({"LEXITURA_TEST_QUIT_FRAME=" + std::to_string(FirstTitleFrame + 1),
                         "LEXITURA_TEST_FRAME_TIMES=1", "SDL_AUDIODRIVER=dummy"});
    variables.insert(variables.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, tracePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messagesPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* argv[] = {program.data(), dataOption.data(), dataFolder.data(), nullptr};
    pid_t child = 0;
    const Clock::time_point started = Clock::now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return run;
    const Clock::time_point ended = Clock::now();
    Clock::time_point shown;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !frameShownAt(FirstTitleFrame, shown)) return run;
    run.ok = true;
    run.toTitleFrame = std::chrono::duration<double>(shown - started).count();
    run.toExit = std::chrono::duration<double>(ended - started).count();
    return run;
}

void runWindowBenchmark(benchmark::State& state, const std::vector<std::string>& extraEnvironment) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run it under scripts/with-display.sh");
        return;
    }
    double toExit = 0;
    for (auto _ : state) {
        const WindowRun run = runWindowToFirstTitleFrame(extraEnvironment);
        if (!run.ok) {
            state.SkipWithError("the game did not run to its first title frame in a window");
            break;
        }
        state.SetIterationTime(run.toTitleFrame);
        toExit += run.toExit;
    }
    if (state.iterations() > 0) state.counters["to_exit_ms"] = toExit / static_cast<double>(state.iterations()) * 1e3;
}

void WindowStartupToFirstTitleFrame(benchmark::State& state) { runWindowBenchmark(state, {}); }

void WindowStartupWithOpenGlRenderer(benchmark::State& state) {
    runWindowBenchmark(state, {"SDL_RENDER_DRIVER=opengl"});
}

// Launch to the first title frame with the panel shown, then hidden, in turn.
void WindowStartupPanelShownAndHidden(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run it under scripts/with-display.sh");
        return;
    }
    if (panelShownFolder.empty() || panelHiddenFolder.empty()) {
        state.SkipWithError("the two game folders could not be made in /tmp");
        return;
    }
    double shown = 0, hidden = 0;
    for (auto _ : state) {
        const WindowRun withPanel = runWindowToFirstTitleFrame({}, panelShownFolder);
        const WindowRun withoutPanel = runWindowToFirstTitleFrame({}, panelHiddenFolder);
        if (!withPanel.ok || !withoutPanel.ok) {
            state.SkipWithError("the game did not run to its first title frame in a window");
            break;
        }
        shown += withPanel.toTitleFrame;
        hidden += withoutPanel.toTitleFrame;
        state.SetIterationTime(withPanel.toTitleFrame + withoutPanel.toTitleFrame);
    }
    if (state.iterations() > 0 && hidden > 0) {
        state.counters["shown_ms"] = shown / static_cast<double>(state.iterations()) * 1e3;
        state.counters["hidden_ms"] = hidden / static_cast<double>(state.iterations()) * 1e3;
        state.counters["ratio"] = shown / hidden;
    }
}

// A game folder of links to the staged one's data, with this panel.cfg;
// empty when it cannot be made.
std::string linkedGameFolder(const std::string& stem, const char* panelSetting) {
    std::string folder = "/tmp/" + stem + "_XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) return std::string();
    const std::string game = bench_support::GameDir;
    bool made = mkdir((folder + "/sys").c_str(), 0700) == 0 &&
                symlink((game + "/img").c_str(), (folder + "/img").c_str()) == 0 &&
                symlink((game + "/sys/lang").c_str(), (folder + "/sys/lang").c_str()) == 0 &&
                symlink((game + "/sys/table.txt").c_str(), (folder + "/sys/table.txt").c_str()) == 0;
    std::ofstream((folder + "/sys/panel.cfg").c_str()) << panelSetting;
    return made ? folder : std::string();
}

void removeLinkedGameFolder(const std::string& folder) {
    if (folder.empty()) return;
    for (const char* entry : {"/sys/panel.cfg", "/sys/lang", "/sys/table.txt", "/sys/lang.cfg", "/img"})
        std::remove((folder + entry).c_str());
    rmdir((folder + "/sys").c_str());
    rmdir(folder.c_str());
}

// A new empty file in /tmp named after `stem`; empty when none can be made.
std::string scratchFile(const std::string& stem) {
    std::string name = "/tmp/" + stem + "_XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) return std::string();
    close(fd);
    return name;
}

}  // namespace

BENCHMARK(WindowStartupToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(WindowStartupWithOpenGlRenderer)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(WindowStartupPanelShownAndHidden)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tracePath = scratchFile("lexitura_window_trace");
    messagesPath = scratchFile("lexitura_window_messages");
    if (tracePath.empty() || messagesPath.empty()) {
        std::fprintf(stderr, "bench_window_startup: cannot make its scratch files in /tmp\n");
        if (!tracePath.empty()) std::remove(tracePath.c_str());
        if (!messagesPath.empty()) std::remove(messagesPath.c_str());
        return 1;
    }
    panelShownFolder = linkedGameFolder("lexitura_panel_shown", "panel 1\n");
    panelHiddenFolder = linkedGameFolder("lexitura_panel_hidden", "panel 0\n");
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(tracePath.c_str());
    std::remove(messagesPath.c_str());
    removeLinkedGameFolder(panelShownFolder);
    removeLinkedGameFolder(panelHiddenFolder);

    const double software = reporter.seconds("WindowStartupToFirstTitleFrame");
    const double openGl = reporter.seconds("WindowStartupWithOpenGlRenderer");
    if (software > 0)
        std::printf(
            "window start-up to the first title frame on the screen %.0f ms (software renderer; OpenGL %.0f ms; "
            "to the exit after it %.0f ms), limit %.0f ms: %s\n",
            software * 1e3, openGl * 1e3, reporter.counter("WindowStartupToFirstTitleFrame", "to_exit_ms"),
            WindowStartupLimitMs, software * 1e3 <= WindowStartupLimitMs ? "ok" : "TOO SLOW");
    const double ratio = reporter.counter("WindowStartupPanelShownAndHidden", "ratio");
    if (ratio > 0)
        std::printf("with the companion panel shown %.0f ms, hidden %.0f ms (in turn), ratio %.2fx, limit %.2fx: %s\n",
                    reporter.counter("WindowStartupPanelShownAndHidden", "shown_ms"),
                    reporter.counter("WindowStartupPanelShownAndHidden", "hidden_ms"), ratio, PanelShownLimit,
                    ratio <= PanelShownLimit ? "ok" : "TOO SLOW");
    return 0;
}
