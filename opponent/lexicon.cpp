// The word graph of the findable words and their reversals, built the way
// minimal graphs of sorted words are built incrementally: the words go in
// in order, and each node is merged with an equal node already built as soon
// as no later word can change it. Two nodes are equal when their edges are
// (letter, word marks and child alike).
#include "opponent/lexicon.h"

#include <algorithm>
#include <cstring>

#include "lang/dictionary.h"

namespace {

using namespace lexicon_edge;

constexpr int MaxWordLength = DictionaryMaxLength;
constexpr int LetterCount = 26;

// A word as a key that sorts as the words do: its first 12 letters (letter
// + 1 each, 0 after the end) 5 bits a letter from the top of `letters`, and
// in `tail` its 13th letter the same way above two bits of word marks, with
// its length above them (which never changes the order: equal letters mean
// equal lengths).
struct WordKey {
    std::uint64_t letters;
    std::uint32_t tail;
};
constexpr int PackedLetters = 12;
constexpr int LetterBits = 5;
constexpr int TopShift = 64 - LetterBits;  // where letter 0 sits
constexpr int TailLetterShift = 2;
constexpr int LengthShift = 8;

int letterOf(const WordKey& key, int i) {
    const std::uint64_t code =
        i < PackedLetters ? key.letters >> (TopShift - LetterBits * i) : key.tail >> TailLetterShift;
    return static_cast<int>(code & 31) - 1;
}
int lengthOf(const WordKey& key) { return static_cast<int>(key.tail >> LengthShift); }
bool sameWord(const WordKey& a, const WordKey& b) { return a.letters == b.letters && (a.tail >> 2) == (b.tail >> 2); }

bool isFindableLetterWord(const char* word, int length) {
    if (length < DictionaryMinLength || length > MaxWordLength) return false;
    for (int i = 0; i < length; ++i)
        if (word[i] < 'A' || word[i] > 'Z') return false;
    return true;
}

// LSD radix sort of the keys: the 13th letter and the marks first, then the
// 12 packed letters 12 bits a pass (the counts stay in the nearest cache).
void sortKeys(std::vector<WordKey>& keys) {
    constexpr int DigitBits = 12;
    constexpr std::uint32_t Buckets = 1u << DigitBits;
    std::vector<WordKey> buffer(keys.size());
    std::vector<std::uint32_t> counts(Buckets);
    auto pass = [&](auto digitOf) {
        std::fill(counts.begin(), counts.end(), 0);
        for (const WordKey& key : keys) ++counts[digitOf(key)];
        std::uint32_t total = 0;
        for (std::uint32_t& count : counts) {
            const std::uint32_t here = count;
            count = total;
            total += here;
        }
        for (const WordKey& key : keys) buffer[counts[digitOf(key)]++] = key;
        keys.swap(buffer);
    };
    pass([](const WordKey& key) { return key.tail & 0x7f; });
    for (int shift = 64 - LetterBits * PackedLetters; shift < 64; shift += DigitBits)
        pass([shift](const WordKey& key) { return static_cast<std::uint32_t>(key.letters >> shift) & (Buckets - 1); });
}

// A node still open to change: its edges so far.
struct OpenNode {
    std::uint32_t edges[LetterCount];
    int count = 0;
};

struct GraphBuilder {
    std::vector<std::uint32_t> edges{0};  // edge 0 unused
    // Open addressing, small enough to stay in a near cache: each slot holds
    // 8 bits of the node's hash above the first edge of the node (24 bits,
    // as in an edge's child), 0 when free.
    static constexpr int FirstBits = 24;
    static constexpr std::uint32_t FirstMask = (1u << FirstBits) - 1;
    std::vector<std::uint32_t> table;
    std::uint32_t tableMask = 0;
    std::size_t tableUsed = 0;
    bool tooLarge = false;  // more edges than a child field can name
    // The nodes closed most often (the ends of common words) are found here
    // first.
    static constexpr std::uint32_t RecentSize = 4096;
    std::vector<std::uint32_t> recent = std::vector<std::uint32_t>(RecentSize, 0);

    explicit GraphBuilder(std::size_t expectedNodes) {
        std::size_t size = 1024;
        while (size < expectedNodes * 2) size *= 2;
        table.assign(size, 0);
        tableMask = static_cast<std::uint32_t>(size - 1);
    }

