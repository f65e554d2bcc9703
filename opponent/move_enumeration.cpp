// Moves from one start: the tiles go down the free squares in reading order
// while the graph walk of the main word (the board letters before the start,
// the tiles, and at the end the board letters after them) stays inside a
// word, each tile allowed by the word across its square.
#include <algorithm>
#include <cstring>
#include <limits>

#include "opponent/generator_setup.h"

namespace {

using namespace lexicon_edge;

std::int32_t saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A found move, before it is written out as a PlannedMove.
struct Found {
    int row, col;
    Direction direction;
    int tileCount;
    const std::uint8_t* letters;  // 0..25 each
    const bool* joker;
    std::int64_t points, wordTimes;
    std::int32_t leave;
    bool forwards;
};

// Keeps a move found: in the list when every move is listed, else among
// the best when it can be one of them.
void keep(const PlannedMove& move, MoveCollector& out) {
    if (out.all != nullptr) {
        out.all->push_back(move);
        return;
    }
    if (!out.haveBest || betterMove(move, out.best)) {
        out.best = move;
        out.haveBest = true;
    }
    if (out.keep <= 1) {
        out.haveFloor = true;
        out.floor = out.best.equity;
        return;
    }
    out.top.insert(std::upper_bound(out.top.begin(), out.top.end(), move, betterMove), move);
    if (out.top.size() > static_cast<std::size_t>(out.keep)) out.top.pop_back();
    if (out.top.size() == static_cast<std::size_t>(out.keep)) {
        out.haveFloor = true;
        out.floor = out.top.back().equity;
    }
}

// A move's score and equity; false when it cannot be among the best kept.
bool scoreMove(std::int64_t points, std::int64_t wordTimes, std::int32_t leave, const MoveCollector& out,
               PlannedMove& move) {
    const std::int64_t score = points * wordTimes;
    const std::int32_t equity = saturated(score * EquityPerPoint + leave);
    if (out.all == nullptr && out.haveFloor && equity < out.floor) return false;
    move.score = saturated(score);
    move.equity = equity;
    return true;
}

// The tile a move lays showing `letter` (0..25): the letter, or the next
// joker code. The first joker laid takes the first joker code the rack holds.
void placeTile(const GeneratorSetup& setup, PlannedMove& move, int i, int letter, bool joker, int& jokersLaid) {
    const std::uint8_t shown = static_cast<std::uint8_t>('A' + letter);
    if (!joker) {
        move.tiles[i] = shown;
        return;
    }
    const int code = jokersLaid++ == 0 && setup.jokerCode[0] ? 0 : 1;
    move.tiles[i] = static_cast<std::uint8_t>('0' + code);
    move.jokerLetters[code] = shown;
}

void record(const GeneratorSetup& setup, const Found& found, MoveCollector& out) {
    if (setup.forwardsOnly && !found.forwards) return;
    PlannedMove move;
    if (!scoreMove(found.points, found.wordTimes, found.leave, out, move)) return;
    move.row = static_cast<std::int16_t>(found.row);
    move.col = static_cast<std::int16_t>(found.col);
    move.direction = found.direction;
    move.tileCount = static_cast<std::int16_t>(found.tileCount);
    int jokersLaid = 0;
    for (int i = 0; i < found.tileCount; ++i) placeTile(setup, move, i, found.letters[i], found.joker[i], jokersLaid);
    move.mainWordForwards = found.forwards;
    keep(move, out);
}

// Moves of two tiles or more on one line from one start. Along the line
// (Step 1) the tiles go down the free squares from the start and the main
// word ends with them; against it (Step -1) they go up the free squares from
// the one right before board letters, and the walk spells the main word
// backwards, those board letters first: a run reads exactly when its
// reversal does, and the graph holds both, so that walk is bound by the
// board letters from its first step instead of by the last.
template <int Step>
struct LineWalk {
    static constexpr bool Backwards = Step < 0;
    const GeneratorSetup& setup;
    const BoardLine& line;
    const SquareBounds* bounds;  // the line's bounds in the walk's direction
    MoveCollector& out;
    int lineIndex;
    int start;  // where the walk laid its first tile (along the line: where the move starts)
    int last;   // the last square the walk may lay a tile on
    // The walk spells the letters a move shows, and leaves open which of
    // them the jokers play: a run of letters is walked once, however many
    // ways the rack can lay it, and each way is a move of its own when the
    // run ends a word (emit). need[l] counts the letters l laid so far;
    // beyond the rack's own tiles of that letter, each is a joker's
    // (`excess` of them, never more than the jokers).
    std::uint8_t need[26] = {};
    int excess = 0;
    std::uint32_t lettersLeft = 0;  // letters of which the rack still holds a tile of its own
    std::uint32_t lettersLaid = 0;  // letters laid at least once
    // The sum of the part places of the letters laid (see bestLeave): the
    // part laid when no joker plays them.
    int partOfLetters = 0;
    // keptBack[f]: the part of the rack's own tiles laid when f jokers more
    // than the letters beyond the rack's tiles need play the rest: of each
    // letter, its own tiles laid less f (none below 0).
    int keptBack[3] = {};
    std::uint8_t letters[RackSize] = {};  // in the walk's order
    // What each tile scores laid as its letter (a joker scores nothing).
    std::int64_t tilePoints[RackSize] = {};

