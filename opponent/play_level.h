// How well the computer plays a seat: four levels, from a beginner's to a
// player that looks a move ahead.
//
//   Beginner  plays only the words of the language's common vocabulary, by
//             points alone, misses long plays and plays alongside board
//             words, and takes one of its few best moves rather than the best
//   Casual    every word, with the leave, still missing the longest plays
//             and the busiest parallel ones, and one of its three best
//   Strong    the best move by equity (score and leave)
//   Champion  the six best by equity, each less the mean best reply of the
//             next seat on racks drawn from the tiles it cannot see
//
// Every level decides from its own seat's view alone (OpponentPosition)
// and, for a given seed, always the same way; its moves are judged by the
// move rules against the full word list like anyone's. The work is spread
// over calls as the search's is (behaviour choice 83).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "opponent/lexicon.h"
#include "opponent/move_search.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

// The word indexes and the leave table a level plays with; they must
// outlive the search. An empty vocabulary stands for the full list.
struct LevelWords {
    const Lexicon* full = nullptr;
    const Lexicon* vocabulary = nullptr;
    const RackLeave* leave = nullptr;
};
// The current language's.
LevelWords currentLevelWords();

// The champion's look ahead.
constexpr int ChampionCandidates = 6;
constexpr int ChampionSamples = 24;

struct LevelSearch {
    PlayLevel level = PlayLevel::Strong;
    LevelWords words;
    OpponentPosition position;
    std::uint64_t seed = 0;
    RackLeave noLeave;  // the beginner's table: points alone
    MoveSearch search;  // the level's own search for its candidates
    bool searching = true;
    // The champion: its candidates, the racks drawn for the next seat, the
    // points of the best replies found, summed per candidate, and the reply
    // under way (the candidate times ChampionSamples plus the sample).
    std::vector<PlannedMove> candidates;
    std::vector<std::array<std::uint8_t, RackSize>> racks;
    std::vector<std::int64_t> replyPoints;
    std::size_t nextReply = 0;
    bool replyRunning = false;
    MoveSearch reply;
    bool done = false;
    OpponentChoice choice;
};

void startLevelSearch(LevelSearch& search, PlayLevel level, const OpponentPosition& position, const LevelWords& words,
                      std::uint64_t seed);
// Goes on for about workBudget units of the search's work; true when done.
bool continueLevelSearch(LevelSearch& search, long workBudget);
// The choice of a finished search.
const OpponentChoice& levelSearchResult(const LevelSearch& search);
// The whole choice in one call.
OpponentChoice chooseLevelMove(PlayLevel level, const OpponentPosition& position, const LevelWords& words,
                               std::uint64_t seed);

// A seed drawn from the position itself (board and rack), so that a game
// replays the same way.
std::uint64_t positionSeed(const OpponentPosition& position);

// The board once the move is laid (its tiles on consecutive free squares).
Board boardWithMove(const Board& board, const PlannedMove& move);
// How many of the move's tiles form a word across the line (lie beside a
// board letter on either side across it).
int crossWordsOf(const Board& board, const PlannedMove& move);
