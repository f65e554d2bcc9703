// The opponent's word index: one minimal word graph of the findable words of
// the dictionary together with their reversals, so that a run of letters is
// accepted exactly when the move rules would accept it (found as read or,
// failing that, read backwards). It is built from the same lists the lookups
// scan, and walking it writes nothing.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/language_data.h"

// A node of the graph is the run of edges from its first edge up to the one
// marked last. One edge is 32 bits: the letter (0 for "A" .. 25 for "Z"),
// the last-edge mark, whether the path up to and including the edge spells a
// word as read and whether it spells a word read backwards, and the child
// node (0: none).
namespace lexicon_edge {
constexpr std::uint32_t LetterMask = 0x1f;
constexpr std::uint32_t LastEdge = 1u << 5;
constexpr std::uint32_t EndsForwards = 1u << 6;
constexpr std::uint32_t EndsBackwards = 1u << 7;
constexpr std::uint32_t EndsWord = EndsForwards | EndsBackwards;
constexpr int ChildShift = 8;
}  // namespace lexicon_edge

struct Lexicon {
    std::vector<std::uint32_t> edges;  // edge 0 is unused, so child 0 means none
    std::uint32_t root = 0;            // first edge of the root node; 0 for an empty graph
    std::size_t wordCount = 0;         // findable words of letters "A".."Z" it holds
};

// Builds the graph of the given words and their reversals. Only words of 2
// to 13 letters "A".."Z" are taken; duplicates are harmless.
Lexicon buildLexicon(const std::vector<std::string>& words);
// Builds the graph of every word a lookup can find in the loaded dictionary.
Lexicon buildLexiconFromDictionary();
// The same from a dictionary of the caller's (another thread builds from a
// copy). A build whose `cancel` turns true meanwhile stops soon after and
// gives an empty graph.
Lexicon buildLexiconFromDictionary(const Dictionary& held, const std::atomic<bool>* cancel);

// How a run of letters "A".."Z" reads in the graph.
enum class LexiconReading { NotAWord, Forwards, OnlyBackwards };
LexiconReading readRun(const Lexicon& graph, const char* letters, int length);
// True when the run is a word read as it stands or read backwards.
inline bool acceptsRun(const Lexicon& graph, const char* letters, int length) {
    return readRun(graph, letters, length) != LexiconReading::NotAWord;
}

// The edge of the given letter (0..25) out of a node, or 0 when there is
// none (no real edge is 0: an edge without a child always ends a word).
inline std::uint32_t findEdge(const Lexicon& graph, std::uint32_t node, int letter) {
    if (node == 0) return 0;
    for (std::uint32_t at = node;; ++at) {
        const std::uint32_t edge = graph.edges[at];
        const int edgeLetter = static_cast<int>(edge & lexicon_edge::LetterMask);
        if (edgeLetter == letter) return edge;
        if (edgeLetter > letter || (edge & lexicon_edge::LastEdge) != 0) return 0;
    }
}
inline std::uint32_t edgeChild(std::uint32_t edge) { return edge >> lexicon_edge::ChildShift; }

// The graph's size in bytes.
inline std::size_t lexiconBytes(const Lexicon& graph) { return graph.edges.size() * sizeof(std::uint32_t); }
