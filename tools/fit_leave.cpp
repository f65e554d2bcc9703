// fit_leave: fits the rack-leave table of a language by self-play on the
// real word lists and writes it in the format of sys/lang/lve.<code>.
//
//   fit_leave --language ita|eng --output FILE [--games N] [--rounds R]
//             [--horizon H] [--simulate jokers|tiles] [--seed S] [--jobs J]
//             [--turns T] [--first P] [--game-dir DIR]
//
// Each round plays N games of the current table against itself (at first
// P: "greedy", the zero table, unless told "equity", the shipped table, or
// a leave file), fits the leave values by least squares over their turns,
// values the jokers (or, with --simulate tiles, every tile) by racks drawn on
// positions of games of the new table, and plays the next round with the
// result. Defaults: 4000 games, 3 rounds, seed 1, horizon 1 (the next turn
// alone), the jokers simulated.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "core/language_data.h"
#include "opponent/lexicon.h"
#include "platform/files.h"
#include "tools/leave_fit.h"
#include "tools/self_play_options.h"
#include "tools/self_play_pool.h"
#include "tools/self_play_setup.h"
#include "tools/self_play_summary.h"
#include "tools/tile_worth.h"

#ifndef LEXITURA_GAME_DIR
#define LEXITURA_GAME_DIR "game"
#endif

namespace {

// Rows of a tile seldom kept weigh against this many rows pulling it to 0.
constexpr double Ridge = 30.0;
// The jokers' worth: racks drawn on this many positions of games played
// with the round's table, this many a position, in two passes (the second
// with the first's values, as a move that keeps a joker counts it).
constexpr int JokerGames = 40;
constexpr int JokerPositions = 300;
constexpr int JokerDraws = 4;
constexpr int JokerPasses = 2;

// Mid-game positions (the bag can still refill two racks) of a few games of
// the table against itself.
std::vector<OpponentPosition> jokerPositions(const SelfPlayer& player, const SelfPlayOptions& shape,
                                             std::uint64_t seed) {
    SelfPlayOptions options = shape;
    options.players[0] = &player;
    options.players[1] = &player;
    options.keepPositions = true;
    std::vector<OpponentPosition> all;
    for (int game = 0; game < JokerGames; ++game)
        for (const OpponentPosition& position :
             playSelfPlayGame(options, selfPlayDeal(seed, static_cast<std::uint64_t>(game)), false).faced)
            if (!position.firstMove && position.bagCount >= 2 * RackSize) all.push_back(position);
    std::vector<OpponentPosition> chosen;
    for (int k = 0; k < JokerPositions && !all.empty(); ++k)
        chosen.push_back(all[static_cast<std::size_t>(k) * all.size() / JokerPositions]);
    return chosen;
}

std::string lettersOfTheSet() {
    std::set<char> letters;
    for (char tile : letterSet)
        if (tile >= 'A' && tile <= 'Z') letters.insert(tile);
    return std::string(letters.begin(), letters.end());
}

std::string header(const SelfPlayCommand& command) {
    const std::string name = command.language == "ita" ? "Italian" : "English";
    char text[1024];
    std::snprintf(text, sizeof text,
                  "# Rack leave for %s: what keeping tiles on the rack is worth, in points.\n"
                  "# Fitted by self-play on the game's word lists (least squares of the next turns'\n"
                  "# points on the tiles kept; %s valued by racks drawn on real positions):\n"
                  "#   fit_leave --language %s --games %d --rounds %d --horizon %d --simulate %s --seed %llu "
                  "--output FILE\n"
                  "# Format: a letter, then the value of keeping one and of each further copy;\n"
                  "# \"joker\" the same for the jokers; \"exchange\" what exchanging the rack is worth;\n"
                  "# \"balance\" what the vowels kept less the consonants kept add.\n",
                  name.c_str(), command.simulate == "tiles" ? "every tile" : "the jokers", command.language.c_str(),
                  command.games, command.rounds, command.horizon, command.simulate.c_str(),
                  static_cast<unsigned long long>(command.seed));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    SelfPlayCommand command;
    command.gameDir = LEXITURA_GAME_DIR;
    command.games = 4000;
    // From the zero table, so the result does not depend on the table shipped.
    command.first = "greedy";
    std::string problem;
    if (!parseSelfPlayCommand(argc, argv, command, problem) || command.output.empty()) {
        std::fprintf(stderr, "fit_leave: %s\n", problem.empty() ? "--output FILE is needed" : problem.c_str());
        return 2;
    }
    const std::string output = std::filesystem::absolute(command.output).string();
    const std::string start = command.first == "greedy" || command.first == "equity"
                                  ? command.first
                                  : std::filesystem::absolute(command.first).string();
    OpponentLanguage words;
    if (!loadSelfPlayLanguage(command.gameDir, command.language, words, problem)) {
        std::fprintf(stderr, "fit_leave: %s\n", problem.c_str());
        return 1;
    }
    SelfPlayer current;
    if (!selfPlayerNamed(start, words.leave, current, problem)) {
        std::fprintf(stderr, "fit_leave: %s\n", problem.c_str());
        return 1;
    }

    SelfPlayOptions options;
    options.graph = &fullLexicon(words);
    options.players[0] = &current;
    options.players[1] = &current;
    options.maxTurns = command.maxTurns;
    SelfPlayRun run;
    run.pairs = (command.games + 1) / 2;
    run.workers = command.workers;
    for (int round = 0; round < command.rounds; ++round) {
        run.seed = command.seed * 1000 + static_cast<std::uint64_t>(round);
        const std::vector<SelfPlayGame> games = playSelfPlayGames(options, run);
        if (games.empty()) {
            std::fprintf(stderr, "fit_leave: a worker process failed\n");
            return 5;
        }
        const SelfPlaySummary summary = summarizeSelfPlay(games);
        const LeaveFit fit = fitRackLeave(games, Ridge, command.horizon);
        std::fprintf(stderr, "round %d: %d games, %.2f points per turn, %ld turns fitted (next turn %.2f points)\n",
                     round + 1, summary.games, (summary.pointsPerTurn[0].value + summary.pointsPerTurn[1].value) / 2,
                     fit.rows, fit.meanNextScore);
        current.leave = fit.table;
        const std::vector<OpponentPosition> positions = jokerPositions(current, options, run.seed);
        std::vector<int> slots = {JokerLeaveSlot};
        if (command.simulate == "tiles")
            for (char letter : lettersOfTheSet()) slots.push_back(letter - 'A');
        for (int pass = 0; pass < JokerPasses; ++pass) {
            const TileWorth worth = simulateTileWorth(positions, fullLexicon(words), current.leave, JokerDraws,
                                                      run.seed, slots, command.workers);
            for (int slot : slots) {
                current.leave.keepFirst[slot] = static_cast<std::int32_t>(std::lround(worth.first[slot] * 100));
                current.leave.keepAgain[slot] = static_cast<std::int32_t>(std::lround(worth.again[slot] * 100));
            }
            std::fprintf(stderr, "round %d: the jokers by %d drawn racks: %.2f, then %.2f points\n", round + 1,
                         worth.samples, worth.first[JokerLeaveSlot], worth.again[JokerLeaveSlot]);
        }
    }
    const std::string text = rackLeaveText(current.leave, header(command), lettersOfTheSet());
    const std::string failure = kit::writeFileAtomically(output, text);
    if (!failure.empty()) {
        std::fprintf(stderr, "fit_leave: cannot write %s: %s\n", output.c_str(), failure.c_str());
        return 4;
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}
