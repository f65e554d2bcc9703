// The per-position tables of the move generator.
#include "opponent/generator_setup.h"

#include <algorithm>
#include <functional>

namespace {

bool inside(int row, int col) { return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize; }

std::uint8_t squareAt(const Board& board, int row, int col) {
    return inside(row, col) ? board.square[squareIndex(row, col)] : 0;
}

// The graph letter of a board byte: lookups upper-case the word first, so a
// lower-case byte reads as its capital; other bytes are in no word.
int graphLetter(std::uint8_t byte) {
    if (byte >= 'a' && byte <= 'z') byte = static_cast<std::uint8_t>(byte - 'a' + 'A');
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' : -1;
}

// Walks the letters from node; the last edge taken, or 0 when the walk fails.
std::uint32_t walk(const Lexicon& graph, std::uint32_t node, const std::uint8_t* letters, int length) {
    std::uint32_t edge = 0;
    for (int i = 0; i < length; ++i) {
        const int letter = graphLetter(letters[i]);
        if (letter < 0 || node == 0) return 0;
        edge = findEdge(graph, node, letter);
        if (edge == 0) return 0;
        node = edgeChild(edge);
    }
    return edge;
}

// The board letters of the run through (row, col) along (dx, dy), which
// points right or down, split at the square: before it and after it.
struct RunAround {
    std::uint8_t before[BoardSize];
    int beforeLength = 0;
    std::uint8_t after[BoardSize];
    int afterLength = 0;
};

RunAround runAround(const Board& board, int row, int col, int dx, int dy) {
    RunAround run;
    int r = row - dy, c = col - dx;
    while (squareAt(board, r, c) != 0) {
        r -= dy;
        c -= dx;
    }
    for (r += dy, c += dx; r != row || c != col; r += dy, c += dx)
        run.before[run.beforeLength++] = squareAt(board, r, c);
    for (r = row + dy, c = col + dx; squareAt(board, r, c) != 0; r += dy, c += dx)
        run.after[run.afterLength++] = squareAt(board, r, c);
    return run;
}

// The letters a free square allows through the word across it, and which of
// them make that word read forwards.
void crossLetters(const Lexicon& graph, const RunAround& run, std::uint32_t& allowed, std::uint32_t& forwards) {
    allowed = forwards = 0;
    std::uint32_t node = graph.root;
    if (run.beforeLength > 0) {
        const std::uint32_t edge = walk(graph, graph.root, run.before, run.beforeLength);
        node = edgeChild(edge);
    }
    if (node == 0) return;
    for (std::uint32_t at = node;; ++at) {
        const std::uint32_t edge = graph.edges[at];
        std::uint32_t last = edge;
        if (run.afterLength > 0) last = walk(graph, edgeChild(edge), run.after, run.afterLength);
        const std::uint32_t bit = 1u << (edge & lexicon_edge::LetterMask);
        if (last & lexicon_edge::EndsWord) allowed |= bit;
        if (last & lexicon_edge::EndsForwards) forwards |= bit;
        if (edge & lexicon_edge::LastEdge) break;
    }
}

// An occupied square: the whole run through it along (dx, dy) is one letter or reads.
bool runReads(const Lexicon& graph, const Board& board, int row, int col, int dx, int dy) {
    RunAround run = runAround(board, row, col, dx, dy);
    if (run.beforeLength + run.afterLength == 0) return true;
    std::uint8_t letters[BoardSize];
    int length = 0;
    for (int i = 0; i < run.beforeLength; ++i) letters[length++] = run.before[i];
    letters[length++] = squareAt(board, row, col);
    for (int i = 0; i < run.afterLength; ++i) letters[length++] = run.after[i];
    return (walk(graph, graph.root, letters, length) & lexicon_edge::EndsWord) != 0;
}

// Puts value into the first count + 1 places of a list kept highest first.
void insertDescending(int* list, int count, int value) {
    int at = count;
    while (at > 0 && list[at - 1] < value) {
        list[at] = list[at - 1];
        --at;
    }
    list[at] = value;
}

// The best leave of every length of move from every part of the rack laid
// so far: a part's own leave for its own length, else the best of the
// parts with one more tile, taken from the largest parts down.
void bestLeaves(GeneratorSetup& setup, const RackLeave& table, int bagCount) {
    int parts = 1;
    for (int slot = 0; slot < 27; ++slot) {
        setup.partPlace[slot] = static_cast<std::int16_t>(setup.counts[slot] > 0 ? parts : 0);
        parts *= setup.counts[slot] + 1;
    }
    std::vector<int> bySize[RackSize + 1];
    for (int part = 0; part < parts; ++part) {
        int size = 0, rest = part;
        std::uint8_t kept[27] = {};
        for (int slot = 0; slot < 27; ++slot) {
            if (setup.counts[slot] == 0) continue;
            const int laid = rest % (setup.counts[slot] + 1);
            rest /= setup.counts[slot] + 1;
            size += laid;
            kept[slot] = static_cast<std::uint8_t>(setup.counts[slot] - laid);
        }
        const std::int32_t leave = leaveValue(table, kept, bagCount);
        setup.leaveOfPart[part] = leave;
        std::fill(setup.bestLeave[part], setup.bestLeave[part] + RackSize + 1, INT32_MIN);
        setup.bestLeave[part][size] = leave;
        bySize[size].push_back(part);
    }
    for (int size = RackSize - 1; size >= 0; --size) {
        for (int part : bySize[size]) {
            int rest = part;
            for (int slot = 0; slot < 27; ++slot) {
                if (setup.counts[slot] == 0) continue;
                const int laid = rest % (setup.counts[slot] + 1);
                rest /= setup.counts[slot] + 1;
                if (laid == setup.counts[slot]) continue;
                const std::int32_t* larger = setup.bestLeave[part + setup.partPlace[slot]];
                for (int k = size + 1; k <= RackSize; ++k)
                    setup.bestLeave[part][k] = std::max(setup.bestLeave[part][k], larger[k]);
            }
        }
    }
}

// What m rack tiles can make from each free square of the line on, going
// one step at a time (1 along the line, -1 against it).
void fillBounds(const GeneratorSetup& setup, const BoardLine& line, std::uint32_t layable,
                const std::int32_t* squareBest, int step, SquareBounds* bounds) {
    const auto open = [&](int q) {
        return q >= 0 && q < BoardSize && line.letter[q] == 0 && (line.allowed[q] & layable) != 0;
    };
    for (int i = 0; i < BoardSize; ++i) {
        const int q = step > 0 ? BoardSize - 1 - i : i;
        bounds[q].freeRun = static_cast<std::int8_t>(open(q) ? 1 + (open(q + step) ? bounds[q + step].freeRun : 0) : 0);
    }
    for (int q = 0; q < BoardSize; ++q) {
        int times[RackSize];
        std::int32_t wordTimes = 1, eachBest = 0;
        bounds[q].bestPoints[0] = 0;
        bounds[q].wordTimesOf[0] = 1;
        for (int m = 1; m <= RackSize; ++m) {
            const int last = q + (m - 1) * step;
            const bool inside = m <= bounds[q].freeRun;
            if (inside) {
                insertDescending(times, m - 1, line.letterTimes[last]);
                wordTimes *= line.wordTimes[last];
                eachBest += squareBest[last];
            }
            // Two bounds, both sound: the best values on the best premiums,
            // and the best tile allowed on each square.
            std::int32_t points = 0;
            for (int i = 0; i < m && inside; ++i) points += setup.values[i] * times[i];
            bounds[q].bestPoints[m] = inside ? std::min(points, eachBest) : 0;
            bounds[q].wordTimesOf[m] = inside ? wordTimes : 0;
        }
    }
}

void lineSquare(int line, int i, int& row, int& col) {
    row = line < BoardSize ? line : i;
    col = line < BoardSize ? i : line - BoardSize;
}

void prepareLine(GeneratorSetup& setup, const OpponentPosition& position, int line) {
    const Lexicon& graph = *setup.graph;
    const Board& board = position.board;
    BoardLine& out = setup.lines[line];
    const bool alongRow = line < BoardSize;
    // The word across a square of a row runs down its column, and the other way round.
    const int acrossDx = alongRow ? 0 : 1, acrossDy = alongRow ? 1 : 0;
    for (int i = 0; i < BoardSize; ++i) {
        int row = 0, col = 0;
        lineSquare(line, i, row, col);
        const std::uint8_t letter = board.square[squareIndex(row, col)];
        out.letter[i] = letter;
        const int kind = position.premiums.kind[squareIndex(row, col)];
        out.letterTimes[i] = static_cast<std::int8_t>(isLetterPremium(kind) ? kind : 1);
        out.wordTimes[i] = static_cast<std::int8_t>(isMovePremium(kind) ? kind : 1);
        out.allowed[i] = out.allowedForwards[i] = 0;
        out.crossWord[i] = out.contact[i] = false;
        out.acrossReads[i] = true;
        if (letter != 0) {
            out.acrossReads[i] = runReads(graph, board, row, col, acrossDx, acrossDy);
            continue;
        }
        const RunAround run = runAround(board, row, col, acrossDx, acrossDy);
        out.crossWord[i] = run.beforeLength + run.afterLength > 0;
        if (out.crossWord[i]) {
            crossLetters(graph, run, out.allowed[i], out.allowedForwards[i]);
            if (setup.forwardsOnly) out.allowed[i] = out.allowedForwards[i];
        } else {
            out.allowed[i] = out.allowedForwards[i] = AllLetters;
        }
        if (setup.firstMove) {
            out.contact[i] = row == CentreRow && col == CentreCol;
        } else {
            out.contact[i] = squareAt(board, row - 1, col) != 0 || squareAt(board, row + 1, col) != 0 ||
                             squareAt(board, row, col - 1) != 0 || squareAt(board, row, col + 1) != 0;
        }
    }
    // The board letters before each free square, walked once.
    for (int s = 0; s < BoardSize; ++s) {
        out.prefixNode[s] = 0;
        out.prefixReads[s] = false;
        if (out.letter[s] != 0) continue;
        int first = s;
        while (first > 0 && out.letter[first - 1] != 0) --first;
        bool reads = true;
        for (int i = first; i < s; ++i) reads = reads && out.acrossReads[i];
        out.prefixReads[s] = reads;
        out.prefixNode[s] = first == s ? graph.root : edgeChild(walk(graph, graph.root, out.letter + first, s - first));
    }
    // The board letters after each free square, walked once from the last.
    // Only capitals may close a main word: any other byte after the tiles
    // ends every move there.
    for (int s = 0; s < BoardSize; ++s) {
        out.suffixNode[s] = 0;
        if (out.letter[s] != 0) continue;
        std::uint8_t backwards[BoardSize];
        int length = 0;
        bool capitals = true;
        for (int i = s + 1; i < BoardSize && out.letter[i] != 0; ++i) {
            capitals = capitals && out.letter[i] >= 'A' && out.letter[i] <= 'Z';
            backwards[length++] = out.letter[i];
        }
        std::reverse(backwards, backwards + length);
        if (capitals)
            out.suffixNode[s] = length == 0 ? graph.root : edgeChild(walk(graph, graph.root, backwards, length));
    }
    out.suffixReads[BoardSize] = true;
    for (int i = BoardSize - 1; i >= 0; --i)
        out.suffixReads[i] = out.letter[i] == 0 || (out.acrossReads[i] && out.suffixReads[i + 1]);
    std::int8_t end = BoardSize - 1;
    for (int i = BoardSize - 1; i >= 0; --i) {
        if (out.letter[i] != 0) end = static_cast<std::int8_t>(i - 2);
        out.walkEnd[i] = end;
    }
    std::int8_t next = BoardSize;
    for (int i = BoardSize - 1; i >= 0; --i) {
        if (out.letter[i] != 0)
            next = BoardSize;
        else if (out.contact[i] && i <= out.walkEnd[i])
            next = static_cast<std::int8_t>(i);
        out.nextContact[i] = next;
    }
    std::int8_t previous = -1;
    for (int i = 0; i < BoardSize; ++i) {
        if (out.letter[i] != 0)
            previous = -1;
        else if (out.contact[i])
            previous = static_cast<std::int8_t>(i);
        out.previousContact[i] = previous;
    }
    // A free square where no tile of the rack is allowed ends what a move can
    // cover; on each square, the most a tile allowed there can score.
    std::uint32_t rackLetters = 0;
    for (int letter = 0; letter < 26; ++letter)
        if (setup.counts[letter] > 0) rackLetters |= 1u << letter;
    const std::uint32_t layable = setup.counts[JokerSlot] > 0 ? AllLetters : rackLetters;
    std::int32_t squareBest[BoardSize];
    for (int q = 0; q < BoardSize; ++q) {
        squareBest[q] = 0;
        for (std::uint32_t left = out.allowed[q] & rackLetters; left != 0; left &= left - 1) {
            const int letter = __builtin_ctz(left);
            squareBest[q] = std::max<std::int32_t>(squareBest[q], setup.letterValues[letter] * out.letterTimes[q]);
        }
    }
    fillBounds(setup, out, layable, squareBest, 1, out.ahead);
    fillBounds(setup, out, layable, squareBest, -1, out.behind);
}

}  // namespace

