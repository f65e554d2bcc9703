// Move validation and scoring: placement rules, words read both ways, the
// score with its premiums, the refill from the bag, and the exact trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/move.h"
#include "lang/dictionary.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"
#include "platform/host.h"
#include "tests/support/board_layout.h"
#include "tests/support/test_state.h"

namespace {

using testing_support::Placement;
using testing_support::Premium;

// Tiles are drawn from the end of this string, but they reach the rack in string order: laying
// four tiles takes "QRST" and puts Q, not T, in the first rack position.
const std::string FullBag = "ABCDEFGHIJKLMNOPQRST";  // 20 tiles; the top is "QRST"
// Built from a count because a string made from a literal would stop at the first zero byte. It
// must be defined above the bag constants that append it, since globals of one file are
// initialised in order of definition.
const std::string Zero4(4, '\0');

// One row of the table. The defaults describe a first move: CASA laid rightwards from row 8,
// column 6, with its third tile on the centre square. A case therefore names just what differs,
// and designated initialisers must follow the order of declaration here, so moving a field means
// reordering the cases that use it.
struct MoveCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only characters googletest accepts there.
    const char* name;
    // The position before the move.
    std::vector<Placement> before = {};
    // Filed in the dictionary in this order, which the trace shows: with {"CASA", "CORO"} the
    // entry CORO has index 1 in its list. Each word needs at least two capital letters, because
    // length minus 2 and first letter minus 'A' select its list.
    std::vector<std::string> words = {"CASA"};
    // Each entry is row, column, kind. Kinds 2 and 3 multiply the letter laid there, 4 and 5 the
    // whole move, and the cases with 6 and -1 score as if the square were plain.
    std::vector<Premium> premiums = {};
    // The move.
    std::string rack = "CASAEIOU";
    // Index of the last rack position laid, not a count: 3 lays four tiles, 0 lays one, and -1
    // lays none and is refused as NoTiles.
    int lastTile = 3;
    Direction direction = DirRight;
    // Square of the first tile laid; the others follow it in the direction. A crossing move starts
    // beside the old word, as ORO does at row 9 under the C at row 8.
    int row = 8, col = 6;
    // The letters that the rack tiles '0' and '1' stand for, in that order.
    std::string jokers = "AA";
    // The centre rule follows firstMovePending, not the turn count: a case with turnCount 5 and
    // the flag still set is refused for missing the centre.
    int turnCount = 0, firstMovePending = 1;
    // The last character is the top of the bag, the first tile to leave it when a single tile is
    // drawn.
    std::string bag = FullBag;
    // The player's score before the move; the points of the move are added to it.
    std::int32_t score = 0;
    // What comes of it. "#board" in the trace stands for the 17 lines of the
    // board with the move laid.
    bool accepted = false;
    // The complete output, compared as one text, so order and line breaks count. It stays empty
    // for moves refused before the board is written, such as those off the board or onto an
    // occupied square.
    std::vector<std::string> trace = {};
    // This and the two fields below are compared for accepted moves alone; a refused move is
    // compared with the starting game instead.
    std::int32_t scoreAfter = 0;
    std::string rackAfter = "";
    // Keeps the length of the bag before the move, with a zero byte for each tile drawn, so the
    // test can check that drawn slots are cleared and read the new count from the first zero.
    std::string bagAfter = "";
    // What the outcome says: why a refused move was refused (the refused
    // word as it stands, then as it was last read); for an accepted move
    // each word formed, "+" when it was found as it stands, "-" backwards.
    MoveRefusal refusal = MoveRefusal::None;
    // Both readings joined by "|", as in "CASA|ASAC". Compared only for the refusals NotAWord and
    // NoWord.
    std::string refusedWord = "";
    // Compared for refused moves too, which must report no words, even when the main word was
    // found before a cross word failed.
    std::vector<std::string> formed = {};
};

// Failures name the case, not its bytes.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

// Four lines of the premiums of an empty table.
const std::vector<std::string> FourPlainTiles = {"..::|| 1", "..::|| 1", "..::|| 1", "..::|| 1"};

// Flattens the parts in order, so that a case can splice shared lines such as FourPlainTiles into
// its own trace.
std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The pieces many cases share. CASA across the centre row, where most later
// moves are made against it.
const std::vector<Placement> CasaAcross = {{8, 6, DirRight, "CASA"}};

// CASA laid from the rack's first four tiles as the first move: its trace,
// and the rack and bag after the four tiles drawn from the top.
const std::vector<std::string> CasaFirstMoveTrace =
    join({{"#board", "p1: CASA", "2 2 0 CASA CASA", "_p1: C", "_p1: A", "_p1: S", "_p1: A"}, FourPlainTiles});
