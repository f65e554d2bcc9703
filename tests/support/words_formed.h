// The words a laid move forms as they read on the board (left to right,
// top to bottom): its main word and the word across each tile, for tests
// of which words a level plays.
#pragma once

#include <string>
#include <vector>

#include "opponent/play_level.h"

namespace words_formed {

inline std::vector<std::string> wordsOnBoard(const Board& before, const PlannedMove& move) {
    const Board after = boardWithMove(before, move);
    const auto at = [&](int r, int c) {
        return r >= 0 && r < BoardSize && c >= 0 && c < BoardSize ? after.square[squareIndex(r, c)] : 0;
    };
    const auto run = [&](int row, int col, int dy, int dx) {
        while (at(row - dy, col - dx) != 0) row -= dy, col -= dx;
        std::string word;
        for (; at(row, col) != 0; row += dy, col += dx) word += static_cast<char>(at(row, col));
        return word;
    };
    const Step step = DirectionSteps[move.direction];
    std::vector<std::string> words;
    const std::string main = run(move.row, move.col, step.dy, step.dx);
    if (main.size() >= 2) words.push_back(main);
    for (int k = 0; k < move.tileCount; ++k) {
        const std::string across = run(move.row + k * step.dy, move.col + k * step.dx, step.dx, step.dy);
        if (across.size() >= 2) words.push_back(across);
    }
    return words;
}

}  // namespace words_formed
