// The brute-force judge of the move generator: every cursor square,
// direction, number of tiles, order of the rack and joker letter, laid
// through the game's own playMove on the game state set to the position,
// with the trace written into memory and thrown away and the state put back
// after each try. Shared by the generator's tests and its fuzz harness.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/language_data.h"
#include "core/state.h"
#include "game/move.h"
#include "lang/tile_bag.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"

namespace move_oracle {

// While alive, standard output is a stream in memory that each reset
// empties: the trace of many thousands of moves costs no system call.
class TraceInMemory {
public:
    TraceInMemory() {
        std::fflush(stdout);
        saved_ = stdout;
        memory_ = fmemopen(buffer_, sizeof buffer_, "w");
        if (memory_ != nullptr) stdout = memory_;
    }
    ~TraceInMemory() {
        if (memory_ != nullptr) {
            stdout = saved_;
            std::fclose(memory_);
        }
    }
    TraceInMemory(const TraceInMemory&) = delete;
    TraceInMemory& operator=(const TraceInMemory&) = delete;
    void reset() {
        if (memory_ != nullptr) std::rewind(memory_);
    }

private:
    static inline char buffer_[1 << 16];
    std::FILE* saved_ = nullptr;
    std::FILE* memory_ = nullptr;
};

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

// The game state a position stands for, set for the life of the object and
// put back afterwards.
class PositionInGame {
public:
    explicit PositionInGame(const OpponentPosition& position)
        : board_(board),
          settings_(settings),
          players_(players),
          currentPlayer_(currentPlayer),
          firstMovePending_(firstMovePending),
          cursorRow_(cursorRow),
          cursorCol_(cursorCol),
          premiumGrid_(premiumGrid),
          tileBag_(tileBag) {
        position_ = position;
        board = position.board;
        settings.turnCount = position.firstMove ? 0 : 1;
        firstMovePending = position.firstMove ? 1 : 0;
        premiumGrid = position.premiums;
        tileBag = TileBag{};  // an empty bag: an accepted move draws nothing
        for (Player& seat : seats_) seat = freshPlayer();
        players = seats_;
        currentPlayer = 0;
    }
    ~PositionInGame() {
        board = board_;
        settings = settings_;
        players = players_;
        currentPlayer = currentPlayer_;
        firstMovePending = firstMovePending_;
        cursorRow = cursorRow_;
        cursorCol = cursorCol_;
        premiumGrid = premiumGrid_;
        tileBag = tileBag_;
    }
    PositionInGame(const PositionInGame&) = delete;
    PositionInGame& operator=(const PositionInGame&) = delete;

    // Lays the tiles with playMove; true and the points when it is accepted.
    // The position is as before afterwards either way.
    bool tryMove(int row, int col, int direction, const std::string& tiles, const std::uint8_t* jokerLetters,
                 std::int32_t* points) {
        Player& player = seats_[0];
        player = freshPlayer();
        std::fill(player.rack, player.rack + RackSize + 1, 0);
        std::copy(tiles.begin(), tiles.end(), player.rack);
        player.rackCount = RackSize;
        player.lastTile = static_cast<std::int16_t>(tiles.size() - 1);
        player.direction = static_cast<std::int16_t>(direction);
        player.jokerLetters[0] = jokerLetters[0];
        player.jokerLetters[1] = jokerLetters[1];
        cursorRow = static_cast<std::int16_t>(row);
        cursorCol = static_cast<std::int16_t>(col);
        const std::int16_t turnsBefore = settings.turnCount;
        player.playMove();
        trace_.reset();
        const bool accepted = settings.turnCount != turnsBefore;
        if (accepted) {
            *points = player.score;
            board = position_.board;
            settings.turnCount = turnsBefore;
            firstMovePending = position_.firstMove ? 1 : 0;
        }
        return accepted;
    }

private:
    OpponentPosition position_;
    TraceInMemory trace_;
    Player seats_[SeatCount];
    Board board_;
    GameSettings settings_;
    Player* players_;
    std::int16_t currentPlayer_, firstMovePending_, cursorRow_, cursorCol_;
    PremiumGrid premiumGrid_;
    TileBag tileBag_;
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