    static std::uint32_t hashOf(const OpenNode& node) {
        std::uint64_t hash = 0x9e3779b97f4a7c15ull;
        for (int i = 0; i < node.count; ++i) hash = (hash ^ node.edges[i]) * 0xff51afd7ed558ccdull;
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
            insert(value, hashOf(node));
        }
    }

    // The built node equal to this one, built now if there is none yet.
    std::uint32_t close(const OpenNode& node) {
        if (node.count == 0) return 0;
        const std::uint32_t hash = hashOf(node);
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
        if (edges.size() + static_cast<std::size_t>(node.count) > FirstMask) {
            tooLarge = true;
            return 0;
        }
        const std::uint32_t first = static_cast<std::uint32_t>(edges.size());
        for (int i = 0; i < node.count; ++i) edges.push_back(node.edges[i] | (i == node.count - 1 ? LastEdge : 0));
        table[slot] = tag | first;
        cached = table[slot];
        if (++tableUsed * 2 > table.size()) grow();
        return first;
    }
};

}  // namespace

namespace {

// Every word once as read and once reversed, with its mark.
struct WordKeys {
    std::vector<WordKey> keys;
    std::size_t wordCount = 0;

    static WordKey keyOf(const char* word, int length, int step, std::uint32_t mark) {
        WordKey key{0, mark | static_cast<std::uint32_t>(length) << LengthShift};
        const char* letter = step > 0 ? word : word + length - 1;
        for (int i = 0; i < length; ++i, letter += step) {
            const std::uint64_t code = static_cast<std::uint64_t>(*letter - 'A' + 1);
            if (i < PackedLetters)
                key.letters |= code << (TopShift - LetterBits * i);
            else
                key.tail |= static_cast<std::uint32_t>(code) << TailLetterShift;
        }
        return key;
    }

    void add(const char* word, int length) {
        if (!isFindableLetterWord(word, length)) return;
        ++wordCount;
        keys.push_back(keyOf(word, length, 1, 1));
        keys.push_back(keyOf(word, length, -1, 2));
    }
};

Lexicon buildFromKeys(WordKeys& words) {
    std::vector<WordKey>& keys = words.keys;
    sortKeys(keys);

    Lexicon graph;
    graph.wordCount = words.wordCount;
    GraphBuilder builder(keys.size() / 4);
    // open[d]: the node at depth d along the current word; open[0] the root.
    OpenNode open[MaxWordLength + 1];
    int openLength = 0;
    WordKey previous{0, 0};
    for (std::size_t i = 0; i < keys.size();) {
        // The marks of one spelling: as read, backwards or both.
        const WordKey key = keys[i];
        std::uint32_t marks = 0;
        for (; i < keys.size() && sameWord(keys[i], key); ++i)
            marks |= (keys[i].tail & 1 ? EndsForwards : 0) | (keys[i].tail & 2 ? EndsBackwards : 0);
        const int length = lengthOf(key);
        // The letters shared with the word before: up to the first 5 bits
        // that differ.
        const std::uint64_t differ = key.letters ^ previous.letters;
        int shared = differ == 0 ? PackedLetters : __builtin_clzll(differ) / LetterBits;
        shared = std::min({shared, length, openLength});
        previous = key;

        // The nodes below the shared part can no longer change.
        for (int depth = openLength; depth > shared; --depth) {
            const std::uint32_t child = builder.close(open[depth]);
            OpenNode& parent = open[depth - 1];
            parent.edges[parent.count - 1] |= child << ChildShift;
        }
        for (int depth = shared; depth < length; ++depth) {
            OpenNode& parent = open[depth];
            parent.edges[parent.count++] = static_cast<std::uint32_t>(letterOf(key, depth));
            open[depth + 1].count = 0;
        }
        open[length - 1].edges[open[length - 1].count - 1] |= marks;
        openLength = length;
    }
    for (int depth = openLength; depth > 0; --depth) {
        const std::uint32_t child = builder.close(open[depth]);
        OpenNode& parent = open[depth - 1];
        parent.edges[parent.count - 1] |= child << ChildShift;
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

Lexicon buildLexiconFromDictionary() {
    WordKeys keys;
    keys.keys.reserve(1 << 18);
    forEachFindableWord([&](const char* word, int length) { keys.add(word, length); });
    return buildFromKeys(keys);
}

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
