// Move validation and scoring: lays a move on a working copy of the board,
// checks placement and words, scores it and commits it to the game.
#include "game/move.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "lang/dictionary.h"
#include "lang/tile_bag.h"

char* reverseWord(char* text) {
    int length = static_cast<int>(std::strlen(text));
    if (length == 0) return text;  // (0 - 1) / 2 would swap with the byte before the text (behaviour choice 47)
    for (int i = 0; i <= (length - 1) / 2; ++i) std::swap(text[i], text[length - 1 - i]);
    return text;
}

MoveAt moveSetUpBy(const Player& player, std::int16_t row, std::int16_t col) {
    MoveAt move;
    move.row = row;
    move.col = col;
    move.direction = player.direction;
    move.lastTile = player.lastTile;
    std::copy(player.rack, player.rack + RackSize, move.tiles);
    move.jokerLetters[0] = player.jokerLetters[0];
    move.jokerLetters[1] = player.jokerLetters[1];
    return move;
}

namespace {

bool onBoard(int row, int col) { return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize; }

bool occupied(const Board& grid, int row, int col) {
    return onBoard(row, col) && grid.square[squareIndex(row, col)] != 0;
}

bool isJoker(std::uint8_t tile) { return tile == '0' || tile == '1'; }

// The letter a tile puts on the board: a joker shows the letter chosen for it.
std::uint8_t letterOf(const MoveAt& move, std::uint8_t tile) {
    if (tile == '0') return move.jokerLetters[0];
    if (tile == '1') return move.jokerLetters[1];
    return tile;
}

// Jokers, and any byte that is no letter, score nothing.
int pointsOf(std::uint8_t tile) {
    if (isJoker(tile) || tile < 'A' || tile > 'Z') return 0;  // behaviour choice 12
    return LetterValues[tile - 'A'];
}

void writeWordLine(TraceSink& trace, const char* prefix, const char* word) {
    trace.text(prefix);
    trace.line(word);
}

// Writes the grid as 17 lines of 17 squares, "_" for an empty one.
void writeGrid(TraceSink& trace, const Board& grid) {
    if (!trace.keeps()) return;
    char line[BoardSize + 1];
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            std::uint8_t square = grid.square[squareIndex(row, col)];
            line[col] = square ? static_cast<char>(square) : '_';
        }
        line[BoardSize] = '\0';
        trace.line(line);
    }
}

// Reads the unbroken run of occupied squares through (row, col) along the
// axis (dx, dy), which points right or down, into word. Returns its length;
// word's square and axis are the run's first square and the axis.
int readRun(const Board& grid, int row, int col, int dx, int dy, FormedWord& word) {
    while (occupied(grid, row - dy, col - dx)) {
        row -= dy;
        col -= dx;
    }
    word.row = static_cast<std::int16_t>(row);
    word.col = static_cast<std::int16_t>(col);
    word.across = dx != 0;
    int length = 0;
    while (occupied(grid, row, col) && length < WordBufferSize - 1) {
        word.letters[length++] = static_cast<char>(grid.square[squareIndex(row, col)]);
        row += dy;
        col += dx;
    }
    word.letters[length] = '\0';
    return length;
}

// Looks the word up as read, then, failing that, reversed with its own line.
// word keeps the letters as they stand; reading gets what was looked up last.
bool lookUpEitherWay(const Dictionary& words, TraceSink& trace, FormedWord& word, char (&reading)[WordBufferSize],
                     const char* reversedPrefix) {
    std::memcpy(reading, word.letters, sizeof reading);
    word.forwards = true;
    if (lookupWord(words, reading, trace)) return true;
    word.forwards = false;
    reverseWord(reading);
    writeWordLine(trace, reversedPrefix, reading);
    return lookupWord(words, reading, trace) != 0;
}

// The first move must cover the centre; every later one must touch a tile
// that was on the board before it, side by side.
MoveRefusal placementRefusal(const Game& game, int row, int col, int dx, int dy, int tiles) {
    const bool firstMove = game.turnCount == 0 || game.firstMovePending == 1;
    for (int k = 0; k < tiles; ++k, row += dy, col += dx) {
        if (firstMove) {
            if (row == CentreRow && col == CentreCol) return MoveRefusal::None;
        } else {
            for (const Step& side : DirectionSteps)
                if (occupied(game.board, row + side.dy, col + side.dx)) return MoveRefusal::None;
        }
    }
    return firstMove ? MoveRefusal::MissesCentre : MoveRefusal::TouchesNothing;
}

