// Frames while a person types and points, with the panel shown: the word
// line open over the whole board (each frame a letter typed or taken back,
// so the word is found on the rack, set up and the panel built and drawn
// again), and a click on a rack tile in the panel. Each frame must stay
// inside its 16.7 ms; the slowest one is reported beside the mean.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include "bench/bench_support.h"
#include "core/process_wide.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/panel_view.h"
#include "shell/start/startup_loading.h"
#include "tests/support/test_state.h"

namespace {

constexpr double FrameLimitMs = 16.7;

std::map<long, std::uint32_t> heldPlan;
std::map<long, kit::DeskInput> deskPlan;

void frameWith(std::uint32_t held, const kit::DeskInput& desk = {}) {
    heldPlan[kit::frameCount()] = held;
    deskPlan[kit::frameCount()] = desk;
    runFrame();
}

// A game of two people in the real game folder, the panel shown, the first
// rack known, the cursor on the centre.
void startGame() {
    resetProgramState();
    heldPlan.clear();
    deskPlan.clear();
    kit::KitOptions options;
    options.headless = true;
    options.heldAt = [](long frame) {
        auto next = heldPlan.upper_bound(frame);
        return next == heldPlan.begin() ? 0u : std::prev(next)->second;
    };
    options.deskInputAt = [](long frame) {
        auto at = deskPlan.find(frame);
        return at == deskPlan.end() ? kit::DeskInput{} : at->second;
    };
    options.quitFrame = -1;
    kit::configure(options);
    initPlatform();
    {
        bench_support::TraceToNull trace;
        loadStartupResources(testSession);
        startCompanionPanel(testSession, true, false);
        currentGame.seatKinds[1] = SeatPerson;
        for (int i = 0; i < 3; ++i) frameWith(0);
        frameWith(kit::BtnCross);
        frameWith(0);
        frameWith(kit::BtnCross);
        frameWith(0);
        frameWith(0);
    }
    std::memcpy(currentGame.seats[0].rack, "SERMONAI", RackSize);
    currentGame.seats[0].rackCount = RackSize;
    screens.cursorRow = 8;
    screens.cursorCol = 5;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void TypingFrame(benchmark::State& state) {
    startGame();
    bench_support::TraceToNull trace;
    frameWith(kit::DeskWordLine);
    const char* word = "SERMONI";
    int typed = 0;
    double slowest = 0;
    for (auto _ : state) {
        kit::DeskInput key;
        // Type the word, then take it back letter by letter, and again.
        if (typed < 7)
            key.typed = std::string(1, word[typed]);
        else
            key.editKeys.push_back(kit::EditKey::Backspace);
        typed = (typed + 1) % 14;
        const auto start = std::chrono::steady_clock::now();
        frameWith(0, key);
        slowest = std::max(slowest, millisecondsSince(start));
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(TypingFrame)->Unit(benchmark::kMillisecond);

void PointingFrame(benchmark::State& state) {
    startGame();
    bench_support::TraceToNull trace;
    frameWith(0);
    double slowest = 0;
    int clicks = 0;
    for (auto _ : state) {
        // A click on a rack tile (a letter more, or back when it is laid),
        // then on a square of the panel's board.
        kit::DeskInput click;
        int x = 0, y = 0;
        const bool onTile = clicks % 2 == 0;
        for (const PanelSpot& spot : testSession.panel.drawnView.spots)
            if ((spot.kind == PanelSpot::Kind::RackTile) == onTile) {
                x = (spot.x0 + spot.x1) / 2;
                y = (spot.y0 + spot.y1) / 2;
                if (onTile && spot.rackPosition == (clicks / 2) % RackSize) break;
            }
        click.pointer.push_back({kit::PointerEvent::Kind::Press, true, x, y, 0});
        click.pointer.push_back({kit::PointerEvent::Kind::Release, true, x, y, 0});
        clicks += 1;
        const auto start = std::chrono::steady_clock::now();
        frameWith(0, click);
        slowest = std::max(slowest, millisecondsSince(start));
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(PointingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_typed_move: cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* name : {"TypingFrame", "PointingFrame"}) {
        const double ms = reporter.seconds(name) * 1e3;
        if (ms < 0) continue;
        std::printf("typed move %s %.3f ms a frame (limit %.1f ms): %s\n", name, ms, FrameLimitMs,
                    ms <= FrameLimitMs ? "ok" : "TOO SLOW");
    }
    return 0;
}
