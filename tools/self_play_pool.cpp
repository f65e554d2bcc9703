// Worker processes for self-play: each plays every workers-th game with its
// trace sent to /dev/null and writes the results to a scratch file the
// caller reads back once it has exited.
#include "tools/self_play_pool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

// The fixed part of a game's record. Writer and reader are forks of one program, so the raw
// layout, padding included, agrees on both sides.
struct GameHeader {
    std::int32_t score[2];
    std::int16_t turns[2];
    std::int16_t refused;
    std::uint32_t turnCount;
};

// Writes the header, then turnCount raw turns. The faced positions are not written, so games that
// come back through the pool have none.
void writeGame(std::FILE* out, const SelfPlayGame& game) {
    const GameHeader header{{game.score[0], game.score[1]},
                            {game.turns[0], game.turns[1]},
                            game.refused,
                            static_cast<std::uint32_t>(game.turnLog.size())};
    std::fwrite(&header, sizeof header, 1, out);
    std::fwrite(game.turnLog.data(), sizeof(SelfPlayTurn), game.turnLog.size(), out);
}

// Reads one record as writeGame laid it down; false when the file ends early.
bool readGame(std::FILE* in, SelfPlayGame& game) {
    GameHeader header;
    if (std::fread(&header, sizeof header, 1, in) != 1) return false;
    game.score[0] = header.score[0];
    game.score[1] = header.score[1];
    game.turns[0] = header.turns[0];
    game.turns[1] = header.turns[1];
    game.refused = header.refused;
    game.turnLog.resize(header.turnCount);
    return std::fread(game.turnLog.data(), sizeof(SelfPlayTurn), header.turnCount, in) == header.turnCount;
}

// Never returns: a child that did would go on with the caller's fork loop.
[[noreturn]] void runWorker(const SelfPlayOptions& options, const SelfPlayRun& run, int worker, std::FILE* out) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    const int games = 2 * run.pairs;
    // With 4 workers, worker 1 plays games 1, 5, 9 and so on. Games 6 and 7 are both pair 3, the
    // odd one with the seats swapped.
    for (int game = worker; game < games; game += run.workers) {
        const SelfPlayGame played = playSelfPlayGame(options, selfPlayDeal(run.seed, game / 2), game % 2 == 1);
        writeGame(out, played);
    }
    const bool written = std::fflush(out) == 0;
    // Leaves without the exit handlers and stream flushing inherited from the parent, which is why
    // out is flushed by hand first.
    _exit(written ? 0 : 1);
}

}  // namespace

std::vector<SelfPlayGame> playSelfPlayGames(const SelfPlayOptions& options, const SelfPlayRun& run) {
    const int workers = std::max(1, run.workers);
    // The children must step by the same clamped count as the reading loop below, or games would
    // land in the wrong places.
    SelfPlayRun shared = run;
    shared.workers = workers;
    std::vector<std::FILE*> files;
    std::vector<pid_t> children;
    bool started = true;
    std::fflush(nullptr);  // nothing buffered is written twice by the children
    for (int worker = 0; worker < workers && started; ++worker) {
        // Opened before the fork so that parent and child share it; it disappears once closed.
        std::FILE* file = std::tmpfile();
        if (file == nullptr) {
            started = false;
            break;
        }
        const pid_t child = fork();
        if (child == 0) runWorker(options, shared, worker, file);
        if (child < 0) {
            std::fclose(file);
            started = false;
            break;
        }
        files.push_back(file);
        children.push_back(child);
    }
    bool finished = started;
    // Children already started are waited for even when a later one failed to start, so none is
    // left behind and no file is read while still being written.
    for (pid_t child : children) {
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) finished = false;
    }

    std::vector<SelfPlayGame> games(finished ? static_cast<std::size_t>(2 * run.pairs) : 0);
    for (std::size_t worker = 0; worker < files.size(); ++worker) {
        std::FILE* file = files[worker];
        // The file offset is shared with the child and stands at the end of what it wrote.
        std::rewind(file);
        for (std::size_t game = worker; finished && game < games.size(); game += static_cast<std::size_t>(workers))
            if (!readGame(file, games[game])) finished = false;
        std::fclose(file);
    }
    if (!finished) games.clear();
    return games;
}