    // Along the line from a contact square: scoreBefore[d][m] is the highest
    // score of a move of m tiles that lays d or more of them before the
    // contact square (NoScore when no move has that shape).
    static constexpr std::int64_t NoScore = INT64_MIN;
    std::int64_t scoreBefore[RackSize][RackSize + 1] = {};

    int jokers() const { return setup.counts[JokerSlot]; }
    bool within(int square) const { return Backwards ? square >= last : square <= last; }
    // The letters the rack can lay next: any while a joker is free.
    std::uint32_t layable() const { return excess < jokers() ? AllLetters : lettersLeft; }

    // Lays `letter` as the walk's tile `depth`.
    void lay(int letter, int depth) {
        const std::uint32_t bit = 1u << letter;
        const int own = need[letter];  // the rack's own tiles of the letter laid so far, if below its count
        if (own >= setup.counts[letter]) {
            ++excess;
        } else {
            for (int f = 0; f <= own && f < 3; ++f) keptBack[f] += setup.partPlace[letter];
        }
        if (++need[letter] == setup.counts[letter]) lettersLeft &= ~bit;
        lettersLaid |= bit;
        partOfLetters += setup.partPlace[letter];
        letters[depth] = static_cast<std::uint8_t>(letter);
    }
    // Puts back the tile lay() laid.
    void takeBack(int letter) {
        const std::uint32_t bit = 1u << letter;
        partOfLetters -= setup.partPlace[letter];
        if (--need[letter] == 0) lettersLaid &= ~bit;
        if (need[letter] + 1 == setup.counts[letter]) lettersLeft |= bit;
        const int own = need[letter];
        if (own >= setup.counts[letter]) {
            --excess;
        } else {
            for (int f = 0; f <= own && f < 3; ++f) keptBack[f] -= setup.partPlace[letter];
        }
    }

    // The part of the rack every way of laying the letters so far lays at
    // least: the jokers the letters beyond the rack's own need, and of each
    // letter its own tiles laid less the jokers left free. No way of laying
    // them keeps a better leave than this part's best.
    int partLaidByEveryWay() const { return excess * setup.partPlace[JokerSlot] + keptBack[jokers() - excess]; }

