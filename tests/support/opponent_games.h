// Positions from games the engine plays against itself on the real word
// lists, the same on every run: a seeded bag of the language's tiles, two
// seats choosing by equity, moves laid straight onto the board (they are
// legal by construction; the tests check that through playMove).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/language_data.h"
#include "game/move.h"
#include "opponent/move_search.h"
#include "opponent/position.h"
#include "tests/support/test_state.h"

namespace opponent_games {

// The premium table of a game folder, read as the game reads it (18 bytes
// a row, the digit's value), without its trace.
inline PremiumGrid premiumTable(const std::string& text) {
    PremiumGrid grid{};
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            const std::size_t at = static_cast<std::size_t>(18 * row + col);
            grid.kind[squareIndex(row, col)] = static_cast<std::int8_t>(at < text.size() ? text[at] - '0' : 0);
        }
    return grid;
}

struct SeededRandom {
    std::uint64_t state;
    std::uint32_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state >> 33);
    }
};

inline void shuffle(std::string& tiles, SeededRandom& random) {
    for (std::size_t i = tiles.size(); i > 1; --i) std::swap(tiles[i - 1], tiles[random.next() % i]);
}

// Lays a move onto the position's board and takes its tiles off the rack.
inline void layMove(OpponentPosition& position, const PlannedMove& move) {
    const Step step = DirectionSteps[move.direction];
    for (int k = 0; k < move.tileCount; ++k) {
        const std::uint8_t tile = move.tiles[k];
        const std::uint8_t letter = tile == '0' || tile == '1' ? move.jokerLetters[tile - '0'] : tile;
        position.board.square[squareIndex(move.row + k * step.dy, move.col + k * step.dx)] = letter;
        for (std::uint8_t& held : position.rack)
            if (held == tile) {
                held = 0;
                break;
            }
    }
    position.firstMove = false;
}

inline void refill(std::uint8_t (&rack)[RackSize], std::string& bag) {
    for (std::uint8_t& held : rack)
        if (held == 0 && !bag.empty()) {
            held = static_cast<std::uint8_t>(bag.back());
            bag.pop_back();
        }
}

// The positions the seats to move faced, turn after turn, in a game of at
// most `turns` turns (it ends early when neither seat can move).
inline std::vector<OpponentPosition> selfPlayPositions(const Lexicon& graph, const RackLeave& leave,
                                                       const std::string& letterSet, const PremiumGrid& premiums,
                                                       std::uint64_t seed, int turns) {
    SeededRandom random{seed * 0x9e3779b97f4a7c15ull + 1};
    std::string bag = letterSet;
    shuffle(bag, random);
    std::uint8_t racks[2][RackSize] = {};
    refill(racks[0], bag);
    refill(racks[1], bag);
    OpponentPosition position;
    position.premiums = premiums;
    std::copy(std::begin(LetterValues), std::end(LetterValues), position.letterValues);
    std::vector<OpponentPosition> faced;
    int exchangesInARow = 0;
    for (int turn = 0; turn < turns && exchangesInARow < 4; ++turn) {
        std::uint8_t(&rack)[RackSize] = racks[turn % 2];
        std::copy(rack, rack + RackSize, position.rack);
        faced.push_back(position);
        const OpponentChoice choice = chooseMove(position, graph, leave);
        if (choice.exchange) {
            ++exchangesInARow;
            for (std::uint8_t& held : rack)
                if (held != 0) {
                    bag.push_back(static_cast<char>(held));
                    held = 0;
                }
            shuffle(bag, random);
        } else {
            exchangesInARow = 0;
            layMove(position, choice.move);
            std::copy(position.rack, position.rack + RackSize, rack);
        }
        refill(rack, bag);
    }
    return faced;
}

// The same position with both jokers on the rack, in place of its last two
// tiles (or its last two positions).
inline OpponentPosition withBothJokers(OpponentPosition position) {
    bool has0 = false, has1 = false;
    for (std::uint8_t tile : position.rack) {
        has0 = has0 || tile == '0';
        has1 = has1 || tile == '1';
    }
    int at = RackSize - 1;
    auto place = [&](std::uint8_t joker) {
        while (at >= 0 && (position.rack[at] == '0' || position.rack[at] == '1')) --at;
        if (at >= 0) position.rack[at--] = joker;
    };
    if (!has0) place('0');
    if (!has1) place('1');
    return position;
}

}  // namespace opponent_games
