// How well the computer plays a seat: four levels, from a beginner's to a
// player that looks a move ahead.
//
//   Beginner  plays only the forwards-reading words of the language's common
//             vocabulary, by equity as if there were no word premiums, and
//             takes one of its three best
//   Casual    the common vocabulary, read either way, with the leave,
//             missing the longest plays and the busiest parallel ones, and
//             one of its two best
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
#include "opponent/opponent_language.h"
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
// The language's, its indexes built now if they are not yet.
LevelWords levelWordsOf(OpponentLanguage& words);

// The champion's look ahead.
constexpr int ChampionCandidates = 6;
constexpr int ChampionSamples = 24;

// The Beginner's words: its own forwards-reading ones, then (the bag all
// but empty, none fitting) the full list's forwards-reading ones, then any.
enum class BeginnerStage : std::uint8_t { Vocabulary, FullForwards, FullAnyReading };

struct LevelSearch {
    PlayLevel level = PlayLevel::Strong;
    LevelWords words;
    OpponentPosition position;
    std::uint64_t seed = 0;
    RackLeave noLeave;  // a level's table when it plays by points alone
    MoveSearch search;  // the level's own search for its candidates
    bool searching = true;
    BeginnerStage beginnerStage = BeginnerStage::Vocabulary;
    std::vector<PlannedMove> listed;  // the Beginner's moves of its own words
    // The champion: its candidates, the racks drawn for the next seat, the
    // points of the best replies found, summed per candidate, and the reply
    // under way (the candidate times ChampionSamples plus the sample). An
    // exchange that is a candidate is judged as the last, on the board as it
    // is.
    std::vector<PlannedMove> candidates;
    bool exchangeCandidate = false;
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
// The product of the word premiums under the move's tiles (1 when none).
int wordPremiumOf(const PremiumGrid& premiums, const PlannedMove& move);
// How many of the move's tiles form a word across the line (lie beside a
// board letter on either side across it).
int crossWordsOf(const Board& board, const PlannedMove& move);
