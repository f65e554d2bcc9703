/*
 * Rebuilds a history by replaying a record from its deal, one turn at a time, in a single step
 * that replayTurn moves forward. Each entry is filled from the step as it stands after its turn,
 * since the score and the words formed are read off that position. For a word move the tiles on
 * the board are gathered into runs, and these are matched with the recorded words to find where
 * the jokers lie.
 */
#include "shell/replay/recorded_history.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "game/record_replay.h"

namespace {

// A run of tiles on the board through one square, along a row or a column.
struct Run {
    // squares and letters grow together, one entry for each tile, so an index into one fits the
    // other.
    std::vector<int> squares;
    std::string letters;
    bool used = false;
};

// Goes back to the first tile of the run, then collects forward to the first gap or the board's
// edge; a tile with no neighbour on that line gives a run of one letter.
Run runThrough(const ReplayStep& after, int row, int col, bool across) {
    const int dx = across ? 1 : 0, dy = across ? 0 : 1;
    const auto taken = [&after](int r, int c) {
        return r >= 0 && r < BoardSize && c >= 0 && c < BoardSize &&
               after.board[static_cast<std::size_t>(squareIndex(r, c))] != 0;
    };
    while (taken(row - dy, col - dx)) {
        row -= dy;
        col -= dx;
    }
    Run run;
    for (; taken(row, col); row += dy, col += dx) {
        run.squares.push_back(squareIndex(row, col));
        run.letters += static_cast<char>(after.board[static_cast<std::size_t>(squareIndex(row, col))]);
    }
    return run;
}

// The words of a move as the history shows them: each record word matched
// to the run of the board it is, so the jokers it holds can be marked.
std::vector<HistoryWord> wordsOf(const RecordTurn& turn, const ReplayStep& after) {
    const Step step =
        DirectionSteps[turn.direction >= DirUp && turn.direction <= DirRight ? int{turn.direction} : int{DirUp}];
    const bool across = step.dx != 0;
    std::vector<int> jokerSquares;
    std::vector<Run> runs;
    for (std::size_t k = 0; k < turn.laid.size(); ++k) {
        const int row = turn.row + static_cast<int>(k) * step.dy, col = turn.col + static_cast<int>(k) * step.dx;
        if (std::islower(static_cast<unsigned char>(turn.laid[k]))) jokerSquares.push_back(squareIndex(row, col));
        // The tiles laid share one line, so its run is taken once, from the first tile; the
        // crossing run differs for each tile.
        if (k == 0) runs.push_back(runThrough(after, row, col, across));
        runs.push_back(runThrough(after, row, col, !across));
    }
    std::vector<HistoryWord> words;
    for (std::size_t w = 0; w < turn.words.size(); ++w) {
        const RecordWord& word = turn.words[w];
        HistoryWord shown{word.asLaid, word.asRead != word.asLaid ? word.asRead : std::string(),
                          w == 0 ? turn.points : 0};
        for (Run& run : runs) {
            // A word formed twice in one move takes a different run each time, so each gets the
            // jokers of its own squares.
            if (run.used || run.letters != word.asLaid) continue;
            run.used = true;
            for (std::size_t i = 0; i < run.squares.size(); ++i)
                if (std::find(jokerSquares.begin(), jokerSquares.end(), run.squares[i]) != jokerSquares.end())
                    shown.standing[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(shown.standing[i])));
            break;
        }
        words.push_back(std::move(shown));
    }
    return words;
}

}  // namespace

GameHistory historyOfRecord(const GameRecord& record, const Game& game) {
    GameHistory history;
    std::copy(game.hintsUsed, game.hintsUsed + SeatCount, history.hintsSeen);
    ReplayStep step = replayDeal(record.header);
    for (std::size_t k = 0; k < record.turns.size(); ++k) {
        const RecordTurn& turn = record.turns[k];
        if (!replayTurn(record.header, turn, k + 1, step).ok()) break;
        HistoryEntry entry;
        entry.seat = turn.seat;
        entry.turn = static_cast<std::int16_t>(turn.shownTurn);
        entry.scoreAfter = step.scores[static_cast<std::size_t>(turn.seat)];
        if (turn.kind == TurnKind::Exchange) {
            entry.exchange = true;
            // Counts exchanges in a row that leave the bag empty: two of them give 2, and a word
            // move or an exchange with tiles left in the bag sets it back to 0.
            history.emptyBagPasses = turn.bagAfter.empty() ? history.emptyBagPasses + 1 : 0;
        } else {
            history.emptyBagPasses = 0;
            entry.words = wordsOf(turn, step);
            for (char laid : turn.laid)
                if (std::islower(static_cast<unsigned char>(laid)))
                    entry.jokers += static_cast<char>(std::toupper(static_cast<unsigned char>(laid)));
            entry.total = turn.points;
            // Left alone by an exchange, so the squares stay those of the last word move.
            history.lastMoveSquares = step.laidSquares;
        }
        history.entries.push_back(std::move(entry));
    }
    return history;
}