    // A move of the tiles laid, with the jokers on the tiles of `jokerTiles`
    // (walk order, a bit each): its points and its leave follow from them.
    void emitWay(int square, int tileCount, std::uint32_t jokerTiles, std::int64_t points, std::int64_t wordTimes,
                 bool forwards) {
        if (setup.forwardsOnly && !forwards) return;
        int part = partOfLetters;
        for (std::uint32_t left = jokerTiles; left != 0; left &= left - 1) {
            const int i = __builtin_ctz(left);
            points -= tilePoints[i];
            part += setup.partPlace[JokerSlot] - setup.partPlace[letters[i]];
        }
        PlannedMove move;
        if (!scoreMove(points, wordTimes, setup.leaveOfPart[part], out, move)) return;
        const int first = Backwards ? square : start;
        move.row = static_cast<std::int16_t>(lineIndex < BoardSize ? lineIndex : first);
        move.col = static_cast<std::int16_t>(lineIndex < BoardSize ? first : lineIndex - BoardSize);
        move.direction = lineIndex < BoardSize ? DirRight : DirDown;
        move.tileCount = static_cast<std::int16_t>(tileCount);
        int jokersLaid = 0;
        for (int i = 0; i < tileCount; ++i) {
            const int from = Backwards ? tileCount - 1 - i : i;
            placeTile(setup, move, i, letters[from], (jokerTiles >> from) & 1, jokersLaid);
        }
        move.mainWordForwards = forwards;
        keep(move, out);
    }

    // Every way the rack lays the tiles laid: no joker, one or two jokers on
    // any of the tiles, as long as each letter's tiles of its own suffice
    // for the rest. points: the tiles' points when no joker plays them.
    // square: where the walk laid its last tile.
    void emit(int square, int tileCount, std::int64_t points, std::int64_t wordTimes, bool forwards) {
        if (out.all == nullptr && out.haveFloor && jokers() > 0) {
            // No way can be kept when the best of them, bounded, cannot.
            std::int64_t most = points;
            if (setup.negativeValues)
                for (int i = 0; i < tileCount; ++i) most += std::max<std::int64_t>(0, -tilePoints[i]);
            const std::int64_t bound =
                most * wordTimes * EquityPerPoint + setup.bestLeave[partLaidByEveryWay()][tileCount];
            if (saturated(bound) < out.floor) return;
        }
        // The letters laid more often than the rack holds them (at most as
        // many as there are jokers) and by how many.
        int forcedLetter[2] = {-1, -1}, forcedCount[2] = {0, 0};
        for (std::uint32_t left = excess > 0 ? lettersLaid : 0; left != 0; left &= left - 1) {
            const int letter = __builtin_ctz(left);
            const int over = need[letter] - setup.counts[letter];
            if (over <= 0) continue;
            const int k = forcedLetter[0] < 0 ? 0 : 1;
            forcedLetter[k] = letter;
            forcedCount[k] = over;
        }
        const auto covers = [&](std::uint32_t jokerTiles) {
            for (int k = 0; k < 2; ++k) {
                if (forcedLetter[k] < 0) continue;
                int played = 0;
                for (std::uint32_t left = jokerTiles; left != 0; left &= left - 1)
                    played += letters[__builtin_ctz(left)] == forcedLetter[k];
                if (played < forcedCount[k]) return false;
            }
            return true;
        };
        if (excess == 0) emitWay(square, tileCount, 0, points, wordTimes, forwards);
        if (jokers() >= 1 && excess <= 1)
            for (int i = 0; i < tileCount; ++i)
                if (covers(1u << i)) emitWay(square, tileCount, 1u << i, points, wordTimes, forwards);
        if (jokers() >= 2)
            for (int i = 0; i < tileCount; ++i)
                for (int k = i + 1; k < tileCount; ++k)
                    if (covers(1u << i | 1u << k))
                        emitWay(square, tileCount, 1u << i | 1u << k, points, wordTimes, forwards);
    }

