// Long texts on the companion panel and the replay screen: a line cut to
// the panel's width however long its text (a dictionary's sense, a record's
// field), against the cut that took one character off at a time and
// measured the whole line again; and a record whose date line is 300,000
// characters, which is refused as it is read. Each must take well under a
// frame (16.7 ms).
#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "core/process_wide.h"
#include "game/game_record.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/panel/panel_meaning.h"
#include "shell/panel/panel_view.h"

namespace {

constexpr double FrameLimitMs = 16.7;
constexpr int LineWidth = kit::PanelWidth - 8;

void startKit() {
    resetProgramState();
    kit::KitOptions options;
    options.headless = true;
    kit::configure(options);
    kit::initKit();
    kit::initGraphics();
}

std::string senseOf(std::size_t length) {
    std::string text = "go after with the intent to catch";
    while (text.size() < length) text += " and again after it";
    text.resize(length);
    return text;
}

// The cut as it was: a character off the end until the text and "..." fit.
std::string cutOneAtATime(const std::string& text, int width) {
    if (panelTextWidth(text, false) <= width) return text;
    std::string cut = text;
    while (!cut.empty() && panelTextWidth(cut + "...", false) > width) cut.pop_back();
    return cut + "...";
}

void FitLongLine(benchmark::State& state) {
    startKit();
    const std::string text = senseOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fitText(text, LineWidth, false));
}
BENCHMARK(FitLongLine)->Arg(100)->Arg(5000)->Arg(20000)->Arg(300000)->Unit(benchmark::kMicrosecond);

void FitOneCharacterAtATime(benchmark::State& state) {
    startKit();
    const std::string text = senseOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(cutOneAtATime(text, LineWidth));
}
BENCHMARK(FitOneCharacterAtATime)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The sense's panel line as the frame builds it: the line made, then cut.
void LongSensePanelLine(benchmark::State& state) {
    startKit();
    const WordMeaning meaning{{{"dog", "n.", senseOf(static_cast<std::size_t>(state.range(0)))}}};
    for (auto _ : state) benchmark::DoNotOptimize(fitText(meaningLines("DOG", meaning).front(), LineWidth, false));
}
BENCHMARK(LongSensePanelLine)->Arg(20000)->Unit(benchmark::kMicrosecond);

void ReadRecordWithLongDate(benchmark::State& state) {
    GameRecord record;
    record.header.date = recordDate(1000000000) + std::string(300000, '9');
    record.header.letters = "AAAAABBCCDDEEEEEFGHIIIILMNNOOPRRSSTTUV01";
    record.header.bag = "AAABCDEEEFGHIILMNNOOPRRSTUV";
    record.header.racks[0] = "CATS0EIO";
    record.header.racks[1] = "ABDEINRS";
    const std::string text = formatRecord(record);
    for (auto _ : state) {
        GameRecord read;
        const ReadProblem problem = readRecord(text, read);
        if (problem.ok()) {
            state.SkipWithError("the long date was read");
            break;
        }
    }
}
BENCHMARK(ReadRecordWithLongDate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_panel_text: cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* name : {"FitLongLine", "LongSensePanelLine", "ReadRecordWithLongDate"}) {
        const double ms = reporter.seconds(name) * 1e3;
        if (ms < 0) continue;
        std::printf("long text %s %.3f ms (limit %.1f ms): %s\n", name, ms, FrameLimitMs,
                    ms <= FrameLimitMs ? "ok" : "TOO SLOW");
    }
    return 0;
}
