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

// A word of up to 13 letters as one number in base 27 (letter + 1 per
// place, 0 after the end), so that numbers order as the words do; it fits
// in 62 bits, which leaves two for the word marks.
constexpr int MarkBits = 2;
// The letters of a key (0..25 each); returns how many there are. The
// digits are taken 6 at a time in 32-bit arithmetic.
int keyLetters(std::uint64_t key, int (&letters)[MaxWordLength]) {
    constexpr std::uint64_t Six = 27ull * 27 * 27 * 27 * 27 * 27;
    int digits[MaxWordLength];
    digits[0] = static_cast<int>(key / (Six * Six));
    const std::uint64_t rest = key % (Six * Six);
    std::uint32_t high = static_cast<std::uint32_t>(rest / Six), low = static_cast<std::uint32_t>(rest % Six);
    for (int i = 6; i >= 1; --i) {
        digits[i] = static_cast<int>(high % 27);
        high /= 27;
        digits[i + 6] = static_cast<int>(low % 27);
        low /= 27;
    }
    int length = 0;
    while (length < MaxWordLength && digits[length] != 0) {
        letters[length] = digits[length] - 1;
        ++length;
    }
    return length;
}

bool isFindableLetterWord(const char* word, int length) {
    if (length < DictionaryMinLength || length > MaxWordLength) return false;
    for (int i = 0; i < length; ++i)
        if (word[i] < 'A' || word[i] > 'Z') return false;
    return true;
}

// LSD radix sort of the keys, 11 bits a pass: the counts stay in the
// nearest cache.
void sortKeys(std::vector<std::uint64_t>& keys) {
    constexpr int DigitBits = 11;
    constexpr std::uint32_t Buckets = 1u << DigitBits;
    std::vector<std::uint64_t> buffer(keys.size());
    std::uint32_t counts[Buckets];
    for (int shift = 0; shift < 64; shift += DigitBits) {
        std::fill(counts, counts + Buckets, 0);
        for (std::uint64_t key : keys) ++counts[(key >> shift) & (Buckets - 1)];
        std::uint32_t total = 0;
        for (std::uint32_t& count : counts) {
            const std::uint32_t here = count;
            count = total;
            total += here;
        }
        for (std::uint64_t key : keys) buffer[counts[(key >> shift) & (Buckets - 1)]++] = key;
        keys.swap(buffer);
    }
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

// Every word once as read and once reversed, with its mark in the low bits.
struct WordKeys {
    std::vector<std::uint64_t> keys;
    std::size_t wordCount = 0;

    void add(const char* word, int length) {
        if (!isFindableLetterWord(word, length)) return;
        ++wordCount;
        std::uint64_t forwards = 0, backwards = 0;
        for (int i = 0; i < MaxWordLength; ++i) {
            forwards = forwards * 27 + (i < length ? static_cast<std::uint64_t>(word[i] - 'A' + 1) : 0);
            backwards = backwards * 27 + (i < length ? static_cast<std::uint64_t>(word[length - 1 - i] - 'A' + 1) : 0);
        }
        keys.push_back(forwards << MarkBits | 1);
        keys.push_back(backwards << MarkBits | 2);
    }
};

Lexicon buildFromKeys(WordKeys& words) {
    std::vector<std::uint64_t>& keys = words.keys;
    sortKeys(keys);

    Lexicon graph;
    graph.wordCount = words.wordCount;
    GraphBuilder builder(keys.size() / 4);
    // open[d]: the node at depth d along the current word; open[0] the root.
    OpenNode open[MaxWordLength + 1];
    int openLength = 0;
    int previous[MaxWordLength] = {};
    for (std::size_t i = 0; i < keys.size();) {
        // The marks of one spelling: as read, backwards or both.
        const std::uint64_t key = keys[i] >> MarkBits;
        std::uint32_t marks = 0;
        for (; i < keys.size() && keys[i] >> MarkBits == key; ++i)
            marks |= (keys[i] & 1 ? EndsForwards : 0) | (keys[i] & 2 ? EndsBackwards : 0);
        int letters[MaxWordLength];
        const int length = keyLetters(key, letters);

        int shared = 0;
        while (shared < length && shared < openLength && letters[shared] == previous[shared]) ++shared;
        // The nodes below the shared part can no longer change.
        for (int depth = openLength; depth > shared; --depth) {
            const std::uint32_t child = builder.close(open[depth]);
            OpenNode& parent = open[depth - 1];
            parent.edges[parent.count - 1] |= child << ChildShift;
        }
        for (int depth = shared; depth < length; ++depth) {
            OpenNode& parent = open[depth];
            parent.edges[parent.count++] = static_cast<std::uint32_t>(letters[depth]);
            open[depth + 1].count = 0;
            previous[depth] = letters[depth];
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