// New tiles go into the positions just emptied, 0 to 3, and the unused EIOU stays where it was.
const std::string RackAfterFourDrawn = "QRSTEIOU";
const std::string BagAfterFourDrawn = "ABCDEFGHIJKLMNOP" + Zero4;

// One tile laid next to CASA: the rack "?EIOUAAA" after it, the bag after one drawn.
const std::string RackAfterOneDrawn = "TEIOUAAA";
// The zero is appended with a count, since one written at the end of the literal would be lost in
// the conversion to a string.
const std::string BagAfterOneDrawn = "ABCDEFGHIJKLMNOPQRS" + std::string(1, '\0');
// An S making CASAS, read along its own line (the main word) or across it (the only word).
const std::vector<std::string> CasasAlongTrace = {
    "#board", "p1: CASAS", "3 2 0 CASAS CASAS", "_p1: C", "_p1: A", "_p1: S", "_p1: A", "_p1: S", "..::|| 1"};
// Read along the direction of the move the S stands alone, so "p1: S" is followed by no dictionary
// line; CASAS appears as the cross word, marked "_p1", and is the only one looked up.
const std::vector<std::string> CasasAcrossTrace = {"#board", "p1: S", "_p1: CASAS", "3 2 0 CASAS CASAS", "..::|| 1"};

// ORO laid down from under the C of CASA, making CORO.
const std::vector<std::string> CoroTrace = {"#board",    "p1: CORO",        "2 2 0 CORO CASA", "2 2 1 CORO CORO",
                                            "_p1: CASA", "2 2 0 CASA CASA", "_p1: O",          "_p1: R",
                                            "_p1: O",    "..::|| 1",        "..::|| 1",        "..::|| 1"};
// ORO used positions 0 to 2 of "OROEIUAA", which R, S and T now fill.
const std::string RackAfterThreeDrawn = "RSTEIUAA";
const std::string BagAfterThreeDrawn = "ABCDEFGHIJKLMNOPQ" + std::string(3, '\0');

