// The levels: each a search for candidates, then a choice among them.
#include "opponent/play_level.h"

#include <algorithm>

#include "opponent/opponent_language.h"

namespace {

// How Casual chooses: its word list, whether the leave counts, how many of
// the best moves it looks at, the longest play and the most words across
// the line it sees, and among how many of the moves left it chooses (by
// seed; the better ones likelier).
struct Style {
    bool commonWords;
    bool leave;
    int keep;
    int longest;
    int mostCrossWords;
    int pickAmong;
    bool favourBetter;
};
// behaviour choice 165: Casual plays as the Beginner did before the
// Beginner became a newcomer's match.
constexpr Style CasualStyle = {true, true, 16, 7, 2, 2, true};

// behaviour choice 166: the Beginner, a match for a person new to the game.
// It plays the forwards-reading words of the common vocabulary, weighs a
// move by its equity as if no word premium were under it (it does not go
// looking for them, though it takes one when its move falls on it), and
// takes one of its BeginnerPickAmong best (weights n, n - 1, ... 1). It exchanges only when no such move fits; with
// fewer tiles in the bag than a rack it then plays the best forwards-reading move of the full list (else any), as an
// exchange would give back mostly the same tiles.
constexpr int BeginnerPickAmong = 3;

std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

struct Random {
    std::uint64_t state;
    std::uint64_t next() { return mix(state++); }
    std::size_t below(std::size_t range) { return range == 0 ? 0 : static_cast<std::size_t>(next() % range); }
};

// One of the first `among` places, with weights among, among - 1, ..., 1.
std::size_t weightedPick(Random& random, std::size_t among) {
    std::size_t ticket = random.below(among * (among + 1) / 2);
    std::size_t pick = 0;
    while (ticket >= among - pick) ticket -= among - pick++;
    return pick;
}

const Lexicon& ownWords(const LevelSearch& search, const Style& style) {
    const bool common = style.commonWords && search.words.vocabulary != nullptr && search.words.vocabulary->root != 0;
    return common ? *search.words.vocabulary : *search.words.full;  // behaviour choice 82
}

// Casual: one of the best moves a person at that level would see.
void chooseAsPerson(LevelSearch& search, const Style& style) {
    const OpponentChoice best = moveSearchResult(search.search);
    search.choice = best;
    if (best.exchange) return;
    const std::vector<PlannedMove>& top = search.search.collector.top;
    std::vector<const PlannedMove*> seen;
    for (const PlannedMove& move : top)
        if (move.tileCount <= style.longest && crossWordsOf(search.position.board, move) <= style.mostCrossWords)
            seen.push_back(&move);
    if (seen.empty()) return;  // every good move is one it would miss: it finds the best all the same
    const std::size_t among = std::min(seen.size(), static_cast<std::size_t>(style.pickAmong));
    Random random{search.seed};
    std::size_t pick = random.below(among);
    if (style.favourBetter) pick = weightedPick(random, among);
    search.choice.move = *seen[pick];
}

// The Beginner's value of a move: its equity (points and leave) as if no
// word premium were under it, then the fixed order of the choice.
bool beginnerPrefers(const OpponentPosition& position, const PlannedMove& a, const PlannedMove& b) {
    const std::int32_t pointsA = a.equity - (a.score - a.score / wordPremiumOf(position.premiums, a)) * EquityPerPoint;
    const std::int32_t pointsB = b.equity - (b.score - b.score / wordPremiumOf(position.premiums, b)) * EquityPerPoint;
    if (pointsA != pointsB) return pointsA > pointsB;
    return betterMove(a, b);
}

void chooseAsBeginner(LevelSearch& search) {
    std::vector<PlannedMove>& listed = search.listed;
    const std::size_t among = std::min(listed.size(), static_cast<std::size_t>(BeginnerPickAmong));
    std::partial_sort(
        listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(among), listed.end(),
        [&](const PlannedMove& a, const PlannedMove& b) { return beginnerPrefers(search.position, a, b); });
    Random random{search.seed};
    search.choice.exchange = false;
    search.choice.move = listed[weightedPick(random, among)];
}

// The number of the champion's candidates, the exchange among them.
std::size_t championOptions(const LevelSearch& search) {
    return search.candidates.size() + (search.exchangeCandidate ? 1 : 0);
}

void startReplies(LevelSearch& search) {
    const OpponentChoice best = moveSearchResult(search.search);
    search.choice = best;
    search.candidates = search.search.collector.top;
    // behaviour choice 167: an exchange that would be among the six best by
    // equity (or that the search prefers to every move) is a candidate too,
    // judged by the replies it leaves the next seat like a move; with a bag
    // of less than a rack it renews nothing and stays out.
    const std::int32_t exchangeValue = search.words.leave != nullptr ? search.words.leave->exchange : 0;
    search.exchangeCandidate = !search.candidates.empty() && search.position.bagCount >= RackSize &&
                               (search.candidates.size() < static_cast<std::size_t>(ChampionCandidates) ||
                                best.exchange || exchangeValue >= search.candidates.back().equity);
    if (search.candidates.empty() || championOptions(search) <= 1) {
        search.done = true;
        return;
    }
    // The tiles this seat cannot see: the letter set less the board and its
    // own rack. A joker on the board shows its letter, so the board takes
    // that letter away instead; a count never goes below 0. A letter seen
    // more often than the set holds it is shown by jokers that many times
    // over, so those jokers are seen too (behaviour choice 116).
    int unseen[27];
    for (int slot = 0; slot < 27; ++slot) unseen[slot] = search.position.setCounts[slot];
    for (std::uint8_t square : search.position.board.square)
        if (square >= 'A' && square <= 'Z') --unseen[square - 'A'];
    for (std::uint8_t tile : search.position.rack) {
        if (tile >= 'A' && tile <= 'Z') --unseen[tile - 'A'];
        if (tile == '0' || tile == '1') --unseen[JokerLeaveSlot];
    }
    for (int letter = 0; letter < 26; ++letter)
        if (unseen[letter] < 0) unseen[JokerLeaveSlot] += unseen[letter];
    std::vector<std::uint8_t> pool;
    for (int slot = 0; slot < 27; ++slot)
        for (int n = 0; n < unseen[slot]; ++n)
            pool.push_back(static_cast<std::uint8_t>(slot == JokerLeaveSlot ? '0' + (n % 2) : 'A' + slot));
    if (pool.empty()) {
        search.done = true;
        return;
    }
    Random random{search.seed};
    const std::size_t drawn = std::min(pool.size(), static_cast<std::size_t>(RackSize));
    search.racks.assign(ChampionSamples, {});
    for (auto& rack : search.racks) {
        for (std::size_t k = 0; k < drawn; ++k) std::swap(pool[k], pool[k + random.below(pool.size() - k)]);
        // Two jokers drawn as one code would lay only one of them.
        bool codeUsed[2] = {};
        for (std::size_t k = 0; k < drawn; ++k) {
            std::uint8_t tile = pool[k];
            if (tile == '0' || tile == '1') {
                tile = codeUsed[0] ? '1' : '0';
                codeUsed[tile - '0'] = true;
            }
            rack[k] = tile;
        }
    }
    search.replyPoints.assign(championOptions(search), 0);
    search.nextReply = 0;
    search.replyRunning = false;
}

void startReply(LevelSearch& search) {
    const std::size_t option = search.nextReply / ChampionSamples;
    OpponentPosition next = search.position;
    if (option < search.candidates.size()) {
        const PlannedMove& candidate = search.candidates[option];
        next.board = boardWithMove(search.position.board, candidate);
        next.firstMove = false;
        next.bagCount = static_cast<std::int16_t>(std::max(0, search.position.bagCount - candidate.tileCount));
    }  // else the exchange: the board and the bag's count stay as they are
    const auto& rack = search.racks[search.nextReply % ChampionSamples];
    std::copy(rack.begin(), rack.end(), next.rack);
    startMoveSearch(search.reply, next, *search.words.full, *search.words.leave);
    search.replyRunning = true;
}

void finishReply(LevelSearch& search) {
    const OpponentChoice reply = moveSearchResult(search.reply);
    if (!reply.exchange) search.replyPoints[search.nextReply / ChampionSamples] += reply.move.score;
    search.replyRunning = false;
    const std::size_t options = championOptions(search);
    if (++search.nextReply < options * ChampionSamples) return;
    // Equity less the mean reply, both in hundredths times the samples; on a
    // tie the better by equity, then the earlier candidate.
    const std::int32_t exchangeValue = search.words.leave != nullptr ? search.words.leave->exchange : 0;
    std::size_t best = 0;
    std::int64_t bestValue = 0;
    std::int32_t bestEquity = 0;
    for (std::size_t c = 0; c < options; ++c) {
        const std::int32_t equity = c < search.candidates.size() ? search.candidates[c].equity : exchangeValue;
        const std::int64_t value =
            static_cast<std::int64_t>(equity) * ChampionSamples - search.replyPoints[c] * EquityPerPoint;
        if (c == 0 || value > bestValue || (value == bestValue && equity > bestEquity)) {
            best = c;
            bestValue = value;
            bestEquity = equity;
        }
    }
    search.choice.exchange = best == search.candidates.size();
    if (!search.choice.exchange) search.choice.move = search.candidates[best];
    search.done = true;
}

// The Beginner's search: its own words, listed; then, with the bag all but
// empty and none of them fitting, the full list's best forwards-reading
// move, then its best move.
void startBeginnerStage(LevelSearch& search) {
    const bool vocabulary = search.beginnerStage == BeginnerStage::Vocabulary;
    const Lexicon& graph = vocabulary && search.words.vocabulary != nullptr && search.words.vocabulary->root != 0
                               ? *search.words.vocabulary
                               : *search.words.full;
    const bool forwardsOnly = search.beginnerStage != BeginnerStage::FullAnyReading;
    search.listed.clear();
    startMoveSearch(search.search, search.position, graph, *search.words.leave, 1, forwardsOnly);
    search.searching = true;
}

void finishBeginnerStage(LevelSearch& search) {
    if (search.beginnerStage == BeginnerStage::Vocabulary) {
        if (!search.listed.empty()) {
            chooseAsBeginner(search);
            search.done = true;
            return;
        }
        // Stuck: an exchange, unless it would give back the same tiles.
        search.choice = OpponentChoice{};
        if (search.position.bagCount >= RackSize) {
            search.done = true;
            return;
        }
        search.beginnerStage = BeginnerStage::FullForwards;
        startBeginnerStage(search);
        return;
    }
    search.choice = moveSearchResult(search.search);
    if (search.choice.exchange && search.beginnerStage == BeginnerStage::FullForwards) {
        search.beginnerStage = BeginnerStage::FullAnyReading;
        startBeginnerStage(search);
        return;
    }
    search.done = true;
}

void finishOwnSearch(LevelSearch& search) {
    search.searching = false;
    switch (search.level) {
        case PlayLevel::Beginner:
            finishBeginnerStage(search);
            break;
        case PlayLevel::Casual:
            chooseAsPerson(search, CasualStyle);
            search.done = true;
            break;
        case PlayLevel::Strong:
            search.choice = moveSearchResult(search.search);
            search.done = true;
            break;
        case PlayLevel::Champion:
            startReplies(search);
            break;
    }
}

}  // namespace

