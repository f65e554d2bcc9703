// search_timing [GAME_DIR] [POSITIONS]: the computer's search timed on the
// mid-game positions of the best-move benchmark (seeded self-play games of
// the computer against itself, the same on every run), one language after
// the other, by the wall clock. Built natively and for node, so the two
// builds can be compared on the same positions (scripts/web-benchmark.js).
// The trace goes to standard output as usual; the figures go to standard
// error, one line a language:
//   search_timing: ita: 300 positions, 287 moves, total 812.4 ms, p50 2.10 ms, p99 9.80 ms, worst 14.20 ms
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/language_data.h"
#include "opponent/lexicon.h"
#include "opponent/move_search.h"
#include "opponent/rack_leave.h"
#include "tools/mid_game_positions.h"
#include "tools/self_play_setup.h"

namespace {

double at(const std::vector<double>& sorted, double share) {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size()));
    return sorted[std::min(sorted.size() - 1, index)];
}

}  // namespace

int main(int argc, char** argv) {
    // Loading a language enters the folder: the next one is found from anywhere.
    const std::string gameDir = std::filesystem::absolute(argc > 1 ? argv[1] : "game").string();
    const long count = argc > 2 ? std::atol(argv[2]) : 300;
    if (count <= 0) {
        std::fputs("usage: search_timing [GAME_DIR] [POSITIONS]\n", stderr);
        return 2;
    }
    for (const char* language : {"ita", "eng"}) {
        std::string problem;
        OpponentLanguage words;
        if (!loadSelfPlayLanguage(gameDir, language, words, problem)) {
            std::fprintf(stderr, "search_timing: %s\n", problem.c_str());
            return 1;
        }
        const std::vector<OpponentPosition> positions =
            midGamePositions(fullLexicon(words), words.leave, static_cast<std::size_t>(count));
        std::vector<double> ms;
        long moves = 0;
        for (const OpponentPosition& position : positions) {
            const auto start = std::chrono::steady_clock::now();
            MoveSearch search;
            startMoveSearch(search, position, fullLexicon(words), words.leave);
            while (!continueMoveSearch(search, std::numeric_limits<long>::max())) {
            }
            const OpponentChoice choice = moveSearchResult(search);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            moves += choice.exchange ? 0 : 1;
        }
        double total = 0;
        for (double one : ms) total += one;
        std::sort(ms.begin(), ms.end());
        std::fprintf(stderr,
                     "search_timing: %s: %zu positions, %ld moves, total %.1f ms, p50 %.2f ms, p99 %.2f ms, worst "
                     "%.2f ms\n",
                     language, positions.size(), moves, total, at(ms, 0.5), at(ms, 0.99), ms.back());
    }
    return 0;
}
