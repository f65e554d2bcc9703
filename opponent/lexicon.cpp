// The word graph of the findable words and their reversals.
#include "opponent/lexicon.h"

#include "lang/dictionary.h"

Lexicon buildLexicon(std::vector<std::string> words) {
    (void)words;
    Lexicon graph;
    graph.edges.assign(1, 0);
    return graph;
}

Lexicon buildLexiconFromDictionary() {
    std::vector<std::string> words;
    forEachFindableWord([&](const char* word, int length) { words.emplace_back(word, static_cast<std::size_t>(length)); });
    return buildLexicon(std::move(words));
}

LexiconReading readRun(const Lexicon& graph, const char* letters, int length) {
    (void)graph;
    (void)letters;
    (void)length;
    return LexiconReading::NotAWord;
}
