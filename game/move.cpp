// Move validation and scoring: lays the current player's move on a working
// copy of the board, checks placement and words, scores it and commits it.
#include "game/move.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/state.h"
#include "core/trace.h"
#include "lang/dictionary.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"

char* reverseWord(char* text) {
    int length = static_cast<int>(std::strlen(text));
    if (length == 0) return text;  // (0 - 1) / 2 would swap with the byte before the text (behaviour choice 47)
    for (int i = 0; i <= (length - 1) / 2; ++i) std::swap(text[i], text[length - 1 - i]);
    return text;
}

namespace {

// A word runs along one line of the board: at most 17 letters.
constexpr int WordBufferSize = 20;

bool onBoard(int row, int col) { return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize; }

bool occupied(const Board& grid, int row, int col) {
    return onBoard(row, col) && grid.square[squareIndex(row, col)] != 0;
}

bool isJoker(std::uint8_t tile) { return tile == '0' || tile == '1'; }

// The letter a tile puts on the board: a joker shows the letter chosen for it.
std::uint8_t letterOf(const Player& player, std::uint8_t tile) {
    if (tile == '0') return player.jokerLetters[0];
    if (tile == '1') return player.jokerLetters[1];
    return tile;
}

// Jokers, and any byte that is no letter, score nothing.
int pointsOf(std::uint8_t tile) {
    if (isJoker(tile) || tile < 'A' || tile > 'Z') return 0;  // behaviour choice 12
    return LetterValues[tile - 'A'];
}

void writeWordLine(const char* prefix, const char* word) {
    traceText(prefix);
    traceLine(word);
}

// Writes the grid as 17 lines of 17 squares, "_" for an empty one.
void writeGrid(const Board& grid) {
    char line[BoardSize + 1];
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            std::uint8_t square = grid.square[squareIndex(row, col)];
            line[col] = square ? static_cast<char>(square) : '_';
        }
        line[BoardSize] = '\0';
        traceLine(line);
    }
}

// Reads the unbroken run of occupied squares through (row, col) along the
// axis (dx, dy), which points right or down, into word. Returns its length
// and the run's first square.
int readRun(const Board& grid, int row, int col, int dx, int dy, char (&word)[WordBufferSize], int* firstRow = nullptr,
            int* firstCol = nullptr) {
    while (occupied(grid, row - dy, col - dx)) {
        row -= dy;
        col -= dx;
    }
    if (firstRow) *firstRow = row;
    if (firstCol) *firstCol = col;
    int length = 0;
    while (occupied(grid, row, col) && length < WordBufferSize - 1) {
        word[length++] = static_cast<char>(grid.square[squareIndex(row, col)]);
        row += dy;
        col += dx;
    }
    word[length] = '\0';
    return length;
}

// Looks the word up as read, then, failing that, reversed with its own line.
bool lookUpEitherWay(char* word, const char* reversedPrefix) {
    if (lookupWord(word)) return true;
    reverseWord(word);
    writeWordLine(reversedPrefix, word);
    return lookupWord(word) != 0;
}

// The first move must cover the centre; every later one must touch a tile
// that was on the board before it, side by side.
bool placementAllowed(int row, int col, int dx, int dy, int tiles) {
    bool firstMove = settings.turnCount == 0 || firstMovePending == 1;
    for (int k = 0; k < tiles; ++k, row += dy, col += dx) {
        if (firstMove) {
            if (row == CentreRow && col == CentreCol) return true;
        } else {
            for (const Step& side : DirectionSteps)
                if (occupied(board, row + side.dy, col + side.dx)) return true;
        }
    }
    return false;
}

