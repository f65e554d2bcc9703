// The word graph of the findable words and their reversals, built the way
// minimal graphs of sorted words are built incrementally: the words go in
// in order, and each node is merged with an equal node already built as soon
// as no later word can change it. Two nodes are equal when their edges are
// (letter, word marks and child alike).
#include "opponent/lexicon.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "lang/dictionary.h"

namespace {

using namespace lexicon_edge;

constexpr int MaxWordLength = DictionaryMaxLength;
constexpr int LetterCount = 26;

// A word of up to 12 letters is one 64-bit key that sorts as the words do:
// letter + 1 in 5 bits each from the top, 0 after the end, and its mark in
// the lowest two bits (1 as read, 2 reversed), below the letters. A word of
// 13 letters is a LongKey: the first 12 letters the same way, and in `tail`
// its 13th letter above two bits of mark. The long words are few, so they
// are sorted apart and merged in as the graph is built.
constexpr int PackedLetters = 12;
constexpr int LetterBits = 5;
constexpr int TopShift = 64 - LetterBits;  // where letter 0 sits
constexpr int LowestLetterShift = TopShift - LetterBits * (PackedLetters - 1);
constexpr std::uint64_t LettersOfKey = ~((std::uint64_t{1} << LowestLetterShift) - 1);
constexpr std::uint32_t MarkOfKey = 3;
constexpr int TailLetterShift = 2;

struct LongKey {
    std::uint64_t letters;
    std::uint32_t tail;
};

std::uint64_t letterCode(char letter) { return static_cast<std::uint64_t>(letter - 'A' + 1); }
int letterAt(std::uint64_t letters, int i) {
    return static_cast<int>((letters >> (TopShift - LetterBits * i)) & 31) - 1;
}
// The number of letters of packed letters that are not all 0: the lowest
// letter that is not 0 ends the word.
int lengthOfLetters(std::uint64_t letters) { return (63 - __builtin_ctzll(letters)) / LetterBits + 1; }

bool isFindableLetterWord(const char* word, int length) {
    if (length < DictionaryMinLength || length > MaxWordLength) return false;
    for (int i = 0; i < length; ++i)
        if (word[i] < 'A' || word[i] > 'Z') return false;
    return true;
}

// Radix sorts: the keys by their first letter into one part a letter, so
// each part is small enough to stay in a near cache, then each part digit by
// digit from the lowest, 11 bits a digit, the counts of all its digits taken
// in one reading; a digit that is the same in every key takes no pass.
constexpr int DigitBits = 11;
constexpr std::uint32_t DigitValues = 1u << DigitBits;
constexpr std::uint32_t DigitMask = DigitValues - 1;

// Sorts the keys at `from` by digits 0 .. digits - 1 of digitOf, moving
// them between `from` and `to`; returns where they end sorted.
template <class Key, class DigitOf>
Key* sortByDigits(Key* from, Key* to, std::size_t size, int digits, const DigitOf& digitOf,
                  std::vector<std::uint32_t>& counts) {
    if (size < 2) return from;
    counts.assign(static_cast<std::size_t>(digits) * DigitValues, 0);
    for (std::size_t i = 0; i < size; ++i)
        for (int digit = 0; digit < digits; ++digit) ++counts[digit * DigitValues + digitOf(from[i], digit)];
    for (int digit = 0; digit < digits; ++digit) {
        std::uint32_t* const offsets = counts.data() + digit * DigitValues;
        if (offsets[digitOf(from[0], digit)] == size) continue;
        std::uint32_t total = 0;
        for (std::uint32_t value = 0; value < DigitValues; ++value) {
            const std::uint32_t here = offsets[value];
            offsets[value] = total;
            total += here;
        }
        for (std::size_t i = 0; i < size; ++i) to[offsets[digitOf(from[i], digit)]++] = from[i];
        std::swap(from, to);
    }
    return from;
}

// A build another thread may call off: looked at between steps.
bool calledOff(const std::atomic<bool>* cancel) { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }

void sortKeys(std::vector<std::uint64_t>& keys, const std::atomic<bool>* cancel) {
    const std::size_t size = keys.size();
    if (size < 2) return;
    std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[size]);
    constexpr std::uint32_t Firsts = 1u << LetterBits;
    std::size_t starts[Firsts + 1] = {};
    for (const std::uint64_t key : keys) ++starts[(key >> TopShift) + 1];
    for (std::uint32_t first = 0; first < Firsts; ++first) starts[first + 1] += starts[first];
    std::size_t cursor[Firsts];
    std::copy(starts, starts + Firsts, cursor);
    for (const std::uint64_t key : keys) buffer[cursor[key >> TopShift]++] = key;
    // Below the first letter: 11 letters, 55 bits, five digits.
    constexpr int Digits = ((PackedLetters - 1) * LetterBits + DigitBits - 1) / DigitBits;
    const auto digitOf = [](std::uint64_t key, int digit) {
        return static_cast<std::uint32_t>(key >> (LowestLetterShift + DigitBits * digit)) & DigitMask;
    };
    std::vector<std::uint32_t> counts;
    for (std::uint32_t first = 0; first < Firsts; ++first) {
        if (calledOff(cancel)) return;
        std::uint64_t* const part = keys.data() + starts[first];
        const std::size_t partSize = starts[first + 1] - starts[first];
        const std::uint64_t* sorted =
            sortByDigits(buffer.get() + starts[first], part, partSize, Digits, digitOf, counts);
        if (sorted != part) std::copy(sorted, sorted + partSize, part);
    }
}