// A trace runs in a fixed order: the board, the main word, the cross reading at each laid tile,
// then one premium line per laid tile. A line such as "2 2 1 CORO CORO" is one dictionary
// comparison: length minus 2, first letter minus 'A', index in that list, the word sought and the
// entry there. "p2" or "_p2" is the reversed reading, tried when the first fails. A reading whose
// list is empty, like ASAC here, gives no comparison line, and a single letter is not looked up.
const std::vector<MoveCase> MoveCases = {
    {.name = "FirstMoveThroughTheCentre",
     .accepted = true,
     .trace = CasaFirstMoveTrace,
     .scoreAfter = 4,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"CASA+"}},
    {.name = "FirstMoveOffCentreRefusedAfterTheBoard",
     .row = 7,
     .trace = {"#board"},
     .refusal = MoveRefusal::MissesCentre},
    {.name = "PendingFirstMoveNeedsTheCentreWhateverTheTurn",
     .before = {{7, 6, DirRight, "CASA"}},
     .words = {"CASA", "CASAS"},
     .rack = "SEIOUAAA",
     .lastTile = 0,
     .row = 7,
     .col = 10,
     .turnCount = 5,
     .firstMovePending = 1,
     .trace = {"#board"},
     .refusal = MoveRefusal::MissesCentre},
    {.name = "ReversedLettersFoundBackwards",
     .rack = "ASACEIOU",
     .accepted = true,
     .trace = join({{"#board", "p1: ASAC", "p2: CASA", "2 2 0 CASA CASA", "_p1: A", "_p1: S", "_p1: A", "_p1: C"},
                    FourPlainTiles}),
     .scoreAfter = 4,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"ASAC-"}},
    {.name = "LaidLeftwardsStandsReversed",
     .direction = DirLeft,
     .col = 9,
     .accepted = true,
     .trace = join({{"#board", "p1: ASAC", "p2: CASA", "2 2 0 CASA CASA", "_p1: A", "_p1: S", "_p1: A", "_p1: C"},
                    FourPlainTiles}),
     .scoreAfter = 4,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"ASAC-"}},
    {.name = "CrossingAWordOnTheBoard",
     .before = CasaAcross,
     .words = {"CASA", "CORO"},
     .rack = "OROEIUAA",
     .lastTile = 2,
     .direction = DirDown,
     .row = 9,
     .col = 6,
     .turnCount = 1,
     .firstMovePending = 0,
     .accepted = true,
     .trace = CoroTrace,
     .scoreAfter = 3,
     .rackAfter = RackAfterThreeDrawn,
     .bagAfter = BagAfterThreeDrawn,
     .formed = {"CORO+", "CASA+"}},
    {.name = "CrossWordNotFoundEitherWay",
     .before = CasaAcross,
     .words = {"CORO"},
     .rack = "OROEIUAA",
     .lastTile = 2,
     .direction = DirDown,
     .row = 9,
     .col = 6,
     .turnCount = 1,
     .firstMovePending = 0,
     .trace = {"#board", "p1: CORO", "2 2 0 CORO CORO", "_p1: CASA", "2 2 0 CASA CORO", "_p2: ASAC"},
     .refusal = MoveRefusal::NotAWord,
     .refusedWord = "CASA|ASAC"},
    {.name = "NoContactWithTheBoard",
     .before = CasaAcross,
     .words = {"CASA", "CORO"},
     .rack = "OROEIUAA",
     .lastTile = 2,
     .direction = DirDown,
     .row = 10,
     .col = 6,
     .turnCount = 1,
     .firstMovePending = 0,
     .trace = {"#board"},
     .refusal = MoveRefusal::TouchesNothing},
    {.name = "CornerContactDoesNotCount",
     .before = CasaAcross,
     .words = {"CASA", "SI"},
     .rack = "SIEOUAAA",
     .lastTile = 1,
     .direction = DirRight,
     .row = 9,
     .col = 10,
     .turnCount = 1,
     .firstMovePending = 0,
     .trace = {"#board"},
     .refusal = MoveRefusal::TouchesNothing},
    {.name = "OneTileWhoseCrossWordIsItsOnlyWord",
     .before = CasaAcross,
     .words = {"CASA", "CASAS"},
     .rack = "SEIOUAAA",
     .lastTile = 0,
     .direction = DirDown,
     .row = 8,
     .col = 10,
     .turnCount = 1,
     .firstMovePending = 0,
     .accepted = true,
     .trace = CasasAcrossTrace,
     .scoreAfter = 1,
     .rackAfter = RackAfterOneDrawn,
     .bagAfter = BagAfterOneDrawn,
     .formed = {"CASAS+"}},
    {.name = "OneTileAlongTheWordMakesItTheMainWord",
     .before = CasaAcross,
     .words = {"CASA", "CASAS"},
     .rack = "SEIOUAAA",
     .lastTile = 0,
     .direction = DirRight,
     .row = 8,
     .col = 10,
     .turnCount = 1,
     .firstMovePending = 0,
     .accepted = true,
     .trace = CasasAlongTrace,
     .scoreAfter = 1,
     .rackAfter = RackAfterOneDrawn,
     .bagAfter = BagAfterOneDrawn,
     .formed = {"CASAS+"}},
    {.name = "OneTileAloneFormsNoWord",
     .rack = "SEIOUAAA",
     .lastTile = 0,
     .col = 8,
     .trace = {"#board", "p1: S", "_p1: S"},
     .refusal = MoveRefusal::NoWord,
     .refusedWord = "S|S"},
    {.name = "TwoLetterWordFoundBackwards",
     .before = CasaAcross,
     .words = {"CASA", "LA"},
     .rack = "LEIOUAAA",
     .lastTile = 0,
     .direction = DirDown,
     .row = 9,
     .col = 7,
     .turnCount = 1,
     .firstMovePending = 0,
     .accepted = true,
     .trace = {"#board", "p1: AL", "p2: LA", "0 11 0 LA LA", "_p1: CASA", "2 2 0 CASA CASA", "_p1: L", "..::|| 1"},
     .scoreAfter = 2,
     .rackAfter = RackAfterOneDrawn,
     .bagAfter = BagAfterOneDrawn,
     .formed = {"AL-", "CASA+"}},
    {.name = "TwoLetterWordNotFound",
     .before = CasaAcross,
     .words = {"CASA", "LO"},
     .rack = "LEIOUAAA",
     .lastTile = 0,
     .direction = DirDown,
     .row = 9,
     .col = 7,
     .turnCount = 1,
     .firstMovePending = 0,
     .trace = {"#board", "p1: AL", "p2: LA", "0 11 0 LA LO"},
     .refusal = MoveRefusal::NotAWord,
     .refusedWord = "AL|LA"},
    {.name = "MainWordFromColumnZeroOnRowSixteen",
     .before = {{16, 0, DirRight, "CASA"}},
     .words = {"CASA", "CASAS"},
     .rack = "SEIOUAAA",
     .lastTile = 0,
     .row = 16,
     .col = 4,
     .turnCount = 1,
     .firstMovePending = 0,
     .accepted = true,
     .trace = CasasAlongTrace,
     .scoreAfter = 1,
     .rackAfter = RackAfterOneDrawn,
     .bagAfter = BagAfterOneDrawn,
     .formed = {"CASAS+"}},
    {.name = "MainWordOnRowSixteenNotFound",
     .before = {{16, 0, DirRight, "CASA"}},
     .words = {"CASA", "CASAS"},
     .rack = "XEIOUAAA",
     .lastTile = 0,
     .row = 16,
     .col = 4,
     .turnCount = 1,
     .firstMovePending = 0,
     .trace = {"#board", "p1: CASAX", "3 2 0 CASAX CASAS", "p2: XASAC"},
     .refusal = MoveRefusal::NotAWord,
     .refusedWord = "CASAX|XASAC"},
    {.name = "CrossWordFromRowZeroInColumnSixteen",
     .before = {{0, 16, DirDown, "CASA"}},
     .words = {"CASA", "CASAS"},
     .rack = "SEIOUAAA",
     .lastTile = 0,
     .direction = DirRight,
     .row = 4,
     .col = 16,
     .turnCount = 1,
     .firstMovePending = 0,
     .accepted = true,
     .trace = CasasAcrossTrace,
     .scoreAfter = 1,
     .rackAfter = RackAfterOneDrawn,
     .bagAfter = BagAfterOneDrawn,
     .formed = {"CASAS+"}},
    {.name = "LetterAndWordPremiums",
     .premiums = {{8, 6, 2}, {8, 8, 3}, {8, 9, 4}},
     .accepted = true,
     .trace = {"#board", "p1: CASA", "2 2 0 CASA CASA", "_p1: C", "_p1: A", "_p1: S", "_p1: A", "..::|| 2", "..::|| 1",
               "..::|| 3", "..::|| 4"},
     .scoreAfter = 28,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"CASA+"}},
    {.name = "TwoWordPremiumsMultiplyTogether",
     .premiums = {{8, 6, 4}, {8, 9, 5}},
     .accepted = true,
     .trace = {"#board", "p1: CASA", "2 2 0 CASA CASA", "_p1: C", "_p1: A", "_p1: S", "_p1: A", "..::|| 4", "..::|| 1",
               "..::|| 1", "..::|| 5"},
     .scoreAfter = 80,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"CASA+"}},
    {.name = "PremiumUnderAnOldTileCountsForNothing",
     .before = CasaAcross,
     .words = {"CASA", "CORO"},
     .premiums = {{8, 6, 5}},
     .rack = "OROEIUAA",
     .lastTile = 2,
     .direction = DirDown,
     .row = 9,
     .col = 6,
     .turnCount = 1,
     .firstMovePending = 0,
     .accepted = true,
     .trace = CoroTrace,
     .scoreAfter = 3,
     .rackAfter = RackAfterThreeDrawn,
     .bagAfter = BagAfterThreeDrawn,
     .formed = {"CORO+", "CASA+"}},
    {.name = "OutOfRangeKindsChangeNothing",
     .premiums = {{8, 6, 6}, {8, 7, -1}},
     .accepted = true,
     .trace = {"#board", "p1: CASA", "2 2 0 CASA CASA", "_p1: C", "_p1: A", "_p1: S", "_p1: A", "..::|| 6", "..::|| -1",
               "..::|| 1", "..::|| 1"},
     .scoreAfter = 4,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"CASA+"}},
    {.name = "QuizScoresItsLetters",
     .words = {"QUIZ"},
     .rack = "QUIZEIOU",
     .col = 5,
     .accepted = true,
     .trace =
         join({{"#board", "p1: QUIZ", "2 16 0 QUIZ QUIZ", "_p1: Q", "_p1: U", "_p1: I", "_p1: Z"}, FourPlainTiles}),
     .scoreAfter = 23,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"QUIZ+"}},
    {.name = "ScoreAddsToTheEarlierScore",
     .score = 100,
     .accepted = true,
     .trace = CasaFirstMoveTrace,
     .scoreAfter = 104,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"CASA+"}},
    {.name = "ScoreStopsAtTheLargestValue",
     .score = std::numeric_limits<std::int32_t>::max() - 1,
     .accepted = true,
     .trace = CasaFirstMoveTrace,
     .scoreAfter = std::numeric_limits<std::int32_t>::max(),
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"CASA+"}},
    {.name = "LastTileOffTheBoardWritesNothing",
     .direction = DirDown,
     .row = 14,
     .col = 8,
     .refusal = MoveRefusal::OffBoard},
    {.name = "LastTileAboveTheBoardWritesNothing",
     .direction = DirUp,
     .row = 2,
     .col = 8,
     .refusal = MoveRefusal::OffBoard},
    {.name = "CursorOffTheBoardWritesNothing", .lastTile = 0, .row = 17, .col = 8, .refusal = MoveRefusal::OffBoard},
    {.name = "OccupiedSquareWritesNothing",
     .before = CasaAcross,
     .rack = "XCASAEIO",
     .lastTile = 1,
     .row = 8,
     .col = 5,
     .turnCount = 1,
     .firstMovePending = 0,
     .refusal = MoveRefusal::OccupiedSquare},
    {.name = "NegativeLastTileRefusedAfterTheBoard",
     .lastTile = -1,
     .col = 8,
     .trace = {"#board"},
     .refusal = MoveRefusal::NoTiles},
    {.name = "ShortBagEmptiesTheUnfilledPositions",
     .bag = "AB",
     .accepted = true,
     .trace = CasaFirstMoveTrace,
     .scoreAfter = 4,
     .rackAfter = std::string("AB\0\0EIOU", 8),
     .bagAfter = std::string(2, '\0'),
     .formed = {"CASA+"}},
    {.name = "EmptyBagEmptiesEveryLaidPosition",
     .bag = "",
     .accepted = true,
     .trace = CasaFirstMoveTrace,
     .scoreAfter = 4,
     .rackAfter = std::string("\0\0\0\0EIOU", 8),
     .bagAfter = "",
     .formed = {"CASA+"}},
    {.name = "EmptyRackPositionRefusedWritingNothing",
     .rack = std::string("CA\0\0EIOU", 8),
     .refusal = MoveRefusal::EmptyRackPosition},
    {.name = "JokersShowTheirLettersAndScoreNothing",
     .rack = "C0S1EIOU",
     .jokers = "AA",
     .accepted = true,
     .trace = CasaFirstMoveTrace,
     .scoreAfter = 2,
     .rackAfter = RackAfterFourDrawn,
     .bagAfter = BagAfterFourDrawn,
     .formed = {"CASA+"}},
    {.name = "DirectionNoneOfTheFourWritesNothing",
     .direction = static_cast<Direction>(4),
     .refusal = MoveRefusal::BadDirection},
    {.name = "NinthTilePastTheRackWritesNothing", .lastTile = 8, .col = 0, .refusal = MoveRefusal::EmptyRackPosition},
};

