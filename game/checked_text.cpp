/*
 * Turns a kept game or a record into text, runs that text through its own reader and compares the
 * result with the original, so a value that the text cannot carry shows up as a ReadProblem; a
 * separate comparison sets a replayed step against a live game.
 */
#include "game/checked_text.h"

#include <algorithm>

#include "game/kept_position.h"

ReadProblem checkedKeptGameText(const KeptGame& kept, std::string& text) {
    // The text is filled before it is tested, so after a failure it still holds the refused text.
    text = formatKeptGame(kept);
    KeptGame back;
    if (ReadProblem problem = readKeptGame(text, back); !problem.ok()) return problem;
    if (!(back == kept)) return {"does not read back as the game it holds"};
    return {};
}

ReadProblem checkedRecordText(const GameRecord& record, std::string& text) {
    text = formatRecord(record);
    GameRecord back;
    if (ReadProblem problem = readRecord(text, back); !problem.ok()) return problem;
    if (!(back == record)) return {"does not read back as the game it holds"};
    return {};
}

bool replayReachesGame(const ReplayStep& step, const Game& game) {
    if (!std::equal(step.board.begin(), step.board.end(), std::begin(game.board.square))) return false;
    if (step.bag != bagTiles(game.bag) || step.seatToMove != seatToMove(game)) return false;
    if (step.firstMovePending != (game.firstMovePending != 0)) return false;
    // Seats past playerCount are not compared, whatever they hold.
    for (int s = 0; s < game.playerCount && s < SeatCount; ++s) {
        const Player& player = game.seats[s];
        if (step.scores[static_cast<std::size_t>(s)] != player.score) return false;
        // A rack may be arranged between turns: its tiles count, not their order.
        std::string replayed = step.racks[static_cast<std::size_t>(s)];
        // The whole rack is taken, empty positions included, so a short rack matches only one with
        // as many gaps.
        std::string held(reinterpret_cast<const char*>(player.rack), RackSize);
        std::sort(replayed.begin(), replayed.end());
        std::sort(held.begin(), held.end());
        if (replayed != held) return false;
    }
    return true;
}
