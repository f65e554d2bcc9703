// Each turn of a record against the Champion's move for the same rack in the
// same position, found as the Champion finds its own (the same view, the
// same seed), then the seats' figures drawn from the turns.
#include "opponent/game_review.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// The best move's word along its line, read on the board once it is laid:
// left to right or top to bottom, a joker's letter in lower case.
std::string mainWordOf(const Board& board, const PlannedMove& move) {
    if (move.tileCount <= 0 || move.direction < DirUp || move.direction > DirRight) return "";
    Board after = board;
    bool joker[BoardSquares] = {};
    const Step step = DirectionSteps[move.direction];
    for (int k = 0; k < move.tileCount; ++k) {
        const int row = move.row + k * step.dy, col = move.col + k * step.dx;
        if (row < 0 || row >= BoardSize || col < 0 || col >= BoardSize) return "";
        const std::uint8_t tile = move.tiles[k];
        const bool isJoker = tile == '0' || tile == '1';
        after.square[squareIndex(row, col)] = isJoker ? move.jokerLetters[tile - '0'] : tile;
        joker[squareIndex(row, col)] = isJoker;
    }
    // Read rightwards or downwards along the line; a lone tile with no
    // neighbour along it makes its word across.
    const auto readRun = [&](int dy, int dx) {
        const auto taken = [&](int row, int col) {
            return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize &&
                   after.square[squareIndex(row, col)] != 0;
        };
        int row = move.row, col = move.col;
        while (taken(row - dy, col - dx)) row -= dy, col -= dx;
        std::string word;
        for (; taken(row, col); row += dy, col += dx) {
            const char letter = static_cast<char>(after.square[squareIndex(row, col)]);
            word += joker[squareIndex(row, col)] ? static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))
                                                 : letter;
        }
        return word;
    };
    const int dy = step.dy != 0 ? 1 : 0, dx = step.dx != 0 ? 1 : 0;
    const std::string along = readRun(dy, dx);
    return along.size() >= 2 || move.tileCount > 1 ? along : readRun(dx, dy);
}

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void startTurn(GameReview& review) {
    const std::size_t k = review.reviewed;
    const RecordTurn& turn = review.record->turns[k];
    const OpponentPosition position =
        reviewPosition(review.record->header, (*review.steps)[k], turn.seat, review.rules);
    startLevelSearch(review.search, PlayLevel::Champion, position, review.rules.words, positionSeed(position));
    review.searching = true;
}

void finishTurn(GameReview& review) {
    const std::size_t k = review.reviewed;
    const RecordTurn& turn = review.record->turns[k];
    TurnReview& looked = review.turns[k];
    looked.seat = turn.seat;
    looked.shownTurn = turn.shownTurn;
    looked.exchanged = turn.kind == TurnKind::Exchange;
    looked.played = looked.exchanged ? 0 : turn.points;
    looked.best = levelSearchResult(review.search);
    looked.bestPoints = looked.best.exchange ? 0 : looked.best.move.score;
    looked.givenUp = std::max(0, looked.bestPoints - looked.played);  // behaviour choice 175
    if (!looked.best.exchange) {
        looked.bestWord = mainWordOf(review.search.position.board, looked.best.move);
        // The list's reading of a word laid backwards is the same letters the other way round.
        if (!looked.best.move.mainWordForwards) {
            std::string reading = upperCase(looked.bestWord);
            std::reverse(reading.begin(), reading.end());
            if (reading != upperCase(looked.bestWord)) looked.bestReading = reading;
        }
        looked.bestWhere = squareName(looked.best.move.row, looked.best.move.col);
    }
    review.searching = false;
    review.reviewed += 1;
}

// The first `limit` indexes of `order` (already sorted) that `keep` accepts.
template <typename Keep>
std::vector<std::size_t> firstOf(const std::vector<std::size_t>& order, std::size_t limit, Keep keep) {
    std::vector<std::size_t> chosen;
    for (std::size_t index : order) {
        if (chosen.size() >= limit) break;
        if (keep(index)) chosen.push_back(index);
    }
    return chosen;
}

}  // namespace