// Turns a rack tile into the letter the board shows: rack "C0S1" with jokers "AA" stands as CASA.
// Other tiles are their own letter.
std::uint8_t letterOfTile(const MoveCase& c, char tile) {
    if (tile == '0') return static_cast<std::uint8_t>(c.jokers[0]);
    if (tile == '1') return static_cast<std::uint8_t>(c.jokers[1]);
    return static_cast<std::uint8_t>(tile);
}

// The board with the move laid, as the test expects it.
Board boardWithMove(const Board& before, const MoveCase& c) {
    // Works on a copy, so the same starting board can serve both the expected trace and the final
    // comparison.
    Board grid = before;
    // The direction indexes a table of steps, so this function must not be reached with a value
    // outside the four. The case with direction 4 expects no board in its trace and is refused, so
    // it never gets here.
    const Step step = DirectionSteps[c.direction];
    // Starting at column 9 and going left, C, A, S, A land on columns 9, 8, 7 and 6, and the row
    // reads ASAC. With lastTile -1 the loop does not run, and the expected board is the one before
    // the move.
    for (int k = 0; k <= c.lastTile; ++k)
        grid.square[squareIndex(c.row + k * step.dy, c.col + k * step.dx)] = letterOfTile(c, c.rack[k]);
    return grid;
}