// The long words: their 13th letter, then their first 12.
void sortKeys(std::vector<LongKey>& keys) {
    constexpr int Digits = 1 + (PackedLetters * LetterBits + DigitBits - 1) / DigitBits;
    const auto digitOf = [](const LongKey& key, int digit) {
        if (digit == 0) return key.tail >> TailLetterShift;
        return static_cast<std::uint32_t>(key.letters >> (LowestLetterShift + DigitBits * (digit - 1))) & DigitMask;
    };
    std::unique_ptr<LongKey[]> buffer(new LongKey[keys.size()]);
    std::vector<std::uint32_t> counts;
    const LongKey* sorted = sortByDigits(keys.data(), buffer.get(), keys.size(), Digits, digitOf, counts);
    if (sorted != keys.data()) std::copy(sorted, sorted + keys.size(), keys.data());
}

// A node still open to change: its edges so far.
struct OpenNode {
    std::uint32_t edges[LetterCount];
    int count = 0;
};

// The nodes built so far, found again by their edges. A node of one edge
// (four in five of those closed) is found by that edge alone, in a hash
// table whose slots hold the edge itself, so finding it reads no built
// edges; the ones found last are looked at first, where an edge without a
// child has a place of its own. Nodes of more edges have a table of theirs.
struct GraphBuilder {
    std::vector<std::uint32_t> edges{0};  // edge 0 unused
    bool tooLarge = false;                // more edges than a child field can name

    static constexpr std::uint32_t ChildlessEdges = 1u << ChildShift;

    struct SingleSlot {
        std::uint32_t edge;  // 0 when free (no node's edge is 0)
        std::uint32_t first;
    };
    std::vector<SingleSlot> singles;
    std::uint32_t singleShift = 0;  // a slot is the top bits of the edge's hash
    std::size_t singlesUsed = 0;
    static constexpr int RecentSingleBits = 12;
    std::vector<SingleSlot> recentSingles =
        std::vector<SingleSlot>(ChildlessEdges + (1u << RecentSingleBits), SingleSlot{0, 0});

    // Nodes of more edges, by open addressing: each slot holds 8 bits of the
    // node's hash above the first edge of the node (24 bits, as in an
    // edge's child), 0 when free.
    static constexpr int FirstBits = 24;
    static constexpr std::uint32_t FirstMask = (1u << FirstBits) - 1;
    std::vector<std::uint32_t> table;
    std::uint32_t tableMask = 0;
    std::size_t tableUsed = 0;
    // The nodes closed most often (the ends of common words) are found here
    // first.
    static constexpr std::uint32_t RecentSize = 4096;
    std::vector<std::uint32_t> recent = std::vector<std::uint32_t>(RecentSize, 0);

    static std::size_t powerOfTwoAtLeast(std::size_t wanted) {
        std::size_t size = 1024;
        while (size < wanted) size *= 2;
        return size;
    }

