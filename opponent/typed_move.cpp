// A typed word found on the board and the rack.
#include "opponent/typed_move.h"

#include <algorithm>

namespace {

bool onBoard(int row, int col) { return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize; }

// The squares of the word from (row, col): which letters lie there already
// and which the move lays, in one unbroken run.
TypedPlacement fitOnBoard(const Board& board, int row, int col, Step step, const std::vector<TypedLetter>& word,
                          std::vector<TypedLetter>& laid) {
    TypedPlacement result;
    laid.clear();
    bool runEnded = false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        const int r = row + static_cast<int>(k) * step.dy, c = col + static_cast<int>(k) * step.dx;
        if (!onBoard(r, c)) {
            result.problem = TypedProblem::OffBoard;
            return result;
        }
        const std::uint8_t lying = board.square[squareIndex(r, c)];
        if (lying != 0) {
            if (lying != word[k].letter) {
                result.problem = TypedProblem::OtherLetter;
                result.letter = lying;
                result.row = static_cast<std::int16_t>(r);
                result.col = static_cast<std::int16_t>(c);
                return result;
            }
            if (!laid.empty()) runEnded = true;
            continue;
        }
        if (runEnded) {
            result.problem = TypedProblem::NotOneRun;
            return result;
        }
        if (laid.empty()) {
            result.move.row = static_cast<std::int16_t>(r);
            result.move.col = static_cast<std::int16_t>(c);
        }
        laid.push_back(word[k]);
    }
    result.problem = laid.empty() ? TypedProblem::NothingLaid : TypedProblem::None;
    return result;
}

// The rack's tiles for the letters laid: a letter's own tile while one is
// left, else a joker; a joker where the word asks for one. Each joker code
// stands for one letter.
void takeFromRack(const Player& player, const std::vector<TypedLetter>& laid, TypedPlacement& result) {
    PlannedMove& move = result.move;
    move.jokerLetters[0] = player.jokerLetters[0];
    move.jokerLetters[1] = player.jokerLetters[1];
    std::vector<std::uint8_t> left;
    for (int i = 0; i < player.rackCount && i < RackSize; ++i)
        if (player.rack[i] != 0) left.push_back(player.rack[i]);
    bool jokerTaken[2] = {false, false};
    // Letter tiles first, so that a joker is kept for the letters the rack lacks.
    std::vector<bool> needsJoker(laid.size(), false);
    for (std::size_t k = 0; k < laid.size(); ++k) {
        auto tile = laid[k].joker ? left.end() : std::find(left.begin(), left.end(), laid[k].letter);
        if (tile == left.end()) {
            needsJoker[k] = true;
            continue;
        }
        move.tiles[k] = *tile;
        left.erase(tile);
    }
    for (std::size_t k = 0; k < laid.size(); ++k) {
        if (!needsJoker[k]) continue;
        auto joker = std::find_if(left.begin(), left.end(), [&](std::uint8_t tile) {
            return (tile == '0' || tile == '1') && !jokerTaken[tile - '0'];
        });
        if (joker == left.end()) {
            result.problem = TypedProblem::NotOnRack;
            result.letter = laid[k].letter;
            return;
        }
        const int code = *joker - '0';
        jokerTaken[code] = true;
        move.jokerLetters[code] = laid[k].letter;
        move.tiles[k] = *joker;
        left.erase(joker);
    }
    move.tileCount = static_cast<std::int16_t>(laid.size());
}

TypedPlacement placeAlong(const Game& game, int row, int col, std::int16_t direction,
                          const std::vector<TypedLetter>& word) {
    const Step step = DirectionSteps[direction];
    // The letters just before the square, which the word may start with.
    int startRow = row, startCol = col;
    while (onBoard(startRow - step.dy, startCol - step.dx) &&
           game.board.square[squareIndex(startRow - step.dy, startCol - step.dx)] != 0) {
        startRow -= step.dy;
        startCol -= step.dx;
    }
    std::vector<TypedLetter> laid;
    TypedPlacement result = fitOnBoard(game.board, startRow, startCol, step, word, laid);
    if (result.problem != TypedProblem::None && (startRow != row || startCol != col))
        result = fitOnBoard(game.board, row, col, step, word, laid);
    if (result.problem != TypedProblem::None) return result;
    if (laid.size() > static_cast<std::size_t>(RackSize)) {
        result.problem = TypedProblem::NotOnRack;
        result.letter = laid.back().letter;
        return result;
    }
    result.move.direction = direction;
    takeFromRack(currentSeatRecord(game), laid, result);
    return result;
}

}  // namespace

bool parseTypedWord(std::string_view text, std::vector<TypedLetter>& word) {
    word.clear();
    bool joker = false;
    for (const char c : text) {
        if (c == '?' && !joker) {
            joker = true;
            continue;
        }
        if (c < 'A' || c > 'Z') return false;
        word.push_back(TypedLetter{static_cast<std::uint8_t>(c), joker});
        joker = false;
    }
    return !joker;
}

TypedPlacement placeTypedWord(const Game& game, int row, int col, TypedAxis axis,
                              const std::vector<TypedLetter>& word) {
    if (word.empty()) return TypedPlacement{};
    if (axis == TypedAxis::Down) return placeAlong(game, row, col, DirDown, word);
    const TypedPlacement across = placeAlong(game, row, col, DirRight, word);
    if (axis == TypedAxis::Across || across.problem == TypedProblem::None) return across;
    const TypedPlacement down = placeAlong(game, row, col, DirDown, word);
    if (down.problem == TypedProblem::None) return down;
    // A word the rack cannot make is said as such, whichever way it failed first.
    if (across.problem != TypedProblem::NotOnRack && down.problem == TypedProblem::NotOnRack) return down;
    return across;
}