// One line per row with "_" for an empty square, the form in which playMove writes the board to
// its trace; a change to either must be made to both.
std::string renderBoard(const Board& grid) {
    std::string text;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            // Zero marks an empty square. It is replaced in the text by a visible character
            // instead of being written as a zero byte.
            std::uint8_t square = grid.square[squareIndex(row, col)];
            text += square ? static_cast<char>(square) : '_';
        }
        text += '\n';
    }
    return text;
}

// Takes a fixed RackSize bytes, because an empty position is a zero byte and may stand in the
// middle: "AB", two zeros, "EIOU" must compare as eight characters.
std::string rackBytes(const Player& player) {
    return std::string(reinterpret_cast<const char*>(player.rack), RackSize);
}

class PlayMoveTest : public testing::TestWithParam<MoveCase> {
protected:
    // The dictionary is shared by the whole process, so words filed by one case would otherwise
    // stay in the lists of the next and alter both its verdicts and its comparison lines.
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }
};

// The game of a case: seat 1 to move, everything else as the case says.
Game gameOf(const MoveCase& c) {
    Game game;
    // The old tiles go straight onto the board, not through playMove, so they earn no points and
    // draw nothing from the bag.
    testing_support::placeWords(game.board, c.before);
    testing_support::setPremiums(game.premiums, c.premiums);
    std::copy(c.bag.begin(), c.bag.end(), game.bag.tiles);
    // The count also locates the top of the bag: with 20 tiles the next one drawn is at index 19.
    game.bag.count = static_cast<std::int16_t>(c.bag.size());
    // With seat 1 to move, a change that lands in seat 0 by mistake shows up when the other seats
    // are compared.
    game.currentSeat = 1;
    Player& player = game.seats[1];
    // Copies RackSize bytes whatever the string holds, so c.rack must be at least that long. Zero
    // bytes in it are copied as empty positions.
    std::memcpy(player.rack, c.rack.data(), RackSize);
    // The count stays 8 even where the case leaves positions empty, so the refusal of an empty
    // position has to come from the rack bytes.
    player.rackCount = 8;
    player.lastTile = static_cast<std::int16_t>(c.lastTile);
    player.direction = c.direction;
    player.jokerLetters[0] = static_cast<std::uint8_t>(c.jokers[0]);
    player.jokerLetters[1] = static_cast<std::uint8_t>(c.jokers[1]);
    player.score = c.score;
    game.turnCount = static_cast<std::int16_t>(c.turnCount);
    game.firstMovePending = static_cast<std::int16_t>(c.firstMovePending);
    return game;
}