void prepareGenerator(GeneratorSetup& setup, const OpponentPosition& position, const Lexicon& graph,
                      const RackLeave& leave, bool forwardsOnly) {
    setup.graph = &graph;
    setup.forwardsOnly = forwardsOnly;
    setup.leave = &leave;
    setup.firstMove = position.firstMove;
    std::copy(position.letterValues, position.letterValues + 26, setup.letterValues);
    setup.negativeValues =
        std::any_of(setup.letterValues, setup.letterValues + 26, [](std::int16_t v) { return v < 0; });
    std::fill(setup.counts, setup.counts + 27, 0);
    setup.jokerCode[0] = setup.jokerCode[1] = false;
    setup.tileCount = 0;
    for (std::uint8_t tile : position.rack) {
        if (tile >= 'A' && tile <= 'Z') {
            ++setup.counts[tile - 'A'];
            ++setup.tileCount;
        } else if (tile == '0' || tile == '1') {
            setup.jokerCode[tile - '0'] = true;
        }
        // Anything else is an empty position or a byte no move lays (behaviour choice 50).
    }
    // A joker shows the letter chosen for its code, so two jokers of one
    // code (which no letter set holds) could only show one letter: only one
    // joker of each code is laid (behaviour choice 51).
    setup.counts[JokerSlot] = static_cast<std::uint8_t>(setup.jokerCode[0] + setup.jokerCode[1]);
    setup.tileCount += setup.counts[JokerSlot];
    // The tile values from the highest, and the best leave for each number
    // of tiles laid, over every part of the rack.
    std::fill(setup.values, setup.values + RackSize, 0);
    int valueCount = 0;
    for (int slot = 0; slot < 27; ++slot)
        for (int n = 0; n < setup.counts[slot] && valueCount < RackSize; ++n)
            insertDescending(setup.values, valueCount++, slot < 26 ? setup.letterValues[slot] : 0);
    bestLeaves(setup, leave, position.bagCount);
    setup.fullLeave = setup.leaveOfPart[0];
    for (int line = 0; line < LineCount; ++line) prepareLine(setup, position, line);
}