    // Against the line: the edge of the main word's first letter (the walk's
    // last) once the board letters before square `from` are added after
    // edge, from the nearest; 0 when they leave the graph.
    std::uint32_t withBoardLettersBefore(std::uint32_t edge, int from) const {
        for (int i = from - 1; i >= 0 && line.letter[i] != 0; --i) {
            const std::uint32_t node = edgeChild(edge);
            std::uint8_t byte = line.letter[i];
            // Read as its capital, as the board letters before a start are.
            if (byte >= 'a' && byte <= 'z') byte = static_cast<std::uint8_t>(byte - 'a' + 'A');
            if (node == 0 || byte < 'A' || byte > 'Z') return 0;
            edge = findEdge(*setup.graph, node, byte - 'A');
            if (edge == 0) return 0;
        }
        return edge;
    }

    // No move going on from here, however it goes on, can reach the best
    // move found: the rack's best values on the best letter premiums ahead,
    // every word premium ahead, the best leave of a move of that length.
    bool cannotReachTheBest(int square, int depth, std::int64_t points, std::int64_t wordTimes) const {
        if (out.all != nullptr || !out.haveFloor) return false;
        const SquareBounds& ahead = bounds[square];
        const int most = std::min(setup.tileCount - depth, static_cast<int>(ahead.freeRun));
        // A tile worth less than nothing scores more as a joker.
        if (setup.negativeValues && jokers() > 0)
            for (int i = 0; i < depth; ++i) points += std::max<std::int64_t>(0, -tilePoints[i]);
        const int part = partLaidByEveryWay();
        for (int m = 1; m <= most; ++m) {
            const std::int64_t bound =
                (points + ahead.bestPoints[m]) * wordTimes * ahead.wordTimesOf[m] * EquityPerPoint +
                setup.bestLeave[part][depth + m];
            if (bound >= out.floor) return false;
        }
        return true;
    }

    // Along the line, from a contact square and the free squares before it
    // (as far back as `most` tiles): every part of the main word before the
    // contact square (no word crosses those squares, so they allow every
    // letter) is walked once, as a prefix from the root, and each is placed
    // right before the contact square, where the walk goes on. Walked from
    // each of those squares in turn, every shorter prefix would be spelt
    // again for each.
    void leftParts(int contact, int most, std::uint32_t node, int depth) {
        handOff(contact, node, depth);
        if (depth == most || cannotReachTheBestBefore(depth)) return;
        const std::uint32_t allowed = layable();
        const std::uint32_t* edges = setup.graph->edges.data();
        long steps = 0;
        for (std::uint32_t at = node;; ++at) {
            const std::uint32_t edge = edges[at];
            ++steps;
            const int letter = static_cast<int>(edge & LetterMask);
            const std::uint32_t child = edgeChild(edge);
            if (((allowed >> letter) & 1) && child != 0) {
                lay(letter, depth);
                leftParts(contact, most, child, depth + 1);
                takeBack(letter);
            }
            if (edge & LastEdge) break;
        }
        out.work += steps;
    }

    // The tiles laid so far, placed right before the contact square: the
    // move starts there, and the walk goes on from the contact square.
    void handOff(int contact, std::uint32_t node, int tiles) {
        start = contact - tiles;
        last = std::min(start + setup.tileCount - 1, static_cast<int>(line.walkEnd[contact]));
        std::int64_t points = 0, wordTimes = 1;
        for (int i = 0; i < tiles; ++i) {
            tilePoints[i] = static_cast<std::int64_t>(setup.letterValues[letters[i]]) * line.letterTimes[start + i];
            points += tilePoints[i];
            wordTimes *= line.wordTimes[start + i];
        }
        extend(contact, node, tiles, points, wordTimes, false);
    }

    // No move that lays more tiles before the contact square than the depth
    // laid so far can reach the best move found.
    bool cannotReachTheBestBefore(int depth) const {
        if (out.all != nullptr || !out.haveFloor) return false;
        const int part = partLaidByEveryWay();
        for (int m = depth + 1; m <= setup.tileCount; ++m) {
            const std::int64_t score = scoreBefore[depth + 1][m];
            if (score != NoScore && score * EquityPerPoint + setup.bestLeave[part][m] >= out.floor) return false;
        }
        return true;
    }

