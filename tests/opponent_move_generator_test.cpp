// The move generator against the brute-force judge: every cursor square,
// direction, number of tiles, order of the rack and joker letter laid
// through playMove must give exactly the generator's moves and scores, each
// once, on a table of small positions with dictionaries written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/move.h"
#include "lang/dictionary.h"
#include "opponent/lexicon.h"
#include "opponent/move_generator.h"
#include "opponent/move_search.h"
#include "tests/support/board_layout.h"
#include "tests/support/move_oracle.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::QuietStdout;
using testing_support::ScratchDir;

using testing_support::Placement;
using testing_support::Premium;

struct GeneratorCase {
    const char* name;
    std::vector<std::string> words;
    std::vector<Placement> board = {};
    std::vector<Premium> premiums = {};
    std::string rack;
    bool firstMove = false;
    std::size_t movesAtLeast = 1;  // a guard against a fixture that tests nothing
};

void PrintTo(const GeneratorCase& c, std::ostream* out) { *out << c.name; }

// A board in the middle of a game: CASA across row 8 from column 6, SERA
// down column 8 from its S.
const std::vector<Placement> MidGame = {{8, 6, DirRight, "CASA"}, {9, 8, DirDown, "ERA"}};
const std::vector<std::string> MidGameWords = {"CASA", "SERA", "ERA", "RE", "ES", "SE", "ARE",  "ORA", "RA", "CASE",
                                               "ROSA", "SERE", "OSE", "OR", "SO", "EO", "ROSE", "ORE", "AE"};

const std::vector<GeneratorCase> Cases = {
    {.name = "FirstMoveOverTheCentre",
     .words = {"CASA", "CASE", "ESCA", "SE", "AS", "ACE"},
     .rack = "CASE",
     .firstMove = true},
    {.name = "MidGame", .words = MidGameWords, .board = MidGame, .rack = "ROSE", .movesAtLeast = 20},
    {.name = "BoardEdges",
     .words = {"CASA", "ROSA", "CASE", "OR", "SO", "OS", "ROSE", "ERA", "RE", "AS", "SA", "ASSE", "ROSAE"},
     .board =
         {{0, 0, DirRight, "CASA"}, {13, 16, DirDown, "ROSA"}, {16, 0, DirRight, "ROSA"}, {0, 13, DirRight, "ROSA"}},
     .rack = "ESO",
     .movesAtLeast = 5},
    {.name = "LetterAndWordPremiums",
     .words = MidGameWords,
     .board = MidGame,
     .premiums = {{9, 6, 4},
                  {10, 6, 5},
                  {7, 7, 2},
                  {7, 9, 3},
                  {12, 8, 5},
                  {12, 9, 4},
                  {10, 9, 7},
                  {9, 9, -3},
                  {8, 10, 4},
                  {7, 8, 1},
                  {8, 5, 9}},
     .rack = "ROSE",
     .movesAtLeast = 20},
    {.name = "MainWordExtendedByBoardTilesAtBothEnds",
     .words = {"CASERE", "CA", "RE", "CASE", "SERE", "ES", "CASO", "OSE"},
     .board = {{5, 2, DirRight, "CA"}, {5, 6, DirRight, "RE"}},
     .rack = "SEO"},
    {.name = "CrossWordOnlyBackwards",
     .words = {"AMO", "LA", "ME", "LE", "LEI", "OI"},
     .board = {{6, 4, DirRight, "AMO"}},
     .rack = "LEI"},
    // A letter off the centre before the first move (a position the fuzz
    // harness makes): a main word through the centre must take it in.
    {.name = "FirstMoveBesideAStrayBoardLetter",
     .words = {"AL", "LA"},
     .board = {{8, 6, DirRight, "C"}},
     .rack = "AL",
     .firstMove = true},
    {.name = "MainWordOnlyBackwardsAndRepeatedLetters", .words = {"CASA", "SAC"}, .rack = "CASA", .firstMove = true},
    // ORCAS reads SACRO backwards, laid before the S or after OR; SACRO
    // reads as it stands after the S.
    {.name = "MainWordOnlyBackwardsBesideBoardLetters",
     .words = {"SACRO"},
     .board = {{8, 8, DirRight, "S"}, {2, 4, DirRight, "OR"}},
     .rack = "ORCAS",
     .movesAtLeast = 4},
    {.name = "OneTileWhoseOnlyWordIsItsCrossWord",
     .words = {"CASA", "CASAS"},
     .board = {{8, 6, DirRight, "CASA"}},
     .rack = "S"},
    {.name = "BoardWordThatDoesNotReadBlocksTheMainWordThroughIt",
     .words = {"CASA", "CASAS", "SI", "IS", "ICASA", "SICASA", "CASASI"},
     .board = {{8, 6, DirRight, "CASA"}, {9, 6, DirDown, "X"}},
     .rack = "SI"},
    {.name = "ThirteenLettersAndNeverFourteen",
     .words = {"ABCDEFGHIJKLM", "LM", "ML", "MN"},
     .board = {{4, 0, DirRight, "ABCDEFGHIJK"}, {10, 0, DirRight, "ABCDEFGHIJK"}, {10, 13, DirRight, "N"}},
     .rack = "LMN"},
    {.name = "TwoJokersWithDifferentLetters",
     .words = {"CASA", "SA", "AS", "CA", "ASCA"},
     .board = {{8, 6, DirRight, "CASA"}},
     .rack = "01A",
     .movesAtLeast = 50},
    {.name = "RepeatedLettersOnTheBoard", .words = MidGameWords, .board = MidGame, .rack = "EEO"},
    {.name = "NoLegalMove", .words = MidGameWords, .board = MidGame, .rack = "QZQ", .movesAtLeast = 0},
};

