// The brute-force judge of the move generator: every square, direction,
// number of tiles, order of the rack and joker letter, laid through the
// game's own playMove on a game set to the position, with no trace. Shared
// by the generator's tests and its fuzz harness.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/trace_sink.h"
#include "game/move.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"

namespace move_oracle {

// A move as it ends up on the board: the squares it fills, in order, each
// with its letter and whether a joker lies there ("r,c=L*" a joker).
inline std::string boardKey(int row, int col, int direction, int tileCount, const std::uint8_t* tiles,
                            const std::uint8_t* jokerLetters) {
    std::vector<std::string> squares;
    const Step step = DirectionSteps[direction];
    for (int k = 0; k < tileCount; ++k) {
        const std::uint8_t tile = tiles[k];
        const bool joker = tile == '0' || tile == '1';
        const char letter = static_cast<char>(joker ? jokerLetters[tile - '0'] : tile);
        char text[16];
        std::snprintf(text, sizeof text, "%02d,%02d=%c%s", row + k * step.dy, col + k * step.dx, letter,
                      joker ? "*" : "");
        squares.push_back(text);
    }
    std::sort(squares.begin(), squares.end());
    std::string key;
    for (const std::string& square : squares) key += square + " ";
    return key;
}

inline std::string boardKey(const PlannedMove& move) {
    return boardKey(move.row, move.col, move.direction, move.tileCount, move.tiles, move.jokerLetters);
}

// The game a position stands for: its board, premiums and first-move
// state, seat 0 to move, an empty bag (an accepted move draws nothing).
// Moves are tried on it and it is put back after every accepted one.
class PositionInGame {
public:
    explicit PositionInGame(const OpponentPosition& position) {
        start_.board = position.board;
        start_.turnCount = position.firstMove ? 0 : 1;
        start_.firstMovePending = position.firstMove ? 1 : 0;
        start_.premiums = position.premiums;
        start_.currentSeat = 0;
        game_ = start_;
    }

    // Lays the tiles with playMove; true and the points when it is accepted.
    // The position is as before afterwards either way.
    bool tryMove(int row, int col, int direction, const std::string& tiles, const std::uint8_t* jokerLetters,
                 std::int32_t* points) {
        MoveAt move;
        move.row = static_cast<std::int16_t>(row);
        move.col = static_cast<std::int16_t>(col);
        move.direction = static_cast<std::int16_t>(direction);
        move.lastTile = static_cast<std::int16_t>(tiles.size() - 1);
        std::copy(tiles.begin(), tiles.begin() + std::min<std::size_t>(tiles.size(), RackSize), move.tiles);
        move.jokerLetters[0] = jokerLetters[0];
        move.jokerLetters[1] = jokerLetters[1];
        const MoveOutcome outcome = playMove(game_, loadedRules(), move, trace_);
        if (!outcome.accepted) return false;
        *points = outcome.total;
        game_ = start_;
        return true;
    }

private:
    Game start_;
    Game game_;
    TraceSink trace_ = TraceSink::nothing();
};

// Every distinct order of some of the rack's tiles (letters and jokers).
inline std::set<std::string> tileOrders(const OpponentPosition& position) {
    std::string tiles;
    for (std::uint8_t tile : position.rack)
        if ((tile >= 'A' && tile <= 'Z') || tile == '0' || tile == '1') tiles += static_cast<char>(tile);
    std::set<std::string> orders;
    std::vector<int> order(tiles.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    do {
        std::string laid;
        for (int at : order) {
            laid += tiles[static_cast<std::size_t>(at)];
            orders.insert(laid);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

struct OracleMoves {
    std::map<std::string, std::int32_t> scoreByKey;  // every accepted move as it lies on the board
    bool scoresAgree = true;                         // every way of laying one board result scored the same
};

// Every move playMove accepts in the position, with the loaded dictionary.
// Jokers try only the letters of jokerAlphabet: every word a move forms
// holds all of its tiles (a lone tile's only word holds it too), so a joker
// can only be part of an accepted move as a letter some dictionary word has.
inline OracleMoves everyAcceptedMove(const OpponentPosition& position, const std::string& jokerAlphabet) {
    OracleMoves found;
    PositionInGame game(position);
    const std::set<std::string> orders = tileOrders(position);
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            for (int direction = DirUp; direction <= DirRight; ++direction) {
                for (const std::string& tiles : orders) {
                    const bool joker0 = tiles.find('0') != std::string::npos;
                    const bool joker1 = tiles.find('1') != std::string::npos;
                    const std::string first = joker0 ? jokerAlphabet : "A", second = joker1 ? jokerAlphabet : "A";
                    for (char letter0 : first) {
                        for (char letter1 : second) {
                            const std::uint8_t jokers[2] = {static_cast<std::uint8_t>(letter0),
                                                            static_cast<std::uint8_t>(letter1)};
                            std::int32_t points = 0;
                            if (!game.tryMove(row, col, direction, tiles, jokers, &points)) continue;
                            const std::string key =
                                boardKey(row, col, direction, static_cast<int>(tiles.size()),
                                         reinterpret_cast<const std::uint8_t*>(tiles.data()), jokers);
                            auto [at, inserted] = found.scoreByKey.emplace(key, points);
                            if (!inserted && at->second != points) found.scoresAgree = false;
                        }
                    }
                }
            }
        }
    }
    return found;
}

// Lays a planned move through playMove; true and its points when accepted.
inline bool playPlanned(const OpponentPosition& position, const PlannedMove& move, std::int32_t* points) {
    PositionInGame game(position);
    const std::string tiles(move.tiles, move.tiles + move.tileCount);
    return game.tryMove(move.row, move.col, move.direction, tiles, move.jokerLetters, points);
}

}  // namespace move_oracle