    explicit GraphBuilder(std::size_t spellings) {
        singles.assign(powerOfTwoAtLeast(spellings / 4), SingleSlot{0, 0});
        singleShift = static_cast<std::uint32_t>(32 - __builtin_ctzll(singles.size()));
        table.assign(powerOfTwoAtLeast(spellings / 2), 0);
        tableMask = static_cast<std::uint32_t>(table.size() - 1);
        edges.reserve(spellings + 1);
    }

    // A new node of these edges, the last one marked; 0 when the graph has
    // grown past what a child can name.
    std::uint32_t append(const std::uint32_t* nodeEdges, int count) {
        if (edges.size() + static_cast<std::size_t>(count) > FirstMask) {
            tooLarge = true;
            return 0;
        }
        const std::uint32_t first = static_cast<std::uint32_t>(edges.size());
        edges.insert(edges.end(), nodeEdges, nodeEdges + count);
        edges.back() |= LastEdge;
        return first;
    }

    std::uint32_t singleSlotOf(std::uint32_t edge) const { return (edge * 0x9e3779b1u) >> singleShift; }

    void growSingles() {
        std::vector<SingleSlot> old(singles.size() * 2, SingleSlot{0, 0});
        old.swap(singles);
        --singleShift;
        const std::uint32_t mask = static_cast<std::uint32_t>(singles.size() - 1);
        for (const SingleSlot& slot : old) {
            if (slot.edge == 0) continue;
            std::uint32_t at = singleSlotOf(slot.edge);
            while (singles[at].edge != 0) at = (at + 1) & mask;
            singles[at] = slot;
        }
    }

    std::uint32_t closeSingle(std::uint32_t edge) {
        // A childless edge has a place of its own among the recent ones, so
        // it is looked for only once.
        const std::uint32_t hash = edge * 0x9e3779b1u;
        const std::uint32_t at = edge < ChildlessEdges ? edge : ChildlessEdges + (hash >> (32 - RecentSingleBits));
        SingleSlot& cached = recentSingles[at];
        if (cached.edge == edge) return cached.first;
        cached = findSingle(edge, hash);
        return cached.first;
    }

    SingleSlot findSingle(std::uint32_t edge, std::uint32_t hash) {
        const std::uint32_t mask = static_cast<std::uint32_t>(singles.size() - 1);
        std::uint32_t at = hash >> singleShift;
        for (; singles[at].edge != 0; at = (at + 1) & mask)
            if (singles[at].edge == edge) return singles[at];
        const std::uint32_t first = append(&edge, 1);
        if (first == 0) return SingleSlot{0, 0};
        singles[at] = SingleSlot{edge, first};
        if (++singlesUsed * 10 > singles.size() * 7) growSingles();
        return SingleSlot{edge, first};
    }

    static std::uint32_t hashOf(const std::uint32_t* nodeEdges, int count) {
        std::uint64_t hash = 0x9e3779b97f4a7c15ull;
        for (int i = 0; i < count; ++i) hash = (hash ^ nodeEdges[i]) * 0xff51afd7ed558ccdull;
        return static_cast<std::uint32_t>(hash >> 32);
    }
    static std::uint32_t tagOf(std::uint32_t hash) { return (hash >> FirstBits) << FirstBits; }

    bool sameAs(const OpenNode& node, std::uint32_t first) const {
        for (int i = 0; i < node.count; ++i) {
            const std::uint32_t built = edges[first + static_cast<std::uint32_t>(i)];
            const bool last = i == node.count - 1;
            if ((built & ~LastEdge) != node.edges[i] || ((built & LastEdge) != 0) != last) return false;
        }
        return true;
    }

    void insert(std::uint32_t value, std::uint32_t hash) {
        std::uint32_t slot = hash & tableMask;
        while (table[slot] != 0) slot = (slot + 1) & tableMask;
        table[slot] = value;
    }

    void grow() {
        std::vector<std::uint32_t> old;
        old.swap(table);
        table.assign(old.size() * 2, 0);
        tableMask = static_cast<std::uint32_t>(table.size() - 1);
        for (std::uint32_t value : old) {
            if (value == 0) continue;
            OpenNode node;
            for (std::uint32_t at = value & FirstMask;; ++at) {
                node.edges[node.count++] = edges[at] & ~LastEdge;
                if (edges[at] & LastEdge) break;
            }
            insert(value, hashOf(node.edges, node.count));
        }
    }

