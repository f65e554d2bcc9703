// The worst move a real game can meet, on the real Italian dictionary with
// the trace sent to /dev/null: it must fit in one frame (16.7 ms).
//
// The move lays 8 tiles in the middle of row 8 between board tiles, making a
// 13-letter main word; every square of it has a 9-letter cross word, up to
// the top edge or down to the bottom edge, alternating so that no two
// columns of tiles touch. All but one of the words stand reversed on the
// board, so a lookup first scans a whole list of thousands of words in vain
// and then finds the word read backwards near the end of one of the longest
// lists (words of 9 and 13 letters starting with S, A, I...): about 59,000
// comparisons, each a trace line. The refused variant puts a column that is
// no word either way last, so both of its lookups scan their whole lists.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_support.h"
#include "game/move.h"
#include "lang/dictionary.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"
#include "tests/support/test_state.h"

namespace {

constexpr double FrameLimitMs = 16.7;
constexpr int MainRow = 8;
constexpr int MainFirstCol = 2;
// Read left to right: DISABILITASSI backwards.
constexpr const char* MainWord = "ISSATILIBASID";
constexpr int MainLength = 13;
constexpr int NewTilesFrom = 2;  // main-word positions 2..9 are laid by the move
constexpr int NewTiles = 8;

struct CrossWord {
    const char* topToBottom;  // 9 letters; the main row holds its last (above) or first (below)
    bool above;               // rows 0..8, else rows 8..16
};

// One per square of the main word; each is a real word read backwards.
constexpr CrossWord CrossWords[MainLength] = {
    {"AIZIRETTI", true},  {"SVUOTIATE", false}, {"ATAILGOVS", true},  {"ANGOGREVS", false}, {"ACITSIRUT", true},
    {"IERETOUVS", false}, {"AVAGNISUL", true},  {"IARETOUVS", false}, {"ATARETTUB", true},  {"AZZETLEVS", false},
    {"AREILGEVS", true},  {"ITSATOUVS", false}, {"ATICILPUD", true},
};
// Stands in for the last cross word when the move is refused there: no word
// either way, so both of its lookups scan their whole lists.
constexpr CrossWord RefusedLastCrossWord = {"SVOLAZZOD", true};

Board boardBefore{};
Player mover{};
constexpr int TurnsPlayed = 30;
constexpr int BagTiles = 60;

void buildBoard(bool refusedAtLastCrossWord) {
    boardBefore = Board{};
    for (int k = 0; k < MainLength; ++k) {
        const CrossWord& cross = refusedAtLastCrossWord && k == MainLength - 1 ? RefusedLastCrossWord : CrossWords[k];
        const int col = MainFirstCol + k;
        const int top = cross.above ? MainRow - 8 : MainRow;
        for (int i = 0; i < 9; ++i) {
            const int row = top + i;
            // The move's own squares stay free; the rest of the column is on the board.
            const bool laidByMove = row == MainRow && k >= NewTilesFrom && k < NewTilesFrom + NewTiles;
            if (!laidByMove)
                boardBefore.square[squareIndex(row, col)] = static_cast<std::uint8_t>(cross.topToBottom[i]);
        }
    }
}

void prepareGame() {
    static bool loaded = false;
    if (!loaded) {
        bench_support::TraceToNull trace;
        currentGame.language = 0;
        loadDictionary(currentGame.language);
        loadPremiumGrid(currentGame.premiums);
        loaded = true;
    }
    for (Player& seat : currentGame.seats) seat = freshPlayer();
    mover = freshPlayer();
    for (int i = 0; i < NewTiles; ++i) mover.rack[i] = static_cast<std::uint8_t>(MainWord[NewTilesFrom + i]);
    mover.rackCount = RackSize;
    mover.lastTile = NewTiles - 1;
    mover.direction = DirRight;
    std::fill_n(currentGame.bag.tiles, BagTiles, 'E');
}

// The move as CROSS lays it on the game screen, its trace on standard output.
void playTheMove() {
    TraceSink trace = TraceSink::standardOutput();
    playMove(currentGame, loadedRules(), moveSetUpBy(currentGame.seats[0], screens.cursorRow, screens.cursorCol),
             trace);
}

// Puts the game back to just before the move, so every run meets the same board.
void setUpMove() {
    currentGame.board = boardBefore;
    currentGame.seats[0] = mover;
    currentGame.currentSeat = 0;
    currentGame.playerCount = 2;
    currentGame.turnCount = TurnsPlayed;
    currentGame.firstMovePending = 0;
    screens.cursorRow = MainRow;
    screens.cursorCol = MainFirstCol + NewTilesFrom;
    currentGame.bag.count = BagTiles;
}

// The trace of one move, counted in lines (one per comparison, and the rest).
long traceLinesOfOneMove() {
    std::FILE* capture = std::tmpfile();
    if (capture == nullptr) return -1;
    {
        bench_support::TraceToNull trace(fileno(capture));
        setUpMove();
        playTheMove();
    }
    std::rewind(capture);
    long lines = 0;
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) lines += c == '\n';
    std::fclose(capture);
    return lines;
}

