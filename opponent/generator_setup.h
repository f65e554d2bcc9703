// What the move generator works from, computed once per position: the rack
// as counts, and for each of the 34 lines of the board (17 rows, then 17
// columns) the letters on it, the letters each free square allows through
// the word across it, the premiums, and where a move may start.
#pragma once

#include <cstdint>
#include <vector>

#include "opponent/lexicon.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

constexpr int LineCount = 2 * BoardSize;
constexpr std::uint32_t AllLetters = (1u << 26) - 1;
constexpr int JokerSlot = JokerLeaveSlot;  // the jokers' slot in the rack counts

// Free square q: how many free squares follow from q on (q included) in one
// direction, and for m of them, the most points m rack tiles can make on
// their letter premiums and the product of their word premiums. The search
// bounds what a move can still reach with these.
struct SquareBounds {
    std::int8_t freeRun;
    std::int32_t bestPoints[RackSize + 1];
    std::int32_t wordTimesOf[RackSize + 1];
};

// One row (read left to right) or one column (read top to bottom).
struct BoardLine {
    std::uint8_t letter[BoardSize];            // the board's letter, 0 when free
    std::uint32_t allowed[BoardSize];          // free square: letters its cross word accepts (all when it has none)
    std::uint32_t allowedForwards[BoardSize];  // ... of those, the ones whose cross word reads forwards
    bool crossWord[BoardSize];                 // free square: a letter here forms a cross word of 2 letters or more
    bool contact[BoardSize];                   // free square: a move laying a tile here meets the placement rule
    std::int8_t letterTimes[BoardSize];        // 1..3
    std::int8_t wordTimes[BoardSize];          // 1, 4 or 5
    // Occupied square: the word across it is one letter or in the list;
    // a move whose main word includes the square tests that word again.
    bool acrossReads[BoardSize];
    // Free square s: the graph node after the board letters just before s
    // (the root when there are none; 0 when they lead nowhere), and whether
    // their words across all read.
    std::uint32_t prefixNode[BoardSize];
    bool prefixReads[BoardSize];
    // Free square s: the graph node after the board letters just after s
    // read backwards, from the last one to the first (the root when there
    // are none; 0 when they lead nowhere).
    std::uint32_t suffixNode[BoardSize];
    // Occupied square: the letters from here to the end of its run all have
    // words across that read.
    bool suffixReads[BoardSize + 1];
    // Free square: the last free square a walk along the line may lay a tile
    // on (a tile right before a board letter is laid by the walk against the
    // line from there), and the first contact square at or after the square
    // up to it (BoardSize when none).
    std::int8_t walkEnd[BoardSize];
    std::int8_t nextContact[BoardSize];
    // Free square: the last contact square at or before it after the
    // previous occupied square (-1 when none).
    std::int8_t previousContact[BoardSize];
    // Free square q, for the walk along the line (ahead) and the one against
    // it (behind): what m rack tiles can make from q on.
    SquareBounds ahead[BoardSize];
    SquareBounds behind[BoardSize];
};

struct GeneratorSetup {
    const Lexicon* graph = nullptr;
    const RackLeave* leave = nullptr;
    bool firstMove = true;
    // Only moves whose every word it forms reads forwards, as a person new
    // to the game lays them: a word across a tile reads forwards, and so
    // does the main word.
    bool forwardsOnly = false;
    std::int16_t letterValues[26] = {};
    // The rack: counts of letters "A".."Z" and of jokers (slot 26), the
    // joker codes present, and how many tiles can be laid.
    std::uint8_t counts[27] = {};
    bool jokerCode[2] = {};
    int tileCount = 0;
    std::int32_t fullLeave = 0;  // the leave of keeping the whole rack
    // Every part of the rack that a move can lay is numbered: the sum over
    // slots of the tiles laid times the slot's place value. leaveOfPart[p]
    // is the leave of a move that lays exactly part p, in hundredths;
    // bestLeave[p][k] is the best leave of a move of k tiles that lays at
    // least part p (INT32_MIN when none can): what a move that has laid part
    // p so far can still keep, at best.
    static constexpr int MaxRackParts = 1 << RackSize;
    std::int16_t partPlace[27] = {};
    std::int32_t leaveOfPart[MaxRackParts] = {};
    std::int32_t bestLeave[MaxRackParts][RackSize + 1] = {};
    // The rack's tile values, highest first.
    int values[RackSize] = {};
    bool negativeValues = false;  // some letter is worth less than nothing
    BoardLine lines[LineCount];
};

// A place where moves start: a free square of a line where moves of two
// tiles or more laid along it begin (and end before any board letter after
// them; from a contact square, also the ones that begin on the free squares
// before it up to its approachStart),
// the free square right before a board letter where such moves end, laid
// from there against the line (the board letters after them bind the walk
// from its first step), or a square for the one-tile moves there.
enum class StartKind : std::uint8_t { Along, Against, OneTile };
struct MoveStart {
    std::int16_t line;    // 0..33; for one-tile moves the row
    std::int16_t square;  // position along the line; for one-tile moves the column
    StartKind kind;
    std::int32_t bound;  // no move from here has a higher equity
};

// The first of the free squares right before a contact square that can
// begin a main word there, with no contact square, board letter or word
// across between (the square itself when there are none): the moves along
// the line that first meet the placement rule there and start on one of
// them are walked together.
inline int approachStart(const BoardLine& line, int contact) {
    const auto joins = [&](int square) {
        return square >= 0 && line.letter[square] == 0 && !line.contact[square] && !line.crossWord[square] &&
               (square == 0 || line.letter[square - 1] == 0);
    };
    int first = contact;
    while (joins(first - 1)) --first;
    return first;
}

void prepareGenerator(GeneratorSetup& setup, const OpponentPosition& position, const Lexicon& graph,
                      const RackLeave& leave, bool forwardsOnly = false);

// Every place a legal move could start, with its bound.
std::vector<MoveStart> moveStarts(const GeneratorSetup& setup);

// Receives the moves found: every one (then nothing else is kept), or only
// the best so far (and, with keep above 1, that many of the best, best first).
struct MoveCollector {
    std::vector<PlannedMove>* all = nullptr;  // every move, when set
    bool haveBest = false;
    PlannedMove best;
    int keep = 1;
    std::vector<PlannedMove> top;  // keep above 1: the best moves so far, in the order of the choice
    // Moves below the floor cannot be among those kept: the best when one
    // is kept, else the last of a full top.
    bool haveFloor = false;
    std::int32_t floor = 0;
    long work = 0;  // steps through the graph
};

// Finds every legal move from the start.
void collectMovesFrom(const GeneratorSetup& setup, const MoveStart& start, MoveCollector& collector);

// The fixed order of the choice: higher equity, then a main word that reads
// forwards, then the higher score, then the earlier square, direction, tiles
// and joker letters.
bool betterMove(const PlannedMove& a, const PlannedMove& b);