LevelWords levelWordsOf(OpponentLanguage& words) { return {&fullLexicon(words), &commonLexicon(words), &words.leave}; }

void startLevelSearch(LevelSearch& search, PlayLevel level, const OpponentPosition& position, const LevelWords& words,
                      std::uint64_t seed) {
    search.level = level;
    search.words = words;
    search.position = position;
    search.seed = seed;
    search.searching = true;
    search.done = false;
    search.choice = OpponentChoice{};
    search.candidates.clear();
    search.racks.clear();
    search.replyPoints.clear();
    search.nextReply = 0;
    search.replyRunning = false;
    search.exchangeCandidate = false;
    search.listed.clear();
    if (level == PlayLevel::Beginner) {
        search.beginnerStage = BeginnerStage::Vocabulary;
        startBeginnerStage(search);
        return;
    }
    int keep = 1;
    const Lexicon* graph = words.full;
    const RackLeave* leave = words.leave;
    if (level == PlayLevel::Casual) {
        keep = CasualStyle.keep;
        graph = &ownWords(search, CasualStyle);
        if (!CasualStyle.leave) leave = &search.noLeave;
    } else if (level == PlayLevel::Champion) {
        keep = ChampionCandidates;
    }
    startMoveSearch(search.search, position, *graph, *leave, keep);
}