std::vector<MoveStart> moveStarts(const GeneratorSetup& setup) {
    const int* values = setup.values;
    const std::int32_t* bestLeave = setup.bestLeave[0];
    std::vector<MoveStart> starts;
    if (setup.tileCount == 0) return starts;
    // The highest score of k tiles from a square: the best values on the
    // best letter premiums, times every word premium.
    const auto boundOf = [&](const SquareBounds& bounds, int fewest, int most) {
        std::int64_t bound = INT32_MIN;
        for (int k = fewest; k <= most; ++k)
            bound = std::max(bound,
                             static_cast<std::int64_t>(bounds.bestPoints[k]) * bounds.wordTimesOf[k] * EquityPerPoint +
                                 bestLeave[k]);
        return static_cast<std::int32_t>(std::min<std::int64_t>(bound, INT32_MAX));
    };
    for (int line = 0; line < LineCount; ++line) {
        const BoardLine& l = setup.lines[line];
        for (int s = 0; s < BoardSize; ++s) {
            if (l.letter[s] != 0) continue;
            const bool walkable = l.prefixNode[s] != 0 && l.prefixReads[s];
            const bool walkedWithContact = l.nextContact[s] < BoardSize && s >= approachStart(l, l.nextContact[s]);
            if (walkable && !walkedWithContact) {
                const int most = std::min(l.walkEnd[s] - s + 1, setup.tileCount);
                const int fewest = std::max(2, l.nextContact[s] - s + 1);
                if (most >= fewest)
                    starts.push_back({static_cast<std::int16_t>(line), static_cast<std::int16_t>(s), StartKind::Along,
                                      boundOf(l.ahead[s], fewest, most)});
            }
            if (walkable && l.nextContact[s] == s) {
                // The moves from s and from the free squares before it.
                std::int32_t bound = INT32_MIN;
                bool anyMove = false;
                for (int from = approachStart(l, s); from <= s; ++from) {
                    const int most = std::min(l.walkEnd[s] - from + 1, setup.tileCount);
                    const int fewest = std::max(2, s - from + 1);
                    if (most < fewest) continue;
                    anyMove = true;
                    bound = std::max(bound, boundOf(l.ahead[from], fewest, most));
                }
                if (anyMove)
                    starts.push_back(
                        {static_cast<std::int16_t>(line), static_cast<std::int16_t>(s), StartKind::Along, bound});
            }
            const bool beforeBoardLetters = s + 1 < BoardSize && l.letter[s + 1] != 0;
            if (beforeBoardLetters && l.suffixNode[s] != 0 && l.suffixReads[s + 1] && l.previousContact[s] >= 0) {
                int runStart = s;
                while (runStart > 0 && l.letter[runStart - 1] == 0) --runStart;
                const int most = std::min(s - runStart + 1, setup.tileCount);
                const int fewest = std::max(2, s - l.previousContact[s] + 1);
                if (most >= fewest)
                    starts.push_back({static_cast<std::int16_t>(line), static_cast<std::int16_t>(s), StartKind::Against,
                                      boundOf(l.behind[s], fewest, most)});
            }
        }
    }
    // One-tile moves, once per square: they are listed with the row.
    for (int row = 0; row < BoardSize; ++row) {
        const BoardLine& l = setup.lines[row];
        for (int col = 0; col < BoardSize; ++col) {
            if (l.letter[col] != 0 || !l.contact[col]) continue;
            const std::int64_t points = static_cast<std::int64_t>(values[0]) * l.letterTimes[col] * l.wordTimes[col];
            const std::int32_t bound = static_cast<std::int32_t>(points * EquityPerPoint + bestLeave[1]);
            starts.push_back(
                {static_cast<std::int16_t>(row), static_cast<std::int16_t>(col), StartKind::OneTile, bound});
        }
    }
    return starts;
}
