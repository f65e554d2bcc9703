// The title screen run headless: 10,000 frames of the frame loop, nothing
// held, after the real start-up (trace to /dev/null, not measured). The
// loop must manage at least 5,000 frames per second.
#include <cstdio>

#include "bench/bench_support.h"
#include "core/process_wide.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "tests/support/test_state.h"

namespace {

constexpr double FramesPerSecondFloor = 5000.0;
constexpr int FramesPerRun = 10000;

// The kit headless with no button ever held and no quit request, the
// platform start and the start-up sequence, then the one plain green frame
// of the reset state: what is left is the title screen, frame after frame.
bool startOnTitleScreen() {
    static bool started = false;
    static bool onTitle = false;
    if (started) return onTitle;
    started = true;
    resetProgramState();
    kit::KitOptions options;
    options.headless = true;
    options.heldAt = [](long) { return static_cast<std::uint32_t>(0); };
    kit::configure(options);
    bench_support::TraceToNull trace;
    initPlatform();
    runStartupSequence(testSession);
    runFrame(testSession);
    onTitle = screens.screenState == ScreenTitle;
    return onTitle;
}

void TitleScreenFrames(benchmark::State& state) {
    if (!startOnTitleScreen()) {
        state.SkipWithError("the start-up did not reach the title screen");
        return;
    }
    {
        bench_support::TraceToNull trace;
        for (auto _ : state) {
            for (int frame = 0; frame < FramesPerRun; ++frame) runFrame(testSession);
            benchmark::DoNotOptimize(kit::canvasPixels()[0]);
        }
    }
    if (screens.screenState != ScreenTitle) {
        state.SkipWithError("the title screen was left");
        return;
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(FramesPerRun), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(TitleScreenFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_title_frames: cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double runSeconds = reporter.seconds("TitleScreenFrames");
    if (runSeconds <= 0) return 0;
    const double framesPerSecond = FramesPerRun / runSeconds;
    std::printf("title frames %.0f per second (%d frames in %.1f ms; floor %.0f per second): %s\n", framesPerSecond,
                FramesPerRun, runSeconds * 1e3, FramesPerSecondFloor,
                framesPerSecond >= FramesPerSecondFloor ? "ok" : "TOO SLOW");
    return 0;
}
