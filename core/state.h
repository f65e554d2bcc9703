// The whole state of the one game that can be in progress, and the screen
// variables the frame loop, the menus and the game screen share. All of it
// is process-wide and lives until exit.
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
};

constexpr int squareIndex(int row, int col) { return row * BoardSize + col; }

// ---- Directions --------------------------------------------------------------

enum Direction : std::int16_t { DirUp = 0, DirDown = 1, DirLeft = 2, DirRight = 3 };

struct Step {
    int dx;  // column step
    int dy;  // row step
};
constexpr Step DirectionSteps[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// ---- Players -----------------------------------------------------------------

constexpr int RackSize = 8;
constexpr int SeatCount = 4;

struct Player {
    std::uint8_t rack[RackSize + 1];  // position 8 stays 0: the rack reads as a string
    std::int16_t rackCount;
    std::int16_t lastTile;  // the move lays rack positions 0..lastTile
    std::int32_t score;     // 32-bit so that a long game never wraps negative
    std::int16_t direction;
    std::uint8_t jokerLetters[2];  // letters of joker "0" and joker "1"

    // Tests the move this player has set up and commits it when legal.
    void playMove();
};

// The record every seat gets from a new game.
Player freshPlayer();

// ---- Settings ----------------------------------------------------------------

struct GameSettings {
    std::int16_t language;       // LanguageIndex: 0 Italian, 1 English
    std::int16_t playerKind[4];  // 0 or 1, only shown on the options screen
    std::int16_t playerCount;    // 2..4
    std::int16_t turnCount;      // turns taken so far
};

// ---- Screens -----------------------------------------------------------------

enum ScreenState : std::int16_t { ScreenReset = 0, ScreenTitle = 1, ScreenStarting = 2, ScreenGame = 3 };
enum RackMode : std::int16_t { RackBrowse = 0, RackSwap = 1, RackDirection = 2 };

constexpr int UiSlotCount = 40;

struct PlayClock {
    std::int32_t playSeconds;
    std::int32_t lastSecond;
    std::int32_t nowSecond;
};

// ---- The state ---------------------------------------------------------------

inline Board board{};
inline GameSettings settings{0, {1, 0, 1, 1}, 2, 0};
inline Player* players = nullptr;  // the four records of the current game
inline std::int16_t currentPlayer = 0;
inline std::int16_t firstMovePending = 1;
inline std::int16_t cursorCol = 0, cursorRow = 0;
inline std::int16_t viewCol = 0;  // 0 or -1
inline std::int16_t viewRow = 0;  // -8..0
inline std::int16_t paused = 0;
inline PlayClock playClock{};

// The cursors and modes of every screen, one fixed slot per use.
inline std::int16_t uiCursor[UiSlotCount];
inline std::int16_t uiState[UiSlotCount];
inline std::int16_t uiPage[UiSlotCount];

inline std::int16_t& screenState = uiState[0];
inline std::int16_t& rackMode = uiState[20];
inline std::int16_t& menuPage = uiPage[0];
inline std::int16_t& mainMenuCursor = uiCursor[0];
inline std::int16_t& modeMenuCursor = uiCursor[1];
inline std::int16_t& optionsCursor = uiCursor[2];
inline std::int16_t& rulesPage = uiCursor[3];  // the page shown on the rules page
inline std::int16_t& jokerCursor = uiCursor[10];
inline std::int16_t& swapFrom = uiCursor[19];
inline std::int16_t& rackCursor = uiCursor[20];

// The current player's record.
inline Player& currentRecord() { return players[currentPlayer]; }

// The seat whose turn it is: turnCount mod playerCount. After 32767 turns the
// 16-bit count reads negative, and the seat must still be one of the players.
std::int16_t seatToMove();

// Back to the state of program start, this header's part of it; tests,
// benchmarks, fuzzers and the soaks call resetProgramState() (core/program_state.h).
void resetGameState();