// Keeps the order of the outcome, main word first and cross words after it, so ORO laid under CASA
// gives "CORO+", "CASA+".
std::vector<std::string> formedWords(const MoveOutcome& outcome) {
    std::vector<std::string> words;
    for (int i = 0; i < outcome.wordCount; ++i)
        words.push_back(std::string(outcome.words[i].letters) + (outcome.words[i].forwards ? "+" : "-"));
    return words;
}

TEST_P(PlayMoveTest, CommitsOrRefusesWithItsTrace) {
    const MoveCase& c = GetParam();
    // Stops before gameOf copies the rack, which would read past a shorter string.
    ASSERT_EQ(c.rack.size(), 8u);

    // CASA goes to list 2 (four letters minus 2) under letter 2 ('C' minus 'A'), the first two
    // numbers of its comparison line "2 2 0 CASA CASA".
    for (const std::string& word : c.words)
        appendDictionaryWord(dictionary, static_cast<int>(word.size()) - 2, word[0] - 'A', word);
    // Kept untouched: refused moves are compared with it as a whole, accepted ones seat by seat.
    const Game start = gameOf(c);
    Game game = start;
    // Copied before the move, since playMove changes game.board and the expected boards are built
    // from the position before it.
    const Board before = game.board;

    std::string output;
    TraceSink trace = TraceSink::into(output);
    // Tiles, direction and joker letters come from the seat, while the square is passed
    // separately, as row and column.
    const MoveOutcome outcome =
        playMove(game, loadedRules(),
                 moveSetUpBy(game.seats[1], static_cast<std::int16_t>(c.row), static_cast<std::int16_t>(c.col)), trace);

    // Each "#board" line is replaced by the rendered board, which already ends in a line feed; the
    // other lines get theirs here.
    std::string expected;
    for (const std::string& line : c.trace)
        expected += line == "#board" ? renderBoard(boardWithMove(before, c)) : line + "\n";
    EXPECT_EQ(output, expected);

    EXPECT_EQ(outcome.accepted, c.accepted);
    EXPECT_EQ(outcome.refusal, c.refusal);
    // Other refusals are not about a word, so what these two fields hold then is not checked here.
    if (c.refusal == MoveRefusal::NotAWord || c.refusal == MoveRefusal::NoWord) {
        EXPECT_EQ(std::string(outcome.refusedWord.letters) + "|" + outcome.refusedBackwards, c.refusedWord);
    }
    EXPECT_EQ(formedWords(outcome), c.formed);
    if (!c.accepted) {
        // A refused move leaves the game exactly as it was.
        EXPECT_TRUE(game == start);
        return;
    }
    const Player& player = game.seats[1];
    EXPECT_EQ(renderBoard(game.board), renderBoard(boardWithMove(before, c)));
    EXPECT_EQ(player.score, c.scoreAfter);
    // The score stops at the largest value; the move's points do not.
    if (c.scoreAfter != std::numeric_limits<std::int32_t>::max()) {
        // In the case that starts one below the limit, the score rises by 1 while the move is
        // still worth 4, so the difference says nothing about the total there.
        EXPECT_EQ(outcome.total, c.scoreAfter - c.score);
    }
    // Points of a laid tile include its letter premium but not the word premiums. For premiums 2,
    // 3 and 4 under CASA that is 2 + 1 + 3 + 1 = 7, times a multiplier of 4, giving 28; premiums 4
    // and 5 together multiply by 20.
    std::int32_t laidPoints = 0;
    for (int k = 0; k < outcome.laidCount; ++k) laidPoints += outcome.laid[k].points;
    EXPECT_EQ(laidPoints * outcome.moveMultiplier, outcome.total);
    // The whole total is booked on the first word and the others carry 0, so adding up the words
    // gives the total once.
    EXPECT_EQ(outcome.words[0].points, outcome.total);
    for (int i = 1; i < outcome.wordCount; ++i) EXPECT_EQ(outcome.words[i].points, 0);
    EXPECT_EQ(outcome.laidCount, c.lastTile + 1);
    EXPECT_EQ(rackBytes(player), c.rackAfter);
    // The byte after the last position must stay zero, even when all eight positions are filled.
    EXPECT_EQ(player.rack[RackSize], 0);
    // Still 8 when the bag ran short and left positions empty.
    EXPECT_EQ(player.rackCount, 8);
    EXPECT_EQ(game.turnCount, c.turnCount + 1);
    EXPECT_EQ(game.firstMovePending, 0);
    // Reads the full former length, past the new count, to see that the slots of drawn tiles were
    // cleared.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(game.bag.tiles), c.bag.size()), c.bagAfter);
    // The first zero ends the count: 16 after four tiles drawn from 20, and 0 when the bag "AB"
    // has been emptied.
    const std::size_t bagCountAfter = std::strlen(c.bagAfter.c_str());
    EXPECT_EQ(game.bag.count, static_cast<std::int16_t>(bagCountAfter));
    EXPECT_EQ(outcome.drawnCount, static_cast<int>(c.bag.size() - bagCountAfter));
    // Laid tiles come from positions 0 up to lastTile and are refilled from 0, so the drawn tiles
    // are the front of the new rack; a bag of two gives just "AB".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(outcome.drawn), static_cast<std::size_t>(outcome.drawnCount)),
              c.rackAfter.substr(0, static_cast<std::size_t>(outcome.drawnCount)));
    // Only the playing seat changed among the seats.
    for (int seat : {0, 2, 3}) EXPECT_TRUE(game.seats[seat] == start.seats[seat]);
}