void runWorstMove(benchmark::State& state, bool refusedAtLastCrossWord) {
    buildBoard(refusedAtLastCrossWord);
    prepareGame();
    const long lines = traceLinesOfOneMove();
    const bool accepted = currentGame.turnCount == TurnsPlayed + 1;
    if (accepted == refusedAtLastCrossWord) {
        state.SkipWithError(accepted ? "the move was accepted" : "the move was refused");
        return;
    }
    {
        bench_support::TraceToNull trace;
        for (auto _ : state) {
            setUpMove();
            playTheMove();
        }
    }
    state.counters["trace_lines"] = static_cast<double>(lines);
}

void PlayMoveWorstAccepted(benchmark::State& state) { runWorstMove(state, false); }
void PlayMoveWorstRefusedAtLastCrossWord(benchmark::State& state) { runWorstMove(state, true); }

// The same move as search code tries it: on a copy of the game, with no
// trace, the copy made afresh each time.
void PlayMoveWorstOnACopyWithoutTrace(benchmark::State& state) {
    buildBoard(false);
    prepareGame();
    setUpMove();
    const Game start = currentGame;
    const MoveAt move = moveSetUpBy(start.seats[0], screens.cursorRow, screens.cursorCol);
    TraceSink trace = TraceSink::nothing();
    for (auto _ : state) {
        Game copy = start;
        const MoveOutcome outcome = playMove(copy, loadedRules(), move, trace);
        benchmark::DoNotOptimize(outcome.total);
        if (!outcome.accepted) {
            state.SkipWithError("the move was refused");
            break;
        }
    }
}

}  // namespace

BENCHMARK(PlayMoveWorstAccepted)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(PlayMoveWorstRefusedAtLastCrossWord)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(PlayMoveWorstOnACopyWithoutTrace)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

// bench_play_move --trace-to FILE [refused]: writes the trace of one worst
// move to FILE instead of measuring, to compare traces between builds.
int writeOneTrace(const char* path, bool refusedAtLastCrossWord) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return 1;
    buildBoard(refusedAtLastCrossWord);
    prepareGame();
    {
        bench_support::TraceToNull trace(fileno(file));
        setUpMove();
        playTheMove();
    }
    std::fclose(file);
    return 0;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool traceOnly = argc >= 3 && std::strcmp(argv[1], "--trace-to") == 0;
    const std::string tracePath = traceOnly ? argv[2] : "";
    if (traceOnly && tracePath[0] != '/') {
        std::fprintf(stderr, "bench_play_move: --trace-to needs an absolute path\n");
        return 2;
    }
    if (!bench_support::enterGameFolder()) {
        std::fprintf(stderr, "bench_play_move: cannot enter the game folder %s\n", bench_support::GameDir);
        return 1;
    }
    if (traceOnly) return writeOneTrace(tracePath.c_str(), argc >= 4 && std::strcmp(argv[3], "refused") == 0);
    bench_support::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double accepted = reporter.seconds("PlayMoveWorstAccepted");
    const double refused = reporter.seconds("PlayMoveWorstRefusedAtLastCrossWord");
    const double worstMs = std::max(accepted, refused) * 1e3;
    if (worstMs <= 0) return 0;
    std::printf(
        "playMove worst case %.2f ms (accepted %.2f ms, refused at the last cross word %.2f ms; limit %.1f ms): %s\n",
        worstMs, accepted * 1e3, refused * 1e3, FrameLimitMs, worstMs <= FrameLimitMs ? "ok" : "TOO SLOW");
    return 0;
}