// Writes the words as a dictionary file in the filing order and loads it.
void loadWords(std::vector<std::string> words) {
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::string text;
    for (const std::string& word : words) text += word + "\n";
    testing_support::writeFile("sys/lang/dic.ita", text);
    currentGame.language = 0;
    QuietStdout quiet;
    loadDictionary(currentGame.language);
}

OpponentPosition positionOf(const GeneratorCase& c) {
    OpponentPosition position;
    testing_support::placeWords(position.board, c.board);
    testing_support::setPremiums(position.premiums, c.premiums);
    std::copy(c.rack.begin(), c.rack.end(), position.rack);
    position.firstMove = c.firstMove;
    std::copy(std::begin(LetterValues), std::end(LetterValues), position.letterValues);
    return position;
}

std::string alphabetOf(const std::vector<std::string>& words) {
    std::set<char> letters;
    for (const std::string& word : words) letters.insert(word.begin(), word.end());
    return std::string(letters.begin(), letters.end());
}

class MoveGeneratorTest : public ::testing::TestWithParam<GeneratorCase> {
protected:
    ScratchDir scratch;
};

TEST_P(MoveGeneratorTest, ListsExactlyTheMovesTheRulesAccept) {
    const GeneratorCase& c = GetParam();
    loadWords(c.words);
    const Lexicon graph = buildLexiconFromDictionary();
    const OpponentPosition position = positionOf(c);
    const std::vector<PlannedMove> listed = listLegalMoves(position, graph, RackLeave{});

    std::map<std::string, std::int32_t> generated;
    for (const PlannedMove& move : listed) {
        const std::string key = move_oracle::boardKey(move);
        EXPECT_TRUE(generated.emplace(key, move.score).second) << "listed twice: " << key;
        EXPECT_EQ(move.equity, move.score * EquityPerPoint) << key;
        // The move as given is accepted by the rules with its score.
        std::int32_t points = -1;
        EXPECT_TRUE(move_oracle::playPlanned(position, move, &points)) << "refused: " << key;
        EXPECT_EQ(points, move.score) << key;
    }
    const move_oracle::OracleMoves accepted = move_oracle::everyAcceptedMove(position, alphabetOf(c.words));
    EXPECT_TRUE(accepted.scoresAgree);
    EXPECT_EQ(generated, accepted.scoreByKey);
    EXPECT_GE(accepted.scoreByKey.size(), c.movesAtLeast);
}