    void extend(int square, std::uint32_t node, int depth, std::int64_t points, std::int64_t wordTimes, bool touched) {
        if (cannotReachTheBest(square, depth, points, wordTimes)) return;
        const int next = square + Step;
        const bool touchedHere = touched || line.contact[square];
        const bool mayEnd = depth >= 1 && touchedHere;
        const bool mayGoOn =
            within(next) &&
            (touchedHere || (Backwards ? line.previousContact[next] >= last : line.nextContact[next] <= last));
        if (!mayEnd && !mayGoOn) return;
        // Against the line, the board letters right before the square, if
        // any, close the word; along it no board letter follows the tiles.
        const bool boardLettersAfter = Backwards && next >= 0 && line.letter[next] != 0;
        if (boardLettersAfter && !line.prefixReads[square]) return;
        const std::uint32_t allowed = line.allowed[square] & layable();
        if (allowed == 0) return;
        const std::uint32_t* edges = setup.graph->edges.data();
        const std::int64_t timesAfter = wordTimes * line.wordTimes[square];
        const std::uint32_t wordMark = Backwards ? EndsBackwards : EndsForwards;
        long steps = 0;
        for (std::uint32_t at = node;; ++at) {
            const std::uint32_t edge = edges[at];
            ++steps;
            const int letter = static_cast<int>(edge & LetterMask);
            if ((allowed >> letter) & 1) {
                std::uint32_t end = 0;
                if (mayEnd) end = boardLettersAfter ? withBoardLettersBefore(edge, square) : edge;
                const std::uint32_t child = edgeChild(edge);
                lay(letter, depth);
                tilePoints[depth] = static_cast<std::int64_t>(setup.letterValues[letter]) * line.letterTimes[square];
                const std::int64_t pointsAfter = points + tilePoints[depth];
                if (end & EndsWord) emit(square, depth + 1, pointsAfter, timesAfter, (end & wordMark) != 0);
                if (mayGoOn && child != 0) extend(next, child, depth + 1, pointsAfter, timesAfter, touchedHere);
                takeBack(letter);
            }
            if (edge & LastEdge) break;
        }
        out.work += steps;
    }
};

// One-tile moves on one square. The rules read a lone tile's main word
// along the direction it is laid in, or, when that is one letter, the word
// across; so a tile may be legal laid one way and not the other when the
// board holds a word that does not read (behaviour choice 51).
void collectOneTile(const GeneratorSetup& setup, int row, int col, MoveCollector& out) {
    const BoardLine& rowLine = setup.lines[row];
    const BoardLine& colLine = setup.lines[BoardSize + col];
    const bool rowWord = colLine.crossWord[row], colWord = rowLine.crossWord[col];
    const std::uint32_t inRow = rowWord ? colLine.allowed[row] : 0, inCol = colWord ? rowLine.allowed[col] : 0;
    const std::uint32_t rowForwards = colLine.allowedForwards[row], colForwards = rowLine.allowedForwards[col];
    const bool rowBoardReads = rowLine.prefixReads[col] && rowLine.suffixReads[col + 1];
    const bool colBoardReads = colLine.prefixReads[row] && colLine.suffixReads[row + 1];
    for (int letter = 0; letter < 26; ++letter) {
        ++out.work;
        const std::uint32_t bit = 1u << letter;
        const bool rightward =
            rowWord ? (inRow & bit) && (!colWord || (inCol & bit)) && rowBoardReads : (inCol & bit) != 0;
        const bool downward =
            colWord ? (inCol & bit) && (!rowWord || (inRow & bit)) && colBoardReads : (inRow & bit) != 0;
        if (!rightward && !downward) continue;
        const bool rightForwards = (rowWord ? rowForwards : colForwards) & bit;
        const bool downForwards = (colWord ? colForwards : rowForwards) & bit;
        const bool down = !rightward || (downward && downForwards && !rightForwards);
        for (int asJoker = 0; asJoker < 2; ++asJoker) {
            const int slot = asJoker ? JokerSlot : letter;
            if (setup.counts[slot] == 0) continue;
            const std::uint8_t letters[1] = {static_cast<std::uint8_t>(letter)};
            const bool joker[1] = {asJoker != 0};
            Found found;
            found.row = row;
            found.col = col;
            found.direction = down ? DirDown : DirRight;
            found.tileCount = 1;
            found.letters = letters;
            found.joker = joker;
            found.points =
                asJoker ? 0 : static_cast<std::int64_t>(setup.letterValues[letter]) * rowLine.letterTimes[col];
            found.wordTimes = rowLine.wordTimes[col];
            found.leave = setup.leaveOfPart[setup.partPlace[slot]];
            found.forwards = down ? downForwards : rightForwards;
            record(setup, found, out);
        }
    }
}

}  // namespace