    std::uint32_t closeMany(const OpenNode& node) {
        const std::uint32_t hash = hashOf(node.edges, node.count);
        const std::uint32_t tag = tagOf(hash);
        std::uint32_t& cached = recent[(hash >> 8) & (RecentSize - 1)];
        if (cached != 0 && (cached & ~FirstMask) == tag && sameAs(node, cached & FirstMask)) return cached & FirstMask;
        std::uint32_t slot = hash & tableMask;
        while (table[slot] != 0) {
            const std::uint32_t value = table[slot];
            if ((value & ~FirstMask) == tag && sameAs(node, value & FirstMask)) {
                cached = value;
                return value & FirstMask;
            }
            slot = (slot + 1) & tableMask;
        }
        const std::uint32_t first = append(node.edges, node.count);
        if (first == 0) return 0;
        table[slot] = tag | first;
        cached = table[slot];
        if (++tableUsed * 2 > table.size()) grow();
        return first;
    }

    // The same for a node of one edge or more whose last edge gets its
    // child now (a node of one edge need not be written first).
    std::uint32_t closeWithLastChild(OpenNode& node, std::uint32_t child) {
        const std::uint32_t last = node.edges[node.count - 1] | child << ChildShift;
        if (node.count == 1) return closeSingle(last);
        node.edges[node.count - 1] = last;
        return closeMany(node);
    }

    // The built node equal to this one, built now if there is none yet.
    std::uint32_t close(const OpenNode& node) {
        if (node.count == 0) return 0;
        if (node.count == 1) return closeSingle(node.edges[0]);
        return closeMany(node);
    }
};

// Every word once as read and once reversed, with its mark.
struct WordKeys {
    std::vector<std::uint64_t> keys;
    std::vector<LongKey> longKeys;
    std::size_t wordCount = 0;

    void add(const char* word, int length) {
        if (!isFindableLetterWord(word, length)) return;
        ++wordCount;
        std::uint64_t forwards = 0, backwards = 0;
        const int packed = std::min(length, PackedLetters);
        for (int i = 0; i < packed; ++i) {
            forwards |= letterCode(word[i]) << (TopShift - LetterBits * i);
            backwards |= letterCode(word[length - 1 - i]) << (TopShift - LetterBits * i);
        }
        if (length <= PackedLetters) {
            keys.push_back(forwards | 1);
            keys.push_back(backwards | 2);
        } else {
            longKeys.push_back({forwards, static_cast<std::uint32_t>(letterCode(word[PackedLetters])) << 2 | 1});
            longKeys.push_back({backwards, static_cast<std::uint32_t>(letterCode(word[0])) << 2 | 2});
        }
    }
};

