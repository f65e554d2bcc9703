// The game as a value: one Game holds everything a game is, so that it can
// be copied (search code tries moves on copies), compared and kept. It owns
// no heap: the board, the racks and the bag are fixed arrays inside it, and
// a copy is one flat copy of about 33 kB. The screens' cursors and modes are
// not part of a game; they are in core/screens.h.
#pragma once

#include <cstdint>

// ---- Board -------------------------------------------------------------------

constexpr int BoardSize = 17;
constexpr int BoardSquares = BoardSize * BoardSize;
constexpr int CentreRow = 8;
constexpr int CentreCol = 8;

// Row-major: square (row, col) is element row * 17 + col. 0 is empty, any
// other byte the upper-case letter lying there (a joker shows its letter).
struct Board {
    std::uint8_t square[BoardSquares];
    bool operator==(const Board&) const = default;
};

constexpr int squareIndex(int row, int col) { return row * BoardSize + col; }

// ---- Directions --------------------------------------------------------------

enum Direction : std::int16_t { DirUp = 0, DirDown = 1, DirLeft = 2, DirRight = 3 };

struct Step {
    int dx;  // column step
    int dy;  // row step
};
constexpr Step DirectionSteps[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// ---- Premiums ----------------------------------------------------------------

// What a square of the premium table does to the tile laid on it. 1..3
// multiply the tile's points; 4 and 5 multiply the whole move, once per
// tile laid on one. Any other kind (0 is a plain square, the table may hold
// others) leaves the points as they are.
enum PremiumKind : std::int8_t {
    PremiumPlain = 0,
    PremiumLetterOnce = 1,
    PremiumLetterTwice = 2,
    PremiumLetterThrice = 3,
    PremiumMoveFour = 4,
    PremiumMoveFive = 5,
};

constexpr bool isLetterPremium(int kind) { return kind >= PremiumLetterOnce && kind <= PremiumLetterThrice; }
constexpr bool isMovePremium(int kind) { return kind == PremiumMoveFour || kind == PremiumMoveFive; }

struct PremiumGrid {
    std::int8_t kind[BoardSquares];  // a PremiumKind, or what else the table held
    bool operator==(const PremiumGrid&) const = default;
};

// ---- Seats -------------------------------------------------------------------

constexpr int RackSize = 8;
constexpr int SeatCount = 4;

// Who plays a seat. The values are those of the options screen and stay
// as they are; more kinds go after SeatPerson. A remote seat is a person on
// another machine: its turns come from the network (net/), as a computer's
// come from its search; the options screen never offers it.
enum SeatKind : std::int16_t { SeatComputer = 0, SeatPerson = 1, SeatRemote = 2 };

// How well the computer plays a seat of its own (opponent/play_level.h).
enum class PlayLevel : std::int16_t { Beginner = 0, Casual = 1, Strong = 2, Champion = 3 };
constexpr int PlayLevelCount = 4;
// The level of a computer seat nobody has chosen one for: the one a new
// player beats about half the time (behaviour choices 84 and 166).
constexpr PlayLevel DefaultPlayLevel = PlayLevel::Beginner;

struct Player {
    std::uint8_t rack[RackSize + 1];  // position 8 stays 0: the rack reads as a string
    std::int16_t rackCount;
    std::int16_t lastTile;  // the move lays rack positions 0..lastTile
    std::int32_t score;     // 32-bit so that a long game never wraps negative
    std::int16_t direction;
    std::uint8_t jokerLetters[2];  // letters of joker "0" and joker "1"
    bool operator==(const Player&) const = default;
};

// The record every seat gets from a new game.
constexpr Player freshPlayer() {
    Player p{};
    p.lastTile = 1;
    p.direction = DirUp;
    p.jokerLetters[0] = 'A';
    p.jokerLetters[1] = 'A';
    return p;
}

// ---- Tile bag ----------------------------------------------------------------

// A letter set holds at most this many tiles: the bag's count is 16-bit.
constexpr int BagCapacity = 32767;

struct TileBag {
    std::uint8_t tiles[BagCapacity];  // tiles[0..count - 1] are in the bag; the top is its end
    std::int16_t count;
    bool operator==(const TileBag&) const = default;
};

// ---- Play clock --------------------------------------------------------------

struct PlayClock {
    std::int32_t playSeconds;
    std::int32_t lastSecond;
    std::int32_t nowSecond;
    bool operator==(const PlayClock&) const = default;
};

// ---- The game ----------------------------------------------------------------

struct Game {
    Board board{};
    Player seats[SeatCount] = {freshPlayer(), freshPlayer(), freshPlayer(), freshPlayer()};
    TileBag bag{};
    // Turns taken so far. 16-bit as the status block and the seat to move
    // read it: after 32767 turns it wraps negative.
    std::int16_t turnCount = 0;
    std::int16_t currentSeat = 0;       // the seat whose record the game screen works on
    std::int16_t firstMovePending = 1;  // no move accepted yet: the next must cover the centre
    PremiumGrid premiums{};             // read from the premium table at each new game
    // The options a game is started with; the options screen changes them
    // between games and a new game keeps them.
    std::int16_t language = 0;  // LanguageIndex: 0 Italian, 1 English
    SeatKind seatKinds[SeatCount] = {SeatPerson, SeatComputer, SeatPerson, SeatPerson};
    PlayLevel seatLevels[SeatCount] = {DefaultPlayLevel, DefaultPlayLevel, DefaultPlayLevel, DefaultPlayLevel};
    std::int16_t hintsUsed[SeatCount] = {};  // hints set up for each seat in this game
    std::int16_t playerCount = 2;            // 2..4
    PlayClock playClock{};

    bool operator==(const Game&) const = default;
};

// The seat whose turn it is: turnCount mod playerCount. After 32767 turns the
// 16-bit count reads negative, and the seat must still be one of the players.
std::int16_t seatToMove(const Game& game);

// The record of the seat the game screen works on.
inline Player& currentSeatRecord(Game& game) { return game.seats[game.currentSeat]; }
inline const Player& currentSeatRecord(const Game& game) { return game.seats[game.currentSeat]; }