void collectMovesFrom(const GeneratorSetup& setup, const MoveStart& start, MoveCollector& collector) {
    if (start.kind == StartKind::OneTile) {
        collectOneTile(setup, start.line, start.square, collector);
        return;
    }
    const BoardLine& line = setup.lines[start.line];
    std::uint32_t rackLetters = 0;
    for (int letter = 0; letter < 26; ++letter)
        if (setup.counts[letter] > 0) rackLetters |= 1u << letter;
    if (start.kind == StartKind::Along && line.nextContact[start.square] != start.square) {
        const int last = std::min(start.square + setup.tileCount - 1, static_cast<int>(line.walkEnd[start.square]));
        LineWalk<1> walk{setup, line, line.ahead, collector, start.line, start.square, last};
        walk.lettersLeft = rackLetters;
        walk.extend(start.square, line.prefixNode[start.square], 0, 0, 1, false);
        return;
    }
    if (start.kind == StartKind::Along) {
        const int contact = start.square;
        const int most = std::min(contact - approachStart(line, contact), setup.tileCount - 1);
        LineWalk<1> walk{setup, line, line.ahead, collector, start.line, contact, contact};
        walk.lettersLeft = rackLetters;
        for (int before = most; before >= 0; --before) {
            const SquareBounds& from = line.ahead[contact - before];
            const int longest = std::min(line.walkEnd[contact] - (contact - before) + 1, setup.tileCount);
            for (int m = 0; m <= RackSize; ++m) {
                const bool shape = m >= std::max(2, before + 1) && m <= longest;
                const std::int64_t score =
                    shape ? static_cast<std::int64_t>(from.bestPoints[m]) * from.wordTimesOf[m] : LineWalk<1>::NoScore;
                walk.scoreBefore[before][m] = before == most ? score : std::max(score, walk.scoreBefore[before + 1][m]);
            }
        }
        walk.leftParts(contact, most, line.prefixNode[contact], 0);
        return;
    }
    int runStart = start.square;
    while (runStart > 0 && line.letter[runStart - 1] == 0) --runStart;
    const int last = std::max(start.square - setup.tileCount + 1, runStart);
    LineWalk<-1> walk{setup, line, line.behind, collector, start.line, start.square, last};
    walk.lettersLeft = rackLetters;
    walk.extend(start.square, line.suffixNode[start.square], 0, 0, 1, false);
}

bool betterMove(const PlannedMove& a, const PlannedMove& b) {
    if (a.equity != b.equity) return a.equity > b.equity;
    if (a.mainWordForwards != b.mainWordForwards) return a.mainWordForwards;
    if (a.score != b.score) return a.score > b.score;
    if (a.row != b.row) return a.row < b.row;
    if (a.col != b.col) return a.col < b.col;
    if (a.direction != b.direction) return a.direction < b.direction;
    if (a.tileCount != b.tileCount) return a.tileCount < b.tileCount;
    const int tiles = std::memcmp(a.tiles, b.tiles, sizeof a.tiles);
    if (tiles != 0) return tiles < 0;
    return std::memcmp(a.jokerLetters, b.jokerLetters, sizeof a.jokerLetters) < 0;
}
