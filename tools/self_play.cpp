// self_play: games between two computer players on the real word lists,
// in pairs with the seats swapped, on several processes; prints points per
// turn of both players and the first one's win rate with its 95% interval.
//
//   self_play [--language ita|eng] [--games N] [--seed S] [--jobs J]
//             [--turns T] [--first P] [--second P] [--game-dir DIR]
//
// A player P is "greedy" (best score), "equity" (score and the language's
// leave table), one of the computer's levels ("beginner", "casual",
// "strong", "champion"), the novice a level is measured against ("novice",
// tools/novice_player.h) or the path of a leave file. Defaults: ita, 2000 games,
// seed 1, 8 jobs, 200 turns, equity against greedy, the staged game folder.
#include <cstdio>
#include <filesystem>

#include "opponent/lexicon.h"
#include "opponent/opponent_language.h"
#include "tools/self_play_options.h"
#include "tools/self_play_pool.h"
#include "tools/self_play_setup.h"
#include "tools/self_play_summary.h"

#ifndef LEXITURA_GAME_DIR
#define LEXITURA_GAME_DIR "game"
#endif

namespace {

std::string pathBeforeFolderChange(const std::string& name) {
    for (const char* named : {"greedy", "equity", "novice", "beginner", "casual", "strong", "champion"})
        if (name == named) return name;
    return std::filesystem::absolute(name).string();
}

}  // namespace

int main(int argc, char** argv) {
    SelfPlayCommand command;
    command.gameDir = LEXITURA_GAME_DIR;
    std::string problem;
    if (!parseSelfPlayCommand(argc, argv, command, problem)) {
        std::fprintf(stderr, "self_play: %s\n", problem.c_str());
        return 2;
    }
    const std::string firstName = pathBeforeFolderChange(command.first);
    const std::string secondName = pathBeforeFolderChange(command.second);
    OpponentLanguage words;
    if (!loadSelfPlayLanguage(command.gameDir, command.language, words, problem)) {
        std::fprintf(stderr, "self_play: %s\n", problem.c_str());
        return 1;
    }
    SelfPlayer first, second;
    if (!selfPlayerNamed(firstName, words.leave, first, problem) ||
        !selfPlayerNamed(secondName, words.leave, second, problem)) {
        std::fprintf(stderr, "self_play: %s\n", problem.c_str());
        return 1;
    }

    SelfPlayOptions options;
    options.graph = &fullLexicon(words);
    options.vocabulary = &commonLexicon(words);
    options.players[0] = &first;
    options.players[1] = &second;
    options.maxTurns = command.maxTurns;
    SelfPlayRun run;
    run.seed = command.seed;
    run.pairs = (command.games + 1) / 2;
    run.workers = command.workers;
    const std::vector<SelfPlayGame> games = playSelfPlayGames(options, run);
    if (games.empty()) {
        std::fprintf(stderr, "self_play: a worker process failed\n");
        return 5;
    }
    const SelfPlaySummary summary = summarizeSelfPlay(games);
    std::printf("language: %s, seed %llu\n%s", command.language.c_str(), static_cast<unsigned long long>(command.seed),
                selfPlayReport(summary, command.first, command.second).c_str());
    return summary.refused == 0 ? 0 : 5;
}