// The judge answers what playing answers, the tiles it would draw and the
// trace included, and leaves the game as it was: every case of the table,
// its words in a list of the rules' own, the loaded one left empty.
TEST_P(PlayMoveTest, TheJudgeAgreesWithPlayingAndChangesNothing) {
    const MoveCase& c = GetParam();
    Dictionary words;
    for (const std::string& word : c.words)
        appendDictionaryWord(words, static_cast<int>(word.size()) - 2, word[0] - 'A', word);
    // Rules is given the address of words, which therefore has to outlive it.
    const Rules rules{&words};
    // Being const, it can be judged but not played on; playMove below gets a copy.
    const Game start = gameOf(c);
    const MoveAt move = moveSetUpBy(start.seats[1], static_cast<std::int16_t>(c.row), static_cast<std::int16_t>(c.col));

    // Separate texts and sinks, so the two traces can be compared whole.
    std::string judgedTrace, playedTrace;
    TraceSink judgeSink = TraceSink::into(judgedTrace), playSink = TraceSink::into(playedTrace);
    const MoveOutcome judged = judgeMove(start, rules, move, judgeSink);
    Game played = start;
    const MoveOutcome outcome = playMove(played, rules, move, playSink);

    EXPECT_EQ(judgedTrace, playedTrace);
    EXPECT_EQ(judged.accepted, outcome.accepted);
    EXPECT_EQ(judged.refusal, outcome.refusal);
    // Compared for every case, including the refusals whose words the playing test leaves
    // unchecked.
    EXPECT_EQ(std::string(judged.refusedWord.letters) + "|" + judged.refusedBackwards,
              std::string(outcome.refusedWord.letters) + "|" + outcome.refusedBackwards);
    EXPECT_EQ(formedWords(judged), formedWords(outcome));
    // Bounded by both counts, because a difference in the words above is reported without ending
    // the test.
    for (int i = 0; i < judged.wordCount && i < outcome.wordCount; ++i)
        EXPECT_EQ(judged.words[i].points, outcome.words[i].points) << i;
    // Ends the test on a mismatch, as the loop below uses one count to index both outcomes.
    ASSERT_EQ(judged.laidCount, outcome.laidCount);
    for (int k = 0; k < judged.laidCount; ++k) EXPECT_EQ(judged.laid[k].points, outcome.laid[k].points) << k;
    EXPECT_EQ(judged.moveMultiplier, outcome.moveMultiplier);
    EXPECT_EQ(judged.total, outcome.total);
    // Also ends the test on a mismatch, before the drawn tiles of both are read as text.
    ASSERT_EQ(judged.drawnCount, outcome.drawnCount);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(judged.drawn), static_cast<std::size_t>(judged.drawnCount)),
              std::string(reinterpret_cast<const char*>(outcome.drawn), static_cast<std::size_t>(outcome.drawnCount)));
    // Judging again gives the same: nothing of the game moved.
    EXPECT_TRUE(start == gameOf(c));
    // The rules' list decides, not the loaded one: empty, it takes no word.
    TraceSink nothing = TraceSink::nothing();
    // Only an accepted move tells the two lists apart; a refused one could be refused for its
    // placement under either.
    if (outcome.accepted) {
        EXPECT_FALSE(judgeMove(start, loadedRules(), move, nothing).accepted);
    }
}