// Every word the move forms, checked with its trace. Returns false at the
// first word that is in the dictionary neither way.
bool wordsAllowed(const Board& grid, int row, int col, int dx, int dy) {
    // Words are read left to right or top to bottom, whatever way the move ran.
    const int lineDx = dx != 0 ? 1 : 0, lineDy = dy != 0 ? 1 : 0;
    const int crossDx = lineDy, crossDy = lineDx;
    char word[WordBufferSize];

    int firstRow = 0, firstCol = 0;
    int mainLength = readRun(grid, row, col, lineDx, lineDy, word, &firstRow, &firstCol);
    writeWordLine("p1: ", word);
    if (mainLength < 2) {
        // A lone tile with nothing along its line: its cross word is the move's only word.
        int crossLength = readRun(grid, row, col, crossDx, crossDy, word);
        writeWordLine("_p1: ", word);
        return crossLength >= 2 && lookUpEitherWay(word, "_p2: ");
    }
    if (!lookUpEitherWay(word, "p2: ")) return false;

    // The squares of the main word that were on the board count too.
    for (int k = 0; k < mainLength; ++k) {
        int crossLength = readRun(grid, firstRow + k * lineDy, firstCol + k * lineDx, crossDx, crossDy, word);
        writeWordLine("_p1: ", word);
        if (crossLength >= 2 && !lookUpEitherWay(word, "_p2: ")) return false;
    }
    return true;
}

// Only the move's own tiles score, with the premiums of their squares.
std::int32_t scoreOf(const Player& player, int row, int col, int dx, int dy, int tiles) {
    std::int32_t total = 0;
    for (int k = 0; k < tiles; ++k) {
        int kind = premiumGrid.kind[squareIndex(row + k * dy, col + k * dx)];
        if (kind == 0) kind = 1;
        traceFormatted("..::|| %d\n", kind);
        std::int32_t points = pointsOf(player.rack[k]);
        if (kind >= 1 && kind <= 3) points *= kind;
        total += points;
    }
    // Word premiums multiply the whole move, once per tile on one.
    for (int k = 0; k < tiles; ++k) {
        int kind = premiumGrid.kind[squareIndex(row + k * dy, col + k * dx)];
        if (kind == 4 || kind == 5) total *= kind;
    }
    return total;
}

// The move is accepted: the board, the score, the refill from the bag's top
// and the turn.
void commitMove(Player& player, const Board& grid, int tiles, std::int32_t total) {
    board = grid;
    settings.turnCount = static_cast<std::int16_t>(settings.turnCount + 1);
    int refill = std::min({static_cast<int>(tileBag.bagCount), RackSize, tiles});
    refill = std::max(refill, 0);
    tileBag.bagCount = static_cast<std::int16_t>(tileBag.bagCount - refill);
    std::int64_t score = static_cast<std::int64_t>(player.score) + total;
    // behaviour choice 9
    player.score = static_cast<std::int32_t>(std::min<std::int64_t>(score, std::numeric_limits<std::int32_t>::max()));
    firstMovePending = 0;
    for (int i = 0; i < refill; ++i) {
        player.rack[i] = tileBag.bagTiles[tileBag.bagCount + i];
        tileBag.bagTiles[tileBag.bagCount + i] = 0;
    }
    // A short bag leaves the rest of the laid positions empty, so no laid
    // tile stays in the rack as well.
    for (int i = refill; i < tiles; ++i) player.rack[i] = 0;  // behaviour choice 6
}

}  // namespace

void Player::playMove() {
    if (direction < DirUp || direction > DirRight) return;  // behaviour choice 47
    const int dx = DirectionSteps[direction].dx, dy = DirectionSteps[direction].dy;
    const int row = cursorRow, col = cursorCol;
    const int tiles = lastTile + 1;

    if (!onBoard(row, col) || !onBoard(row + lastTile * dy, col + lastTile * dx)) return;

    Board moveGrid = board;
    for (int k = 0; k < tiles; ++k) {
        int square = squareIndex(row + k * dy, col + k * dx);
        // Only rack positions 0..7 can hold a tile; an empty one lays nothing.
        if (moveGrid.square[square] != 0 || k >= RackSize || rack[k] == 0) return;  // behaviour choice 7
        moveGrid.square[square] = letterOf(*this, rack[k]);
    }
    writeGrid(moveGrid);

    if (lastTile < 0) return;
    if (!placementAllowed(row, col, dx, dy, tiles)) return;
    if (!wordsAllowed(moveGrid, row, col, dx, dy)) return;
    std::int32_t total = scoreOf(*this, row, col, dx, dy, tiles);
    commitMove(*this, moveGrid, tiles, total);
}
