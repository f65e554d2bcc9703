// What keeping a game costs. Writing the kept game after a move may cost
// the frame at most 2 ms: the frame makes the file's text and hands it to
// the writer thread, which writes it through a temporary file, flushed to
// the disk and renamed, beside the frames (measured too); continuing a kept game up to its first game frame may
// take at most 1.2 times a plain start up to the first title frame,
// measured in turn, pair by pair, with the real game headless.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "game/kept_game_file.h"
#include "platform/files.h"

extern char** environ;

namespace {

constexpr double WriteLimitMs = 2.0;
constexpr double ContinueLimitRatio = 1.2;

std::string scratch;  // a folder of our own under /tmp

// A game of two seats sixty turns in, plays and exchanges in turn: about
// the size of a long game's kept file.
KeptGame longGame() {
    KeptGame kept;
    RecordHeader& h = kept.record.header;
    h.date = recordDate(1000000000);
    h.letters = std::string(80, 'A') + std::string(78, 'E') + "01";
    h.bag = std::string(144, 'E');
    h.racks[0] = "AAAAAAAA";
    h.racks[1] = "EEEEEEEE";
    for (int t = 0; t < 60; ++t) {
        RecordTurn turn;
        turn.shownTurn = t + 1;
        turn.seat = static_cast<std::int16_t>(t % 2);
        turn.rack = "AEAEAEAE";
        if (t % 4 == 3) {
            turn.kind = TurnKind::Exchange;
            turn.newRack = "EAEAEAEA";
            turn.bagAfter = std::string(100, 'E');
        } else {
            turn.row = 8;
            turn.col = 4;
            turn.direction = DirRight;
            turn.laid = "AEAE";
            turn.words = {{"AEAE", "EAEA"}, {"AE", "AE"}};
            turn.points = 12;
            turn.total = 12 * (t + 1);
            turn.drawn = "EEEE";
        }
        kept.record.turns.push_back(turn);
    }
    KeptPosition& p = kept.position;
    p.saved = h.date;
    p.turnCount = 60;
    for (int k = 0; k < 40; ++k) p.board[static_cast<std::size_t>(k)] = 'A';
    p.seats[0].rack = "AAAAAAAA";
    p.seats[1].rack = "EEEEEEEE";
    p.bag = std::string(h.letters.size() - 56, 'E');
    return kept;
}

// The writer thread's work for one move: the text and the durable write,
// waited for.
void KeptGameWriteAfterMove(benchmark::State& state) {
    const KeptGame kept = longGame();
    const std::string path = scratch + "/kept-game.txt";
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = formatKeptGame(kept);
        bytes = text.size();
        if (!kit::writeFileAtomically(path, text).empty()) {
            state.SkipWithError("the kept game could not be written");
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// The frame's cost of a write: the text made and handed to the writer,
// which is busy with the last one meanwhile (a newer file replaces one
// still waiting).
void KeptGameWriteInFrame(benchmark::State& state) {
    const KeptGame kept = longGame();
    const std::string path = scratch + "/kept-game-in-frame.txt";
    kit::setBackgroundFileWrites(true);
    for (auto _ : state) kit::writeFileSoon(path, formatKeptGame(kept));
    kit::setBackgroundFileWrites(false);  // after the timed loop: waits for the writer
    if (!kit::takeFailedFileWrites().empty()) state.SkipWithError("the kept game could not be written");
}

// The part of the write that is the frame's own work: the file's text.
void KeptGameText(benchmark::State& state) {
    const KeptGame kept = longGame();
    for (auto _ : state) benchmark::DoNotOptimize(formatKeptGame(kept));
}

// Runs the real game with `arguments`, its trace to /dev/null; its exit
// status, or -1 when it could not start.
int runGame(std::vector<std::string> arguments) {
    std::string program = std::string(bench_support::GameDir) + "/lexitura";
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The title is first drawn in frame 3, so a quit when frame 4 begins ends a
// plain start right after it; a continued game is drawn from frame 2 on, so
// its quit comes at frame 3.
bool plainStartToTitle() { return runGame({"--headless", "--script", scratch + "/title.script"}) == 0; }
bool continueToGameFrame() {
    return runGame({"--headless", "--script", scratch + "/game.script", "--state-dir", scratch + "/state",
                    "--continue"}) == 0;
}

void ContinueOverPlainStart(benchmark::State& state) {
    bench_support::InTurnSeconds total = bench_support::timeInTurn(
        state,
        [&state] {
            if (continueToGameFrame()) return true;
            state.SkipWithError("the kept game was not continued");
            return false;
        },
        [] { plainStartToTitle(); });
    if (state.error_occurred()) return;
    bench_support::setInTurnCounters(state, total, "continue_ms", "start_ms");
    state.counters["ratio"] = total.first / total.second;
}

void ContinueToFirstGameFrame(benchmark::State& state) {
    for (auto _ : state)
        if (!continueToGameFrame()) state.SkipWithError("the kept game was not continued");
}

void PlainStartToFirstTitleFrame(benchmark::State& state) {
    for (auto _ : state)
        if (!plainStartToTitle()) state.SkipWithError("the game did not start");
}

// A kept game to continue, as a player leaves one: against the computer,
// a few turns in, the player to move.
bool prepare() {
    char name[] = "/tmp/lexitura_bench_kept_XXXXXX";
    if (mkdtemp(name) == nullptr) return false;
    scratch = name;
    const auto write = [](const std::string& file, const std::string& text) {
        return kit::writeFileAtomically(scratch + "/" + file, text).empty();
    };
    return write("title.script", "4 quit\n") && write("game.script", "3 quit\n") &&
           write("play.script", "3 CROSS\n4\n5 CROSS\n6\n20 R\n21 R TRIANGLE\n22\n300 quit\n") &&
           runGame({"--headless", "--script", scratch + "/play.script", "--state-dir", scratch + "/state"}) == 0 &&
           std::filesystem::exists(scratch + "/state/kept-game.txt");
}

}  // namespace

BENCHMARK(KeptGameWriteAfterMove)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(KeptGameWriteInFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(KeptGameText)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(ContinueOverPlainStart)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK(ContinueToFirstGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(PlainStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!bench_support::enterGameFolder() || !prepare()) {
        std::fprintf(stderr, "bench_kept_game: cannot prepare a kept game in %s\n", bench_support::GameDir);
        return 1;
    }
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double frameMs = reporter.seconds("KeptGameWriteInFrame") * 1e3;
    const double diskMs = reporter.seconds("KeptGameWriteAfterMove") * 1e3;
    if (frameMs > 0)
        std::printf(
            "kept game written after a move: %.3f ms of the frame (limit %.1f ms): %s; %.2f ms on the "
            "writer thread\n",
            frameMs, WriteLimitMs, frameMs <= WriteLimitMs ? "ok" : "TOO SLOW", diskMs);
    bench_support::printRatioFigures(reporter, "continue", "plain start", "ContinueToFirstGameFrame",
                                     "PlainStartToFirstTitleFrame", "ContinueOverPlainStart", "continue_ms", "start_ms",
                                     ContinueLimitRatio);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