// The name of the case replaces the index in the test's name, so a failure or a filter can refer
// to it directly.
INSTANTIATE_TEST_SUITE_P(Moves, PlayMoveTest, testing::ValuesIn(MoveCases),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(ReverseWordTest, ReversesInPlaceAndReturnsTheText) {
    struct Case {
        const char* word;
        const char* reversed;
    };
    // Covers even and odd lengths, where the odd one keeps its middle letter, and the two lengths
    // with nothing to swap, one and zero.
    for (const Case& c :
         {Case{"CASA", "ASAC"}, Case{"CASAS", "SASAC"}, Case{"AB", "BA"}, Case{"A", "A"}, Case{"", ""}}) {
        // Writable, as the reversal happens in place, and longer than the longest case with its
        // closing zero.
        char text[20];
        std::strcpy(text, c.word);
        // Compares addresses, not text: the function must return the buffer it was given. The next
        // line compares the contents.
        EXPECT_EQ(reverseWord(text), text);
        EXPECT_STREQ(text, c.reversed) << c.word;
    }
}

// ---- The game as a value ---------------------------------------------------

// A move played on a copy leaves the original as it was, and the copy holds
// no part of the original (search code plays thousands of moves on copies).
TEST(GameValueTest, PlayingOnACopyLeavesTheOriginalAlone) {
    // A plain TEST has no fixture to do this, so the shared state is reset by hand at both ends.
    resetProgramState();
    appendDictionaryWord(dictionary, 2, 'C' - 'A', "CASA");
    // The defaults are already a valid first move, CASA through the centre, so just the name is
    // set.
    MoveCase c;
    c.name = "copy";
    Game original = gameOf(c);
    // A second copy, against which the original is compared after the move; comparing it with the
    // played copy could not show that it stayed the same.
    const Game before = original;
    Game copy = original;
    TraceSink trace = TraceSink::nothing();
    const MoveOutcome outcome = playMove(copy, loadedRules(), moveSetUpBy(copy.seats[1], 8, 6), trace);
    ASSERT_TRUE(outcome.accepted);
    EXPECT_TRUE(original == before);
    // Guards against a comparison that finds any two games equal, which would make the check above
    // pass for nothing.
    EXPECT_FALSE(copy == original);
    EXPECT_EQ(copy.board.square[squareIndex(8, 6)], 'C');
    EXPECT_EQ(original.board.square[squareIndex(8, 6)], 0);
    EXPECT_EQ(copy.seats[1].score, 4);
    EXPECT_EQ(original.seats[1].score, 0);
    // Four tiles laid, four drawn: the copy's bag falls from 20 to 16 while the original still
    // counts 20.
    EXPECT_EQ(copy.bag.count, original.bag.count - 4);
    // The copy plays on as a game of its own: the same move now touches CASA's C.
    EXPECT_EQ(playMove(copy, loadedRules(), moveSetUpBy(copy.seats[1], 8, 6), trace).refusal,
              MoveRefusal::OccupiedSquare);
    resetProgramState();
}

// The exchange passes the turn at 16 bits with the rack drawn again from the
// bag it went back to.
TEST(ExchangeRackTest, PassesTheTurnWithANewRack) {
    resetProgramState();
    kit::KitOptions options;
    options.headless = true;
    kit::configure(options);
    Game game;
    game.currentSeat = 1;
    // Bag and rack hold sixteen different letters between them, so a tile lost or doubled by the
    // exchange cannot go unnoticed.
    const std::string bag = "ABCDEFGH";
    std::copy(bag.begin(), bag.end(), game.bag.tiles);
    game.bag.count = 8;
    std::memcpy(game.seats[1].rack, "IJKLMNOP", RackSize);
    game.seats[1].rackCount = 8;
    // The largest 16-bit value, so that passing the turn has to wrap round to -32768.
    game.turnCount = 32767;
    const Game before = game;

    const ExchangeOutcome outcome = exchangeRack(game);
    // The returned tiles are reported in their old rack order, although the rack itself has been
    // refilled by then.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(outcome.returned), RackSize), "IJKLMNOP");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(outcome.drawn), RackSize), rackBytes(game.seats[1]));
    EXPECT_EQ(outcome.redraws, 1);
    EXPECT_EQ(game.turnCount, -32768);
    // Eight tiles go in and eight come out, so the count ends where it began.
    EXPECT_EQ(game.bag.count, 8);
    // Which tiles land in the rack is not fixed by this test, so rack and bag are pooled and
    // sorted: together they must still be the letters A to P, once each.
    std::string all = rackBytes(game.seats[1]) + std::string(reinterpret_cast<const char*>(game.bag.tiles), 8);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, "ABCDEFGHIJKLMNOP");
    // The exchange may touch the playing seat, the bag and the turn, but no other seat and, as the
    // next line checks, not the board.
    for (int seat : {0, 2, 3}) EXPECT_TRUE(game.seats[seat] == before.seats[seat]);
    EXPECT_TRUE(game.board == before.board);
    resetProgramState();
}

}  // namespace