bool continueLevelSearch(LevelSearch& search, long workBudget) {
    long left = std::max(workBudget, 1L);
    while (!search.done && left > 0) {
        MoveSearch& running = search.searching ? search.search : search.reply;
        if (!search.searching && !search.replyRunning) startReply(search);
        const long before = running.collector.work;
        const bool listing = search.searching && search.level == PlayLevel::Beginner &&
                             search.beginnerStage == BeginnerStage::Vocabulary;
        const bool finished =
            listing ? continueMoveListing(running, left, search.listed) : continueMoveSearch(running, left);
        left -= std::max(running.collector.work - before, 1L);
        if (!finished) continue;
        if (search.searching)
            finishOwnSearch(search);
        else
            finishReply(search);
    }
    return search.done;
}

const OpponentChoice& levelSearchResult(const LevelSearch& search) { return search.choice; }

OpponentChoice chooseLevelMove(PlayLevel level, const OpponentPosition& position, const LevelWords& words,
                               std::uint64_t seed) {
    LevelSearch search;
    startLevelSearch(search, level, position, words, seed);
    while (!continueLevelSearch(search, MoveSearchWorkPerFrame)) {
    }
    return search.choice;
}

std::uint64_t positionSeed(const OpponentPosition& position) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto add = [&](std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001b3ull; };
    for (std::uint8_t square : position.board.square) add(square);
    for (std::uint8_t tile : position.rack) add(tile);
    return mix(hash);
}