// The word is refused; the outcome says which and how it was last read.
MoveRefusal refuseWord(MoveOutcome& outcome, const FormedWord& word, const char (&reading)[WordBufferSize],
                       MoveRefusal why) {
    outcome.refusedWord = word;
    std::memcpy(outcome.refusedBackwards, reading, sizeof reading);
    return why;
}

// Every word the move forms, checked with its trace and kept in the
// outcome. Stops at the first word that is in the dictionary neither way.
MoveRefusal wordRefusal(const Dictionary& words, TraceSink& trace, const Board& grid, int row, int col, int dx, int dy,
                        MoveOutcome& outcome) {
    // Words are read left to right or top to bottom, whatever way the move ran.
    const int lineDx = dx != 0 ? 1 : 0, lineDy = dy != 0 ? 1 : 0;
    const int crossDx = lineDy, crossDy = lineDx;
    char reading[WordBufferSize] = {};

    FormedWord line;
    const int mainLength = readRun(grid, row, col, lineDx, lineDy, line);
    writeWordLine(trace, "p1: ", line.letters);
    if (mainLength < 2) {
        // A lone tile with nothing along its line: its cross word is the move's only word.
        FormedWord cross;
        const int crossLength = readRun(grid, row, col, crossDx, crossDy, cross);
        writeWordLine(trace, "_p1: ", cross.letters);
        if (crossLength < 2) {
            std::memcpy(reading, cross.letters, sizeof reading);
            return refuseWord(outcome, cross, reading, MoveRefusal::NoWord);
        }
        if (!lookUpEitherWay(words, trace, cross, reading, "_p2: "))
            return refuseWord(outcome, cross, reading, MoveRefusal::NotAWord);
        outcome.words[outcome.wordCount++] = cross;
        return MoveRefusal::None;
    }
    if (!lookUpEitherWay(words, trace, line, reading, "p2: "))
        return refuseWord(outcome, line, reading, MoveRefusal::NotAWord);
    outcome.words[outcome.wordCount++] = line;

    // The squares of the main word that were on the board count too.
    for (int k = 0; k < mainLength; ++k) {
        FormedWord cross;
        const int crossLength = readRun(grid, line.row + k * lineDy, line.col + k * lineDx, crossDx, crossDy, cross);
        writeWordLine(trace, "_p1: ", cross.letters);
        if (crossLength < 2) continue;
        if (!lookUpEitherWay(words, trace, cross, reading, "_p2: "))
            return refuseWord(outcome, cross, reading, MoveRefusal::NotAWord);
        if (outcome.wordCount < MaxWordsFormed) outcome.words[outcome.wordCount++] = cross;
    }
    return MoveRefusal::None;
}

// Only the move's own tiles score, with the premiums of their squares.
void score(TraceSink& trace, const Game& game, const MoveAt& move, int dx, int dy, int tiles, MoveOutcome& outcome) {
    std::int32_t total = 0;
    for (int k = 0; k < tiles; ++k) {
        const int row = move.row + k * dy, col = move.col + k * dx;
        int kind = game.premiums.kind[squareIndex(row, col)];
        if (kind == PremiumPlain) kind = PremiumLetterOnce;
        trace.formatted("..::|| %d\n", kind);
        std::int32_t points = pointsOf(move.tiles[k]);
        if (isLetterPremium(kind)) points *= kind;
        total += points;
        LaidTile& laid = outcome.laid[outcome.laidCount++];
        laid.row = static_cast<std::int16_t>(row);
        laid.col = static_cast<std::int16_t>(col);
        laid.tile = move.tiles[k];
        laid.letter = letterOf(move, move.tiles[k]);
        laid.premium = game.premiums.kind[squareIndex(row, col)];
        laid.points = points;
    }
    // Move premiums multiply the whole move, once per tile on one.
    for (int k = 0; k < tiles; ++k) {
        const int kind = game.premiums.kind[squareIndex(move.row + k * dy, move.col + k * dx)];
        if (isMovePremium(kind)) {
            total *= kind;
            outcome.moveMultiplier *= kind;
        }
    }
    outcome.total = total;
    outcome.words[0].points = total;  // the line's word (or the lone tile's) carries the move
}

