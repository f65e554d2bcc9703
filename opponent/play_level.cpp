// The levels: each a search for candidates, then a choice among them.
#include "opponent/play_level.h"

#include <algorithm>

#include "opponent/opponent_language.h"

namespace {

// How the two easier levels choose: their word list, whether the leave
// counts, how many of the best moves they look at, the longest play and the
// most words across the line they see, and among how many of the moves
// left they choose (by seed; the better ones likelier for Casual).
struct Style {
    bool commonWords;
    bool leave;
    int keep;
    int longest;
    int mostCrossWords;
    int pickAmong;
    bool favourBetter;
};
constexpr Style BeginnerStyle = {true, true, 16, 7, 2, 2, true};
constexpr Style CasualStyle = {false, true, 12, 6, 2, 3, true};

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

const Lexicon& ownWords(const LevelSearch& search, const Style& style) {
    const bool common = style.commonWords && search.words.vocabulary != nullptr && search.words.vocabulary->root != 0;
    return common ? *search.words.vocabulary : *search.words.full;  // behaviour choice 82
}

// Beginner and Casual: one of the best moves a person at that level would
// see.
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
    if (style.favourBetter) {
        // Weights among, among - 1, ..., 1.
        std::size_t ticket = random.below(among * (among + 1) / 2);
        pick = 0;
        while (ticket >= among - pick) ticket -= among - pick++;
    }
    search.choice.move = *seen[pick];
}

void startReplies(LevelSearch& search) {
    const OpponentChoice best = moveSearchResult(search.search);
    search.choice = best;
    search.candidates = search.search.collector.top;
    if (best.exchange || search.candidates.size() <= 1) {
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
    search.replyPoints.assign(search.candidates.size(), 0);
    search.nextReply = 0;
    search.replyRunning = false;
}

void startReply(LevelSearch& search) {
    const PlannedMove& candidate = search.candidates[search.nextReply / ChampionSamples];
    OpponentPosition next = search.position;
    next.board = boardWithMove(search.position.board, candidate);
    next.firstMove = false;
    const auto& rack = search.racks[search.nextReply % ChampionSamples];
    std::copy(rack.begin(), rack.end(), next.rack);
    next.bagCount = static_cast<std::int16_t>(std::max(0, search.position.bagCount - candidate.tileCount));
    startMoveSearch(search.reply, next, *search.words.full, *search.words.leave);
    search.replyRunning = true;
}

void finishReply(LevelSearch& search) {
    const OpponentChoice reply = moveSearchResult(search.reply);
    if (!reply.exchange) search.replyPoints[search.nextReply / ChampionSamples] += reply.move.score;
    search.replyRunning = false;
    if (++search.nextReply < search.candidates.size() * ChampionSamples) return;
    // Equity less the mean reply, both in hundredths times the samples; the
    // earlier candidate (the better by equity) wins a tie.
    std::size_t best = 0;
    std::int64_t bestValue = 0;
    for (std::size_t c = 0; c < search.candidates.size(); ++c) {
        const std::int64_t value = static_cast<std::int64_t>(search.candidates[c].equity) * ChampionSamples -
                                   search.replyPoints[c] * EquityPerPoint;
        if (c == 0 || value > bestValue) {
            best = c;
            bestValue = value;
        }
    }
    search.choice.exchange = false;
    search.choice.move = search.candidates[best];
    search.done = true;
}

void finishOwnSearch(LevelSearch& search) {
    search.searching = false;
    switch (search.level) {
        case PlayLevel::Beginner:
            chooseAsPerson(search, BeginnerStyle);
            search.done = true;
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

LevelWords currentLevelWords() { return {&currentLexicon(), &currentVocabulary(), &rackLeave}; }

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
    int keep = 1;
    const Lexicon* graph = words.full;
    const RackLeave* leave = words.leave;
    if (level == PlayLevel::Beginner || level == PlayLevel::Casual) {
        const Style& style = level == PlayLevel::Beginner ? BeginnerStyle : CasualStyle;
        keep = style.keep;
        graph = &ownWords(search, style);
        if (!style.leave) leave = &search.noLeave;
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
        const bool finished = continueMoveSearch(running, left);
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
