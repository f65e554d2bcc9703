// A move typed as a word: the word as it should read from the cursor,
// across or down. Each letter is either one lying on the board already or
// a tile found on the seat's rack, a joker where the rack lacks the letter
// or where the word asks for one ("?" before the letter). The result is a
// planned move, which the game screen's own presses then set up.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "opponent/planned_move.h"

struct TypedLetter {
    std::uint8_t letter = 'A';  // 'A'..'Z'
    bool joker = false;         // typed as "?" and the letter: a joker stands for it
};

// "CA?SA" as letters; false for anything but capital letters, each maybe
// after one "?".
bool parseTypedWord(std::string_view text, std::vector<TypedLetter>& word);

// Which way the word reads: across (to the right) or down; Either tries
// across first.
enum class TypedAxis : std::uint8_t { Either, Across, Down };

enum class TypedProblem : std::uint8_t {
    None,
    NoLetters,    // nothing typed yet
    NotOnRack,    // `letter`: neither a tile nor a joker is left for it
    OffBoard,     // the word runs past the board's edge
    OtherLetter,  // the square (row, col) holds `letter`, not the one typed
    NotOneRun,    // the tiles would lie on both sides of a tile on the board
    NothingLaid,  // every letter is on the board already
};

struct TypedPlacement {
    TypedProblem problem = TypedProblem::NoLetters;
    std::uint8_t letter = 0;        // NotOnRack, OtherLetter: the letter in question
    std::int16_t row = 0, col = 0;  // OtherLetter: the square
    PlannedMove move;               // None: the move, its first tile on the first free square of the word
};

// The word typed at (row, col) for game.currentSeat's rack. A word may start
// with the letters lying just before that square (they are read, not laid);
// where the board's letters do not fit, it starts on the square itself.
TypedPlacement placeTypedWord(const Game& game, int row, int col, TypedAxis axis, const std::vector<TypedLetter>& word);