Lexicon buildFromKeys(WordKeys& words, const std::atomic<bool>* cancel = nullptr) {
    std::vector<std::uint64_t>& keys = words.keys;
    std::vector<LongKey>& longKeys = words.longKeys;
    sortKeys(keys, cancel);
    sortKeys(longKeys);
    if (calledOff(cancel)) return Lexicon{{0}, 0, 0};

    Lexicon graph;
    graph.wordCount = words.wordCount;
    GraphBuilder builder(keys.size() + longKeys.size());
    // open[d]: the node at depth d along the current word; open[0] the root.
    OpenNode open[MaxWordLength + 1];
    int openLength = 0;
    std::uint64_t previous = 0;
    std::size_t next = 0, nextLong = 0;
    std::size_t spellings = 0;
    while (next < keys.size() || nextLong < longKeys.size()) {
        if ((++spellings & 0xffff) == 0 && calledOff(cancel)) return Lexicon{{0}, 0, 0};
        // The marks of one spelling: as read, backwards or both. A word of
        // 12 letters comes before those of 13 that start with it.
        std::uint64_t letters = 0;
        std::uint32_t marks = 0;
        int length = 0;
        int lastLetter = 0;  // the 13th
        if (nextLong == longKeys.size() ||
            (next < keys.size() && (keys[next] & LettersOfKey) <= longKeys[nextLong].letters)) {
            letters = keys[next] & LettersOfKey;
            for (; next < keys.size() && (keys[next] & LettersOfKey) == letters; ++next)
                marks |= static_cast<std::uint32_t>(keys[next]) & MarkOfKey;
            length = lengthOfLetters(letters);
        } else {
            letters = longKeys[nextLong].letters;
            const std::uint32_t tail = longKeys[nextLong].tail >> TailLetterShift;
            for (; nextLong < longKeys.size() && longKeys[nextLong].letters == letters &&
                   (longKeys[nextLong].tail >> TailLetterShift) == tail;
                 ++nextLong)
                marks |= longKeys[nextLong].tail & MarkOfKey;
            length = MaxWordLength;
            lastLetter = static_cast<int>(tail) - 1;
        }
        // The letters shared with the word before: up to the first 5 bits
        // that differ.
        const std::uint64_t differ = letters ^ previous;
        int shared = differ == 0 ? PackedLetters : __builtin_clzll(differ) / LetterBits;
        shared = std::min({shared, length, openLength});
        previous = letters;

        // The nodes below the shared part can no longer change. The node at
        // the end of the word before is empty: a later word only ever
        // extends it.
        if (openLength > shared) {
            std::uint32_t child = 0;
            for (int depth = openLength - 1; depth > shared; --depth) {
                child = builder.closeWithLastChild(open[depth], child);
            }
            OpenNode& parent = open[shared];
            parent.edges[parent.count - 1] |= child << ChildShift;
        }
        for (int depth = shared; depth < length; ++depth) {
            OpenNode& parent = open[depth];
            const int letter = depth < PackedLetters ? letterAt(letters, depth) : lastLetter;
            parent.edges[parent.count++] = static_cast<std::uint32_t>(letter);
            open[depth + 1].count = 0;
        }
        open[length - 1].edges[open[length - 1].count - 1] |= marks * EndsForwards;
        openLength = length;
    }
    if (openLength > 0) {
        std::uint32_t child = 0;
        for (int depth = openLength - 1; depth > 0; --depth) {
            child = builder.closeWithLastChild(open[depth], child);
        }
        open[0].edges[open[0].count - 1] |= child << ChildShift;
    }
    graph.root = builder.close(open[0]);
    // A word list far beyond any real language: no index rather than a wrong
    // one (behaviour choice 50).
    if (builder.tooLarge) return Lexicon{{0}, 0, 0};
    graph.edges = std::move(builder.edges);
    graph.edges.shrink_to_fit();
    return graph;
}

}  // namespace

Lexicon buildLexicon(const std::vector<std::string>& words) {
    WordKeys keys;
    keys.keys.reserve(words.size() * 2);
    for (const std::string& word : words) keys.add(word.data(), static_cast<int>(word.size()));
    return buildFromKeys(keys);
}

Lexicon buildLexiconFromDictionary(const Dictionary& held, const std::atomic<bool>* cancel) {
    WordKeys keys;
    std::size_t stored = 0;
    for (const auto& lists : held.lists)
        for (const DictionaryList& list : lists) stored += list.count;
    keys.keys.reserve(stored * 2);
    forEachFindableWord(held, [&](const char* word, int length) { keys.add(word, length); });
    return buildFromKeys(keys, cancel);
}

Lexicon buildLexiconFromDictionary() { return buildLexiconFromDictionary(dictionary, nullptr); }

LexiconReading readRun(const Lexicon& graph, const char* letters, int length) {
    if (length < DictionaryMinLength || length > MaxWordLength) return LexiconReading::NotAWord;
    std::uint32_t node = graph.root, edge = 0;
    for (int i = 0; i < length; ++i) {
        const char letter = letters[i];
        if (letter < 'A' || letter > 'Z') return LexiconReading::NotAWord;
        edge = findEdge(graph, node, letter - 'A');
        if (edge == 0) return LexiconReading::NotAWord;
        node = edgeChild(edge);
    }
    if (edge & EndsForwards) return LexiconReading::Forwards;
    if (edge & EndsBackwards) return LexiconReading::OnlyBackwards;
    return LexiconReading::NotAWord;
}
