// A typed word found on the board and the rack: the way it reads, the
// letters already lying there, the jokers, and what stops it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game.h"
#include "opponent/typed_move.h"

namespace {

// The rack is copied without its ending zero and its length is not checked, so the string must fit
// the seat's rack. The digits 0 and 1 in it are the two joker tiles.
Game gameWith(const char* rack) {
    Game game;
    game.currentSeat = 0;
    std::memcpy(game.seats[0].rack, rack, std::strlen(rack));
    game.seats[0].rackCount = static_cast<std::int16_t>(std::strlen(rack));
    return game;
}

// Takes one letter per square, moving the row by dy and the column by dx; an empty string lays
// nothing. Squares are not checked against the board's edge, so callers choose starts that leave
// room.
void lay(Game& game, int row, int col, Step step, const char* letters) {
    for (int k = 0; letters[k] != 0; ++k)
        game.board.square[squareIndex(row + k * step.dy, col + k * step.dx)] = static_cast<std::uint8_t>(letters[k]);
}

// A text that does not parse marks the test as failed but still returns, so the caller goes on
// with whatever was read.
std::vector<TypedLetter> word(const char* text) {
    std::vector<TypedLetter> letters;
    EXPECT_TRUE(parseTypedWord(text, letters)) << text;
    return letters;
}

// The length comes from tileCount, not from an ending zero. A joker shows as its tile, 0 or 1, not
// as the letter it stands for.
std::string tilesOf(const PlannedMove& move) {
    return std::string(reinterpret_cast<const char*>(move.tiles), static_cast<std::size_t>(move.tileCount));
}

constexpr Step Across{1, 0};
constexpr Step Down{0, 1};

struct PlaceCase {
    const char* name;
    const char* rack;
    const char* onBoard;    // laid across from row 8, column 6 ("" for none)
    const char* downBoard;  // laid down from row 4, column 12 ("" for none)
    int row, col;
    TypedAxis axis;
    const char* typed;
    TypedProblem problem;
    // The square of the first tile laid from the rack, which need not be where the word begins.
    int moveRow, moveCol;
    std::int16_t direction;
    const char* tiles;   // the rack's tiles in laying order
    const char* jokers;  // the joker letters of the move
};

// CASA across fills columns 6 to 9 of row 8, so a cursor at column 10 stands just after it; ABCDE
// down puts its E at row 8, column 12. With the rack 10XYZ, ?Q?K gives Q to tile 1, which comes
// first on the rack, and K to tile 0, hence the joker letters KQ. CEXX from column 11 would lay
// tiles on both sides of that E, and this is the answer even though the rack has a single X.
const PlaceCase PlaceCases[] = {
    {"across from the cursor", "ESAXCAYZ", "", "", 8, 5, TypedAxis::Either, "CASE", TypedProblem::None, 8, 5, DirRight,
     "CASE", "AA"},
    {"down when across runs off the board", "ESAXCAYZ", "", "", 8, 15, TypedAxis::Either, "CASE", TypedProblem::None, 8,
     15, DirDown, "CASE", "AA"},
    {"down when asked", "ESAXCAYZ", "", "", 8, 5, TypedAxis::Down, "CASE", TypedProblem::None, 8, 5, DirDown, "CASE",
     "AA"},
    {"a joker for the letter the rack lacks", "ES0XCAYZ", "", "", 8, 5, TypedAxis::Either, "CASA", TypedProblem::None,
     8, 5, DirRight, "CAS0", "AA"},
    {"a joker where the word asks for one", "ESA1CAYZ", "", "", 8, 5, TypedAxis::Either, "C?ASA", TypedProblem::None, 8,
     5, DirRight, "C1SA", "AA"},
    {"both jokers with letters of their own", "10XYZ", "", "", 8, 5, TypedAxis::Either, "?Q?K", TypedProblem::None, 8,
     5, DirRight, "10", "KQ"},
    {"the letters before the cursor start the word", "SXYZ", "CASA", "", 8, 10, TypedAxis::Either, "CASAS",
     TypedProblem::None, 8, 10, DirRight, "S", "AA"},
    {"or the word starts on the cursor", "SXYZ", "CASA", "", 8, 10, TypedAxis::Either, "SX", TypedProblem::None, 8, 10,
     DirRight, "SX", "AA"},
    {"a letter on the board at the word's end is read", "CSAZ", "", "ABCDE", 8, 10, TypedAxis::Either, "CAE",
     TypedProblem::None, 8, 10, DirRight, "CA", "AA"},
    {"the cursor on a tile: the tiles start after it", "ASAZ", "CASA", "", 8, 6, TypedAxis::Down, "CAA",
     TypedProblem::None, 9, 6, DirDown, "AA", "AA"},
    {"no tile and no joker left", "CASXYZ", "", "", 8, 5, TypedAxis::Either, "CASSA", TypedProblem::NotOnRack, 0, 0, 0,
     "", ""},
    {"off the board both ways", "CASAXYZ", "", "", 16, 15, TypedAxis::Either, "CASA", TypedProblem::OffBoard, 0, 0, 0,
     "", ""},
    {"another letter on the way", "CASAXYZ", "CASA", "", 8, 4, TypedAxis::Across, "CASA", TypedProblem::OtherLetter, 0,
     0, 0, "", ""},
    {"tiles on both sides of a letter", "CASAXYZ", "", "ABCDE", 8, 11, TypedAxis::Across, "CEXX",
     TypedProblem::NotOneRun, 0, 0, 0, "", ""},
    {"every letter on the board already", "XYZ", "CASA", "", 8, 6, TypedAxis::Across, "CASA", TypedProblem::NothingLaid,
     0, 0, 0, "", ""},
};

TEST(TypedMove, TheWordIsFoundOnTheBoardAndTheRack) {
    for (const PlaceCase& c : PlaceCases) {
        SCOPED_TRACE(c.name);
        Game game = gameWith(c.rack);
        lay(game, 8, 6, Across, c.onBoard);
        lay(game, 4, 12, Down, c.downBoard);
        const TypedPlacement placed = placeTypedWord(game, c.row, c.col, c.axis, word(c.typed));
        // A wrong answer here ends the whole test, so the cases after it do not run.
        ASSERT_EQ(placed.problem, c.problem);
        // A refused word has no move to compare; the zeros and empty strings in those rows only
        // fill the fields.
        if (c.problem != TypedProblem::None) continue;
        EXPECT_EQ(placed.move.row, c.moveRow);
        EXPECT_EQ(placed.move.col, c.moveCol);
        EXPECT_EQ(placed.move.direction, c.direction);
        EXPECT_EQ(tilesOf(placed.move), c.tiles);
        // Both letters are compared even when no joker is laid, so an unused joker must come back
        // as A.
        EXPECT_EQ(placed.move.jokerLetters[0], c.jokers[0]);
        EXPECT_EQ(placed.move.jokerLetters[1], c.jokers[1]);
    }
}

TEST(TypedMove, WhatStopsAWordNamesTheLetterAndTheSquare) {
    Game game = gameWith("CASXYZ");
    TypedPlacement placed = placeTypedWord(game, 8, 5, TypedAxis::Either, word("CASSA"));
    EXPECT_EQ(placed.problem, TypedProblem::NotOnRack);
    // CASSA needs two S tiles and the rack has one and no joker, so the letter named is the one
    // that is lacking.
    EXPECT_EQ(placed.letter, 'S');
    lay(game, 8, 7, Across, "Q");
    // Across is asked for by name, since Either could turn to the free squares below the cursor.
    placed = placeTypedWord(game, 8, 5, TypedAxis::Across, word("CAS"));
    EXPECT_EQ(placed.problem, TypedProblem::OtherLetter);
    // The letter named is the one lying on the board, not the A that the word wants at column 7.
    EXPECT_EQ(placed.letter, 'Q');
    EXPECT_EQ(placed.row, 8);
    EXPECT_EQ(placed.col, 7);
    // Nine tiles are more than a rack holds.
    Game full = gameWith("AAAAAAAA");
    placed = placeTypedWord(full, 0, 0, TypedAxis::Across, word("AAAAAAAAA"));
    EXPECT_EQ(placed.problem, TypedProblem::NotOnRack);
    EXPECT_EQ(placeTypedWord(full, 0, 0, TypedAxis::Across, {}).problem, TypedProblem::NoLetters);
}

TEST(TypedMove, OnlyCapitalLettersAndJokerMarksParse) {
    std::vector<TypedLetter> letters;
    EXPECT_TRUE(parseTypedWord("C?AS", letters));
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_FALSE(letters[0].joker);
    EXPECT_TRUE(letters[1].joker);
    // The mark is not a letter of its own: it makes the letter after it a joker, so four
    // characters give three letters.
    EXPECT_EQ(letters[1].letter, 'A');
    // A mark needs a capital right after it, so one at the end or before another mark is refused.
    for (const char* bad : {"ca", "C?", "C??A", "C-A", "C A"}) EXPECT_FALSE(parseTypedWord(bad, letters)) << bad;
}

}  // namespace