Board boardWithMove(const Board& board, const PlannedMove& move) {
    Board after = board;
    const Step step = DirectionSteps[move.direction];
    for (int k = 0; k < move.tileCount; ++k) {
        const int row = move.row + k * step.dy, col = move.col + k * step.dx;
        if (row < 0 || row >= BoardSize || col < 0 || col >= BoardSize) break;
        std::uint8_t tile = move.tiles[k];
        if (tile == '0' || tile == '1') tile = move.jokerLetters[tile - '0'];
        after.square[squareIndex(row, col)] = tile;
    }
    return after;
}

int crossWordsOf(const Board& board, const PlannedMove& move) {
    const Step step = DirectionSteps[move.direction];
    const auto occupied = [&](int row, int col) {
        return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize && board.square[squareIndex(row, col)] != 0;
    };
    int words = 0;
    for (int k = 0; k < move.tileCount; ++k) {
        const int row = move.row + k * step.dy, col = move.col + k * step.dx;
        // Across the line: the step turned a quarter.
        if (occupied(row + step.dx, col + step.dy) || occupied(row - step.dx, col - step.dy)) ++words;
    }
    return words;
}

int wordPremiumOf(const PremiumGrid& premiums, const PlannedMove& move) {
    const Step step = DirectionSteps[move.direction];
    int times = 1;
    for (int k = 0; k < move.tileCount; ++k) {
        const int row = move.row + k * step.dy, col = move.col + k * step.dx;
        if (row < 0 || row >= BoardSize || col < 0 || col >= BoardSize) break;
        const int kind = premiums.kind[squareIndex(row, col)];
        if (isMovePremium(kind)) times *= kind;
    }
    return times;
}