// The move is accepted: the board, the score, the refill from the bag's top
// and the turn.
void commit(Game& game, const Board& grid, int tiles, MoveOutcome& outcome) {
    Player& player = currentSeatRecord(game);
    TileBag& bag = game.bag;
    game.board = grid;
    game.turnCount = static_cast<std::int16_t>(game.turnCount + 1);
    int refill = std::min({static_cast<int>(bag.count), RackSize, tiles});
    refill = std::max(refill, 0);
    bag.count = static_cast<std::int16_t>(bag.count - refill);
    std::int64_t total = static_cast<std::int64_t>(player.score) + outcome.total;
    // behaviour choice 9
    player.score = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    game.firstMovePending = 0;
    for (int i = 0; i < refill; ++i) {
        player.rack[i] = bag.tiles[bag.count + i];
        outcome.drawn[i] = player.rack[i];
        bag.tiles[bag.count + i] = 0;
    }
    outcome.drawnCount = refill;
    // A short bag leaves the rest of the laid positions empty, so no laid
    // tile stays in the rack as well.
    for (int i = refill; i < tiles; ++i) player.rack[i] = 0;  // behaviour choice 6
}

MoveOutcome refused(MoveOutcome& outcome, MoveRefusal why) {
    outcome.refusal = why;
    outcome.wordCount = 0;
    outcome.laidCount = 0;
    return outcome;
}

}  // namespace

namespace {

// What the rules say of a move, with the board it would leave: the one
// question both judging and playing ask.
struct Judgement {
    MoveOutcome outcome;
    Board grid;
    int tiles = 0;
};

Judgement judge(const Game& game, const Rules& rules, const MoveAt& move, TraceSink& trace) {
    Judgement judged;
    MoveOutcome& outcome = judged.outcome;
    if (move.direction < DirUp || move.direction > DirRight) {
        refused(outcome, MoveRefusal::BadDirection);  // behaviour choice 47
        return judged;
    }
    const int dx = DirectionSteps[move.direction].dx, dy = DirectionSteps[move.direction].dy;
    const int row = move.row, col = move.col;
    const int tiles = move.lastTile + 1;

    if (!onBoard(row, col) || !onBoard(row + move.lastTile * dy, col + move.lastTile * dx)) {
        refused(outcome, MoveRefusal::OffBoard);
        return judged;
    }

    Board& moveGrid = judged.grid;
    moveGrid = game.board;
    for (int k = 0; k < tiles; ++k) {
        int square = squareIndex(row + k * dy, col + k * dx);
        if (moveGrid.square[square] != 0) {
            refused(outcome, MoveRefusal::OccupiedSquare);
            return judged;
        }
        // Only rack positions 0..7 can hold a tile; an empty one lays nothing.
        if (k >= RackSize || move.tiles[k] == 0) {
            refused(outcome, MoveRefusal::EmptyRackPosition);  // behaviour choice 7
            return judged;
        }
        moveGrid.square[square] = letterOf(move, move.tiles[k]);
    }
    writeGrid(trace, moveGrid);

    if (move.lastTile < 0) {
        refused(outcome, MoveRefusal::NoTiles);
        return judged;
    }
    if (MoveRefusal why = placementRefusal(game, row, col, dx, dy, tiles); why != MoveRefusal::None) {
        refused(outcome, why);
        return judged;
    }
    if (MoveRefusal why = wordRefusal(*rules.words, trace, moveGrid, row, col, dx, dy, outcome);
        why != MoveRefusal::None) {
        refused(outcome, why);
        return judged;
    }
    score(trace, game, move, dx, dy, tiles, outcome);
    judged.tiles = tiles;
    outcome.accepted = true;
    return judged;
}

}  // namespace

MoveOutcome judgeMove(const Game& game, const Rules& rules, const MoveAt& move, TraceSink& trace) {
    Judgement judged = judge(game, rules, move, trace);
    MoveOutcome& outcome = judged.outcome;
    if (!outcome.accepted) return outcome;
    // The tiles the commit would draw: the bag's top, in the order it takes them.
    const TileBag& bag = game.bag;
    const int refill = std::max(std::min({static_cast<int>(bag.count), RackSize, judged.tiles}), 0);
    for (int i = 0; i < refill; ++i) outcome.drawn[i] = bag.tiles[bag.count - refill + i];
    outcome.drawnCount = refill;
    return outcome;
}

MoveOutcome playMove(Game& game, const Rules& rules, const MoveAt& move, TraceSink& trace) {
    Judgement judged = judge(game, rules, move, trace);
    if (judged.outcome.accepted) commit(game, judged.grid, judged.tiles, judged.outcome);
    return judged.outcome;
}

ExchangeOutcome exchangeRack(Game& game) {
    ExchangeOutcome outcome;
    Player& player = currentSeatRecord(game);
    std::copy(player.rack, player.rack + RackSize, outcome.returned);
    outcome.redraws = redrawRack(game.bag, player);
    std::copy(player.rack, player.rack + RackSize, outcome.drawn);
    game.turnCount = static_cast<std::int16_t>(game.turnCount + 1);
    return outcome;
}