// The main word of a move of two tiles or more, as it reads on the board
// once the move is laid.
std::string mainWordOf(const OpponentPosition& position, const PlannedMove& move) {
    Board after = position.board;
    const Step step = DirectionSteps[move.direction];
    for (int k = 0; k < move.tileCount; ++k) {
        const std::uint8_t tile = move.tiles[k];
        const bool joker = tile == '0' || tile == '1';
        after.square[squareIndex(move.row + k * step.dy, move.col + k * step.dx)] =
            joker ? move.jokerLetters[tile - '0'] : tile;
    }
    const auto occupied = [&](int row, int col) {
        return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize && after.square[squareIndex(row, col)] != 0;
    };
    int row = move.row, col = move.col;
    while (occupied(row - step.dy, col - step.dx)) {
        row -= step.dy;
        col -= step.dx;
    }
    std::string word;
    for (; occupied(row, col); row += step.dy, col += step.dx)
        word += static_cast<char>(after.square[squareIndex(row, col)]);
    return word;
}

// Ties go to the move whose main word is in the list as it reads, so the
// generator must tell it from one found only read backwards.
TEST_P(MoveGeneratorTest, TellsAMainWordReadAsItStandsFromOneReadBackwards) {
    const GeneratorCase& c = GetParam();
    loadWords(c.words);
    const Lexicon graph = buildLexiconFromDictionary();
    const OpponentPosition position = positionOf(c);
    const std::set<std::string> words(c.words.begin(), c.words.end());
    for (const PlannedMove& move : listLegalMoves(position, graph, RackLeave{})) {
        if (move.tileCount < 2) continue;
        const std::string word = mainWordOf(position, move);
        EXPECT_EQ(move.mainWordForwards, words.count(word) > 0) << word << " from " << move_oracle::boardKey(move);
    }
}

// A leave table that tells the tiles apart, so that equity and score differ.
RackLeave unevenLeave() {
    RackLeave leave;
    for (int slot = 0; slot < 27; ++slot) {
        leave.keepFirst[slot] = (slot * 37) % 500 - 250;
        leave.keepAgain[slot] = -((slot * 11) % 300);
    }
    return leave;
}

// The search finds the best of the listed moves by the fixed order, however
// its work is sliced, and exchanges only when no move is worth more.
TEST_P(MoveGeneratorTest, SearchFindsTheBestListedMoveInAnySlices) {
    const GeneratorCase& c = GetParam();
    loadWords(c.words);
    const Lexicon graph = buildLexiconFromDictionary();
    const OpponentPosition position = positionOf(c);
    RackLeave leave = unevenLeave();
    const std::vector<PlannedMove> listed = listLegalMoves(position, graph, leave);

    for (long budget : {1L, 7L, 1000000L}) {
        MoveSearch search;
        startMoveSearch(search, position, graph, leave);
        int calls = 1;
        while (!continueMoveSearch(search, budget)) ++calls;
        const OpponentChoice choice = moveSearchResult(search);
        if (listed.empty()) {
            EXPECT_TRUE(choice.exchange);
            continue;
        }
        const PlannedMove best = *std::min_element(listed.begin(), listed.end(), betterMove);
        EXPECT_EQ(choice.exchange, best.equity < leave.exchange);
        EXPECT_EQ(move_oracle::boardKey(choice.move), move_oracle::boardKey(best)) << "budget " << budget;
        EXPECT_EQ(choice.move.equity, best.equity);
        EXPECT_EQ(choice.move.direction, best.direction);
        if (budget == 1) {
            EXPECT_GT(calls, 1);
        }
    }
    // An exchange worth more than every move is chosen instead of them.
    if (!listed.empty()) {
        leave.exchange =
            std::max_element(listed.begin(), listed.end(),
                             [](const PlannedMove& a, const PlannedMove& b) { return a.equity < b.equity; })
                ->equity +
            1;
        EXPECT_TRUE(chooseMove(position, graph, leave).exchange);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, MoveGeneratorTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GeneratorCase>& info) { return info.param.name; });

}  // namespace
