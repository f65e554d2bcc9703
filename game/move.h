// A move as a function of a game: playMove lays the tiles a MoveAt names for
// the seat to play (game.currentSeat), checks placement and words, scores it
// and, when accepted, commits it to the game. exchangeRack passes the turn
// with a fresh rack. Both say what happened in their outcome; the trace
// lines go to the sink the caller chooses (standard output for the game
// itself, nothing for search on copies, a string for tests and tools).
//
// What the points of a move are: only the tiles the move lays score, each
// once, with the letter premium of its square (kinds 1..3); the sum is then
// multiplied by the move premium (kinds 4 and 5) of every square a tile is
// laid on. Letters that were already on the board score nothing, and a
// cross word adds nothing of its own. So the word along the line the tiles
// were laid (for a lone tile, its only word) carries the whole total, and
// every other word formed carries 0.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/trace_sink.h"
#include "game/rules.h"

// Points of the letters "A".."Z", the same in every language.
inline constexpr std::int16_t LetterValues[26] = {1, 4, 1, 4,  1, 4, 4, 8, 1, 0, 0, 2, 2,
                                                  2, 1, 3, 10, 1, 1, 1, 4, 4, 0, 0, 0, 8};

// Reverses a zero-terminated string in place and returns it.
char* reverseWord(char* text);

// A word runs along one line of the board: at most 17 letters and its zero.
constexpr int WordBufferSize = 20;
// The line's word and one cross word through each of its squares.
constexpr int MaxWordsFormed = BoardSize + 1;

// The move a seat has set up: the first square (the board cursor), the
// direction, and the tiles of rack positions 0..lastTile in laying order,
// letters or jokers "0" / "1", with the letters the two jokers stand for.
// Fields are 16-bit as the seat's record holds them; nothing is assumed
// valid, playMove checks every one.
struct MoveAt {
    std::int16_t row = 0, col = 0;
    std::int16_t direction = DirUp;  // a Direction
    std::int16_t lastTile = 0;       // lays tiles[0..lastTile]
    std::uint8_t tiles[RackSize] = {};
    std::uint8_t jokerLetters[2] = {'A', 'A'};
};

// The move the given record has set up with the board cursor on (row, col):
// what CROSS on the game screen lays. The computer's turn builds its moves
// with this too.
MoveAt moveSetUpBy(const Player& player, std::int16_t row, std::int16_t col);

// Why a move was refused, in the order the checks run.
enum class MoveRefusal : std::uint8_t {
    None,               // accepted
    BadDirection,       // the direction is none of the four (nothing is traced)
    OffBoard,           // the first or the last square is off the board (nothing is traced)
    OccupiedSquare,     // a square the move covers holds a tile (nothing is traced)
    EmptyRackPosition,  // a position the move lays holds no tile or is past the rack (nothing is traced)
    NoTiles,            // lastTile is below 0: there is nothing to lay
    MissesCentre,       // the first move of a game does not cover the centre
    TouchesNothing,     // a later move is not beside any tile already on the board
    NoWord,             // a lone tile with nothing beside it forms no word
    NotAWord,           // a word is in the list neither way: refusedWord says which
};

// A word a move formed (or the one that was refused).
struct FormedWord {
    char letters[WordBufferSize] = {};  // as it stands on the board: left to right, or top to bottom
    std::int16_t row = 0, col = 0;      // its first square
    bool across = true;                 // along a row; else down a column
    // In the list as it stands; else it was accepted (or, for the refused
    // word, looked up) read backwards.
    bool forwards = true;
    std::int32_t points = 0;  // see the head of this file: the line's word carries the total
};

// A tile the move laid.
struct LaidTile {
    std::int16_t row = 0, col = 0;
    std::uint8_t tile = 0;    // the rack byte: a letter or a joker "0" / "1"
    std::uint8_t letter = 0;  // what it shows on the board
    std::int8_t premium = 0;  // the premium kind of its square
    std::int32_t points = 0;  // its letter points with the letter premium (a joker scores 0)
};

struct MoveOutcome {
    bool accepted = false;
    MoveRefusal refusal = MoveRefusal::None;
    // NotAWord and NoWord: the word as it stands on the board; for NotAWord
    // also as it was last looked up (read backwards).
    FormedWord refusedWord;
    char refusedBackwards[WordBufferSize] = {};
    // Accepted: every word formed, the line's word first, then the cross
    // words in the order of the line's squares.
    FormedWord words[MaxWordsFormed];
    int wordCount = 0;
    LaidTile laid[RackSize];
    int laidCount = 0;
    std::int32_t moveMultiplier = 1;    // the product of the move premiums laid on
    std::int32_t total = 0;             // the move's points: sum of laid points times moveMultiplier
    std::uint8_t drawn[RackSize] = {};  // the tiles drawn from the bag's top into positions 0..drawnCount - 1
    int drawnCount = 0;
};

// Tests the move for game.currentSeat and commits it when legal: the board,
// the score (held at the 32-bit maximum), the refill of the laid positions
// from the bag's top, the turn count and the first-move flag. A refused move
// changes nothing of the game. Its words are looked up in the rules' word
// list (loadedRules(), game/rules.h, for the language loaded).
MoveOutcome playMove(Game& game, const Rules& rules, const MoveAt& move, TraceSink& trace);
// The same question without committing: the outcome playMove would give
// (the tiles it would draw included) and the same trace, the game untouched
// and not copied.
MoveOutcome judgeMove(const Game& game, const Rules& rules, const MoveAt& move, TraceSink& trace);

struct ExchangeOutcome {
    std::uint8_t returned[RackSize] = {};  // the rack that went back to the bag
    std::uint8_t drawn[RackSize] = {};     // the rack drawn in its place
    int redraws = 0;                       // more than one when a rack with no letter was drawn again
};

// The exchange of game.currentSeat's whole rack: it goes back to the bag,
// the bag is shuffled and a new rack drawn (again while it holds no letter
// and one is left anywhere), and the turn passes. It writes no trace. The
// shuffles draw on the kit's generator, so the result depends on the clocks.
ExchangeOutcome exchangeRack(Game& game);
