/*
 * Folds turn reports into the history: a new game empties it, an accepted move or an exchange
 * appends an entry, and a refused move only changes the refusal fields. takeTurnReport is the way
 * in, and the turn number, score and hint counts come from the game passed with the report.
 * Reports therefore have to arrive once per turn and in order, or the hint flags and the run of
 * passes that noMoreMoves reads go wrong.
 */
#include "shell/keeping/game_history.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/turn_report.h"

namespace {

bool isJoker(std::uint8_t tile) { return tile == '0' || tile == '1'; }

// The word as it stands, with the letters the move's jokers show in lower
// case, so a player sees which letters score nothing.
std::string standingOf(const FormedWord& word, const MoveOutcome& outcome) {
    std::string text = word.letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Letter i lies i squares along the word: across from row 7, column 5, letter 2 is
        // compared with tiles laid at row 7, column 7. Jokers from earlier moves are not in
        // `laid`, so their letters stay as `letters` has them.
        const int row = word.row + (word.across ? 0 : static_cast<int>(i));
        const int col = word.col + (word.across ? static_cast<int>(i) : 0);
        for (int k = 0; k < outcome.laidCount; ++k)
            if (outcome.laid[k].row == row && outcome.laid[k].col == col && isJoker(outcome.laid[k].tile))
                text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return text;
}

std::string reversed(std::string text) {
    std::reverse(text.begin(), text.end());
    return text;
}

// Whether the seat set a hint up since its last turn was reported: its
// count in the game rose.
bool tookHint(GameHistory& history, const Game& game, std::int16_t seat) {
    if (seat < 0 || seat >= SeatCount) return false;
    const bool rose = game.hintsUsed[seat] > history.hintsSeen[seat];
    // Storing the count makes a hint show on one entry only: seen 1 and now 3 gives true, and the
    // next turn, still at 3, gives false.
    history.hintsSeen[seat] = game.hintsUsed[seat];
    return rose;
}

void takeMove(GameHistory& history, const Game& game, std::int16_t seat, const MoveOutcome& outcome) {
    // A refused try returns before tookHint, so a hint set up before it still marks the seat's
    // next entry. The pass count and the last move's squares stay too.
    if (!outcome.accepted) {
        history.refused = true;
        history.refusal = RefusalNote{seat, outcome.refusal, outcome.refusedWord.letters, outcome.refusedBackwards};
        history.refusals += 1;
        return;
    }
    history.refused = false;
    history.emptyBagPasses = 0;
    HistoryEntry entry;
    entry.seat = seat;
    entry.turn = game.turnCount;  // the turn just taken, counted from 1
    entry.hinted = tookHint(history, game, seat);
    for (int i = 0; i < outcome.wordCount; ++i) {
        const FormedWord& word = outcome.words[i];
        entry.words.push_back(HistoryWord{standingOf(word, outcome),
                                          word.forwards ? std::string() : reversed(word.letters), word.points});
    }
    history.lastMoveSquares.clear();
    for (int k = 0; k < outcome.laidCount; ++k) {
        const LaidTile& laid = outcome.laid[k];
        history.lastMoveSquares.push_back(squareIndex(laid.row, laid.col));
        if (isJoker(laid.tile)) entry.jokers += static_cast<char>(laid.letter);
    }
    entry.total = outcome.total;
    entry.scoreAfter = game.seats[seat].score;
    history.entries.push_back(std::move(entry));
}

// The last move's squares are left alone, so they outlast an exchange.
void takeExchange(GameHistory& history, const Game& game, std::int16_t seat) {
    history.refused = false;
    // An exchange is the only way to pass; with the bag empty it gives the
    // same tiles back.
    history.emptyBagPasses = game.bag.count == 0 ? history.emptyBagPasses + 1 : 0;
    HistoryEntry entry;
    entry.seat = seat;
    entry.turn = game.turnCount;
    entry.exchange = true;
    entry.hinted = tookHint(history, game, seat);
    entry.scoreAfter = game.seats[seat].score;
    history.entries.push_back(std::move(entry));
}

}  // namespace

void takeTurnReport(GameHistory& history, const Game& game, const TurnReport& report) {
    switch (report.kind) {
        case TurnReport::Kind::NewGame: {
            // Read before the reset below, which would set the number back to 0.
            const long number = history.gameNumber + 1;
            history = GameHistory{};
            history.gameNumber = number;
            // Starts from the game's present counts, so that none of them reads as a rise on a
            // seat's first turn.
            std::copy(game.hintsUsed, game.hintsUsed + SeatCount, history.hintsSeen);
            break;
        }
        case TurnReport::Kind::Move:
            takeMove(history, game, report.seat, report.move);
            break;
        case TurnReport::Kind::Exchange:
            takeExchange(history, game, report.seat);
            break;
    }
}

void restoreGameHistory(GameHistory& history, GameHistory restored) {
    // The number follows on from the running history, whatever `restored` carries: after game 3 it
    // becomes 4.
    restored.gameNumber = history.gameNumber + 1;
    history = std::move(restored);
}

bool noMoreMoves(const GameHistory& history, const Game& game) {
    // With two players, two exchanges in a row on an empty bag are enough; an accepted move
    // between them starts the count again from 0.
    return game.bag.count == 0 && history.emptyBagPasses >= game.playerCount;
}