OpponentPosition reviewPosition(const RecordHeader& header, const ReplayStep& before, int seat,
                                const ReviewRules& rules) {
    OpponentPosition position;
    std::copy(before.board.begin(), before.board.end(), position.board.square);
    position.firstMove = before.firstMovePending;
    // The rack as the turn found it, in the order the seat's last turn left
    // it: the order the computer's search and its seed see on its turn.
    const std::string& rack = before.racks[static_cast<std::size_t>(std::clamp(seat, 0, SeatCount - 1))];
    for (std::size_t k = 0; k < RackSize; ++k)
        position.rack[k] = k < rack.size() ? static_cast<std::uint8_t>(rack[k]) : 0;
    position.premiums = rules.premiums;
    std::copy(std::begin(rules.letterValues), std::end(rules.letterValues), position.letterValues);
    position.bagCount = static_cast<std::int16_t>(std::min<std::size_t>(before.bag.size(), 32767));
    for (char tile : header.letters) {
        const int slot = tile >= 'A' && tile <= 'Z' ? tile - 'A' : tile == '0' || tile == '1' ? 26 : -1;
        if (slot >= 0 && position.setCounts[slot] < 255) ++position.setCounts[slot];
    }
    return position;
}

void startGameReview(GameReview& review, const GameRecord& record, const std::vector<ReplayStep>& steps,
                     const ReviewRules& rules) {
    review.record = &record;
    review.steps = &steps;
    review.rules = rules;
    // A record whose positions were not all worked out is reviewed as far as they go.
    review.turns.assign(std::min(record.turns.size(), steps.empty() ? 0 : steps.size() - 1), TurnReview{});
    review.reviewed = 0;
    review.searching = false;
}

bool continueGameReview(GameReview& review, long workBudget) {
    if (gameReviewDone(review)) return true;
    // One turn's search a call: the next turn starts on the next call, so
    // what a call does depends on the calls before it alone.
    if (!review.searching) startTurn(review);
    // The Champion's replies are many small searches, each with tables of
    // its own to prepare, which its units do not count: the search goes on
    // in small pieces, each charged its units and every reply it finished.
    for (long left = std::max(workBudget, 1L); left > 0;) {
        const std::size_t repliesBefore = review.search.nextReply;
        const bool finished = continueLevelSearch(review.search, ReviewPieceUnits);
        left -= ReviewPieceUnits + ReviewReplyUnits * static_cast<long>(review.search.nextReply - repliesBefore);
        if (finished) {
            finishTurn(review);
            break;
        }
    }
    return gameReviewDone(review);
}

void reviewWholeGame(GameReview& review, const GameRecord& record, const std::vector<ReplayStep>& steps,
                     const ReviewRules& rules) {
    startGameReview(review, record, steps, rules);
    while (!continueGameReview(review, MoveSearchWorkPerFrame)) {
    }
}

std::vector<SeatReview> summariseReview(const GameReview& review) { return summariseReview(review, review.reviewed); }

std::vector<SeatReview> summariseReview(const GameReview& review, std::size_t turns) {
    std::vector<SeatReview> seats;
    if (review.record == nullptr) return seats;
    const int playerCount = std::clamp<int>(review.record->header.playerCount, 0, SeatCount);
    for (int seat = 0; seat < playerCount; ++seat) {
        SeatReview summary;
        summary.seat = static_cast<std::int16_t>(seat);
        std::vector<std::size_t> own;
        for (std::size_t k = 0; k < std::min(turns, review.turns.size()); ++k) {
            const TurnReview& turn = review.turns[k];
            if (turn.seat != seat) continue;
            own.push_back(k);
            summary.turns += 1;
            summary.played += turn.played;
            summary.bestPoints += turn.bestPoints;
            summary.givenUp += turn.givenUp;
        }
        std::vector<std::size_t> byMiss = own, byPoints = own;
        std::stable_sort(byMiss.begin(), byMiss.end(), [&](std::size_t a, std::size_t b) {
            return review.turns[a].givenUp > review.turns[b].givenUp;
        });
        std::stable_sort(byPoints.begin(), byPoints.end(),
                         [&](std::size_t a, std::size_t b) { return review.turns[a].played > review.turns[b].played; });
        summary.biggestMisses =
            firstOf(byMiss, ReviewMisses, [&](std::size_t k) { return review.turns[k].givenUp > 0; });
        summary.bestTurns =
            firstOf(byPoints, ReviewBestTurns, [&](std::size_t k) { return !review.turns[k].exchanged; });
        for (std::size_t k : byMiss) {
            const TurnReview& turn = review.turns[k];
            if (summary.missedWords.size() >= ReviewMissedWords || turn.givenUp <= 0) break;
            const std::string word = upperCase(turn.bestReading.empty() ? turn.bestWord : turn.bestReading);
            if (!word.empty() &&
                std::find(summary.missedWords.begin(), summary.missedWords.end(), word) == summary.missedWords.end())
                summary.missedWords.push_back(word);
        }
        seats.push_back(std::move(summary));
    }
    return seats;
}
