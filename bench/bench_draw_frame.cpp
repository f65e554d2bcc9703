// The busiest frame of the game screen: all 16 x 9 visible squares laid,
// R held so the status block and the rack panel are drawn over them, with
// the real fonts and pictures. Drawing it must take at most 0.5 ms.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bench/bench_support.h"
#include "core/process_wide.h"
#include "core/resources.h"
#include "game/game_screen.h"
#include "lang/language_resources.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_state.h"

namespace {

constexpr double FrameLimitMs = 0.5;
constexpr int VisibleCols = 16;
constexpr int VisibleRows = 9;

// Wide letters and narrow ones, so every glyph size is met.
constexpr const char* BoardLetters = "MWAQZIOLESTRNUCDPVGHBF";

Player seatWithRack(const char* rack) {
    Player player = freshPlayer();
    std::memcpy(player.rack, rack, RackSize);
    player.rackCount = RackSize;
    player.lastTile = 6;
    player.direction = DirRight;
    return player;
}

void prepareScreen() {
    resetProgramState();
    kit::KitOptions options;
    options.headless = true;
    options.heldAt = [](long) { return static_cast<std::uint32_t>(kit::BtnR); };
    kit::configure(options);
    kit::initKit();
    kit::initGraphics();
    kit::setQuitOnLoadFailure(true);

    largeFont = kit::loadFont(SystemFontPath);
    smallFont = kit::loadFont(SystemFontPath);
    kit::setFontStyle(largeFont, 0.95f, 0xffffffff, 0xff000000);
    kit::setFontStyle(smallFont, 0.7f, 0xffffffff, 0xff000000);
    kit::setCurrentFont(largeFont);
    zeroImage = kit::loadImage("img/0.png");
    tableImage = kit::loadImage("img/table.png");
    cursorImage = kit::loadImage("img/sel.png");
    selectionImage = kit::loadImage("img/sel1.png");
    {
        bench_support::TraceToNull trace;
        currentGame.language = 0;
        loadLanguageResources(currentGame.language);  // the real menu texts
    }

    const Player seats[SeatCount] = {seatWithRack("MW0QZ1AE"), seatWithRack("IOLESTRN"), seatWithRack("UCDPVGHB"),
                                     seatWithRack("FAEIOUMW")};
    std::copy(std::begin(seats), std::end(seats), currentGame.seats);
    currentGame.playerCount = 4;  // the tallest score block
    currentGame.turnCount = 124;  // seat 1 to move: the rack with both jokers
    for (int seat = 0; seat < SeatCount; ++seat) currentGame.seats[seat].score = 1234 + seat;
    currentGame.playClock.playSeconds = 23 * 3600 + 59 * 60 + 59;
    screens.screenState = ScreenGame;
    screens.rackMode = RackSwap;  // the picked-up tile is marked too
    screens.swapFrom = 5;
    screens.rackCursor = 2;
    screens.viewCol = 0;
    screens.viewRow = 0;
    int letter = 0;
    for (int row = 0; row < VisibleRows; ++row)
        for (int col = 0; col < VisibleCols; ++col)
            currentGame.board.square[squareIndex(row, col)] = static_cast<std::uint8_t>(BoardLetters[letter++ % 22]);
}

void DrawBusiestGameFrame(benchmark::State& state) {
    prepareScreen();
    for (auto _ : state) {
        const kit::KeyState keys = kit::readKeys();
        kit::clearScreen(0xff00ff00);
        runGameScreen(keys);
        benchmark::DoNotOptimize(kit::canvasPixels()[0]);
    }
}

}  // namespace

BENCHMARK(DrawBusiestGameFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// bench_draw_frame --picture-to FILE: writes the busiest frame's raw pixels
// to FILE instead of measuring, to compare pictures between builds.
int writeOnePicture(const char* path) {
    prepareScreen();
    const kit::KeyState keys = kit::readKeys();
    kit::clearScreen(0xff00ff00);
    runGameScreen(keys);
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return 1;
    const std::size_t pixels = static_cast<std::size_t>(kit::ScreenWidth) * kit::ScreenHeight;
    const bool written = std::fwrite(kit::canvasPixels(), sizeof(std::uint32_t), pixels, file) == pixels;
    return std::fclose(file) == 0 && written ? 0 : 1;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool pictureOnly = argc >= 3 && std::strcmp(argv[1], "--picture-to") == 0;
    if (pictureOnly && argv[2][0] != '/') {
        std::fprintf(stderr, "bench_draw_frame: --picture-to needs an absolute path\n");
        return 2;
    }
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_draw_frame: cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    if (pictureOnly) return writeOnePicture(argv[2]);
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double frameMs = reporter.seconds("DrawBusiestGameFrame") * 1e3;
    if (frameMs <= 0) return 0;
    std::printf("busiest game frame %.3f ms (limit %.1f ms): %s\n", frameMs, FrameLimitMs,
                frameMs <= FrameLimitMs ? "ok" : "TOO SLOW");
    return 0;
}
