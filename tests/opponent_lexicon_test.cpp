// The word index against the dictionary's own lookups: the real word lists
// of both languages (every findable word as read and reversed, the whole
// language of the graph, lookups on a sample and on near-words), and a
// dictionary file out of its order, where the filing rule hides words. And
// the graph itself, edge for edge, against a plain build of the same words.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/process_wide.h"
#include "lang/dictionary.h"
#include "opponent/lexicon.h"
#include "opponent/opponent_language.h"
#include "opponent/rack_leave.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::QuietStdout;

// The dictionary's answer for a run of letters, as the move rules ask it:
// as read, then reversed. The lookups' trace goes nowhere.
bool lookedUpEitherWay(const std::string& word) {
    QuietStdout quiet;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", word.c_str());
    if (lookupWord(buffer)) return true;
    std::reverse(buffer, buffer + std::strlen(buffer));
    return lookupWord(buffer) != 0;
}

std::string reversed(const std::string& word) { return std::string(word.rbegin(), word.rend()); }

// Every spelling the graph holds, with its marks.
void spellingsOf(const Lexicon& graph, std::uint32_t node, std::string& prefix,
                 std::vector<std::pair<std::string, std::uint32_t>>& out) {
    if (node == 0) return;
    for (std::uint32_t at = node;; ++at) {
        const std::uint32_t edge = graph.edges[at];
        prefix.push_back(static_cast<char>('A' + (edge & lexicon_edge::LetterMask)));
        if (edge & lexicon_edge::EndsWord) out.emplace_back(prefix, edge & lexicon_edge::EndsWord);
        spellingsOf(graph, edgeChild(edge), prefix, out);
        prefix.pop_back();
        if (edge & lexicon_edge::LastEdge) break;
    }
}

// Words near a real one: a letter changed, added or dropped.
std::vector<std::string> nearWords(const std::string& word, int seed) {
    std::string changed = word, longer = word + static_cast<char>('A' + seed % 26), shorter = word.substr(1);
    changed[static_cast<std::size_t>(seed) % changed.size()] = static_cast<char>('A' + (seed * 7) % 26);
    return {changed, longer, shorter};
}

// The minimal graph of the words and their reversals as plainly as it can be
// built: the spellings sorted with their marks, each node made after its
// children (in letter order) and kept only when no node made before has the
// same edges. The index must hold exactly this graph, node for node in the
// same places, as the move generator reads its edges.
Lexicon plainMinimalGraph(const std::vector<std::string>& words) {
    std::map<std::string, std::uint32_t> marks;
    Lexicon graph;
    graph.edges = {0};
    for (const std::string& word : words) {
        if (word.size() < 2 || word.size() > 13) continue;
        if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) continue;
        ++graph.wordCount;
        marks[word] |= lexicon_edge::EndsForwards;
        marks[reversed(word)] |= lexicon_edge::EndsBackwards;
    }
    const std::vector<std::pair<std::string, std::uint32_t>> spellings(marks.begin(), marks.end());
    std::map<std::vector<std::uint32_t>, std::uint32_t> made;
    // The node after `depth` letters shared by spellings[begin, end), all longer.
    auto nodeOf = [&](auto& self, std::size_t begin, std::size_t end, std::size_t depth) -> std::uint32_t {
        std::vector<std::uint32_t> edges;
        for (std::size_t at = begin; at < end;) {
            const char letter = spellings[at].first[depth];
            std::size_t after = at;
            while (after < end && spellings[after].first[depth] == letter) ++after;
            std::uint32_t edge = static_cast<std::uint32_t>(letter - 'A');
            std::size_t below = at;
            if (spellings[at].first.size() == depth + 1) edge |= spellings[below++].second;
            edge |= self(self, below, after, depth + 1) << lexicon_edge::ChildShift;
            edges.push_back(edge);
            at = after;
        }
        if (edges.empty()) return 0;
        const auto [found, isNew] = made.emplace(edges, static_cast<std::uint32_t>(graph.edges.size()));
        if (isNew) {
            edges.back() |= lexicon_edge::LastEdge;
            graph.edges.insert(graph.edges.end(), edges.begin(), edges.end());
        }
        return found->second;
    };
    graph.root = nodeOf(nodeOf, 0, spellings.size(), 0);
    return graph;
}

void expectSameGraph(const Lexicon& built, const Lexicon& plain) {
    EXPECT_EQ(built.root, plain.root);
    EXPECT_EQ(built.wordCount, plain.wordCount);
    ASSERT_EQ(built.edges.size(), plain.edges.size());
    for (std::size_t at = 0; at < built.edges.size(); ++at)
        ASSERT_EQ(built.edges[at], plain.edges[at]) << "edge " << at;
}

class RealDictionaryTest : public ::testing::TestWithParam<int> {};

TEST_P(RealDictionaryTest, IndexHoldsExactlyTheFindableWordsBothWays) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(LEXITURA_GAME_DIR), 0);
    currentGame.language = static_cast<std::int16_t>(GetParam());
    {
        QuietStdout quiet;
        loadDictionary(currentGame.language);
    }
    std::vector<std::string> words;
    std::unordered_set<std::string> findable;
    forEachFindableWord([&](const char* word, int length) {
        words.emplace_back(word, static_cast<std::size_t>(length));
        findable.insert(words.back());
    });
    const Lexicon graph = buildLexiconFromDictionary();
    ASSERT_GT(words.size(), 50000u);
    EXPECT_EQ(graph.wordCount, words.size());
    EXPECT_LE(lexiconBytes(graph), 1u << 20);
    // The plain build of a whole language takes seconds under the
    // sanitizers; there the word lists of GraphIsThePlainMinimalGraph do.
    if (!testing_support::UnderAddressSanitizer) expectSameGraph(graph, plainMinimalGraph(words));

    // Each word reads forwards; reversed it reads forwards exactly when the
    // reversal is a word itself, else backwards.
    for (const std::string& word : words) {
        ASSERT_EQ(readRun(graph, word.data(), static_cast<int>(word.size())), LexiconReading::Forwards) << word;
        const std::string back = reversed(word);
        const LexiconReading expected = findable.count(back) ? LexiconReading::Forwards : LexiconReading::OnlyBackwards;
        ASSERT_EQ(readRun(graph, back.data(), static_cast<int>(back.size())), expected) << back;
    }
    // And the graph holds nothing else.
    std::vector<std::pair<std::string, std::uint32_t>> spellings;
    std::string prefix;
    spellingsOf(graph, graph.root, prefix, spellings);
    std::size_t expectedSpellings = findable.size();
    for (const std::string& word : words)
        if (!findable.count(reversed(word))) ++expectedSpellings;
    EXPECT_EQ(spellings.size(), expectedSpellings);
    for (const auto& [spelling, marks] : spellings) {
        ASSERT_EQ((marks & lexicon_edge::EndsForwards) != 0, findable.count(spelling) == 1) << spelling;
        ASSERT_EQ((marks & lexicon_edge::EndsBackwards) != 0, findable.count(reversed(spelling)) == 1) << spelling;
    }

    // The lookups themselves agree, on a sample of words and near-words
    // (looking every word up both ways takes seconds).
    const std::size_t every = testing_support::UnderAddressSanitizer ? 400 : 100;
    for (std::size_t i = 0; i < words.size(); i += every) {
        const std::string& word = words[i];
        EXPECT_TRUE(lookedUpEitherWay(word)) << word;
        EXPECT_TRUE(lookedUpEitherWay(reversed(word))) << word;
        for (const std::string& near : nearWords(word, static_cast<int>(i))) {
            const bool accepted = acceptsRun(graph, near.data(), static_cast<int>(near.size()));
            EXPECT_EQ(accepted, lookedUpEitherWay(near)) << near;
        }
    }
    ASSERT_EQ(chdir(here), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, RealDictionaryTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "ita" : "eng"; });

// Out of its order, the file hides the words the filing rule passes over;
// the index hides the same ones. Lower-case lines are upper-cased by the
// load and found; lines with other bytes are never formed by a move.
TEST(LexiconTest, OutOfOrderFileGivesTheLookupsAnswers) {
    testing_support::ScratchDir scratch;
    const std::vector<std::string> lines = {
        "AB", "ZA", "CASA", "OR",   "ABC", "BEE",           "ALTO", "ZOO", "casa2", "A",    "MARE", "mare",
        "IO", "X",  "ROMA", "AMOR", "ZZ",  "ABCDEFGHIJKLM", "BC\r", "NO",  "ON",    "OTTO", "RADAR"};
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    testing_support::writeFile("sys/lang/dic.ita", text);
    currentGame.language = 0;
    {
        QuietStdout quiet;
        loadDictionary(currentGame.language);
    }
    const Lexicon graph = buildLexiconFromDictionary();
    std::vector<std::string> probes;
    for (const std::string& line : lines) {
        std::string upper;
        for (char c : line) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (std::all_of(upper.begin(), upper.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            probes.push_back(upper);
            probes.push_back(reversed(upper));
        }
    }
    probes.insert(probes.end(), {"CAS", "ASAC", "ABCDEFGHIJKL", "ABCDEFGHIJKLMN", "BC", "OTT", "RADARS"});
    int hidden = 0;
    for (const std::string& probe : probes) {
        const bool found = lookedUpEitherWay(probe);
        hidden += !found;
        EXPECT_EQ(acceptsRun(graph, probe.data(), static_cast<int>(probe.size())), found) << probe;
    }
    EXPECT_GT(hidden, 5);  // the file does hide words
    // Lines with other bytes are not in the index, whatever the lookups say.
    EXPECT_FALSE(acceptsRun(graph, "BC\r", 3));
}

// Words of a few letters, so that they share starts and ends everywhere:
// nodes of one edge and of many, words that are each other's reversal or
// their own, words of 12 and 13 letters that start alike.
std::vector<std::string> crowdedWords(std::uint32_t seed, const std::string& letters, int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t length = 2 + (seed >> 8) % 12;
        std::string word;
        for (std::size_t k = 0; k < length; ++k) {
            seed = seed * 1664525u + 1013904223u;
            word += letters[(seed >> 16) % letters.size()];
        }
        words.push_back(word);
    }
    return words;
}

TEST(LexiconTest, GraphIsThePlainMinimalGraphEdgeForEdge) {
    const std::vector<std::vector<std::string>> lists = {
        {},
        {"AB", "BA", "ABA", "ABBA", "AA"},
        {"AB", "AB", "A", "TOOLONGFORTHEGAME", "a1", "BA", "ABC", "CBA", "ABCD"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKLM", "ABCDEFGHIJKLZ", "MLKJIHGFEDCBA", "ZLKJIHGFEDCBA", "LKJIHGFEDCBA"},
        {"CASA", "CASE", "CASO", "COSA", "ASAC", "RADAR", "ZZ", "AZ", "ZA"},
        crowdedWords(1, "AEST", 3000),
        crowdedWords(2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3000),
        crowdedWords(3, "AAAAB", 2000),
    };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE("list " + std::to_string(i));
        expectSameGraph(buildLexicon(lists[i]), plainMinimalGraph(lists[i]));
    }
}

// The build from a dictionary of its own (what the build on a thread of its
// own reads): the same graph as from the words themselves, and nothing once
// it is called off.
TEST(LexiconTest, ABuildFromADictionaryCopyIsTheSameAndCanBeCalledOff) {
    const std::vector<std::string> words = crowdedWords(4, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20000);
    Dictionary held;
    for (const std::string& word : words)
        appendDictionaryWord(held, static_cast<int>(word.size()) - DictionaryMinLength, word[0] - 'A', word);
    std::atomic<bool> cancel{false};
    const Lexicon built = buildLexiconFromDictionary(held, &cancel);
    expectSameGraph(built, buildLexicon(words));
    EXPECT_EQ(built.wordCount, words.size());
    cancel = true;
    const Lexicon calledOff = buildLexiconFromDictionary(held, &cancel);
    EXPECT_EQ(calledOff.root, 0u);
    EXPECT_EQ(calledOff.wordCount, 0u);
    EXPECT_FALSE(acceptsRun(calledOff, words[0].data(), static_cast<int>(words[0].size())));
}

TEST(LexiconTest, EmptyAndTinyListsWalkSafely) {
    const Lexicon empty = buildLexicon({});
    EXPECT_EQ(empty.root, 0u);
    EXPECT_FALSE(acceptsRun(empty, "AB", 2));
    const Lexicon tiny = buildLexicon({"AB", "AB", "A", "TOOLONGFORTHEGAME", "a1", "BA"});
    EXPECT_EQ(tiny.wordCount, 3u);  // the duplicate counts; the others are no words of the game
    EXPECT_EQ(readRun(tiny, "AB", 2), LexiconReading::Forwards);
    EXPECT_EQ(readRun(tiny, "BA", 2), LexiconReading::Forwards);
    EXPECT_EQ(readRun(tiny, "A", 1), LexiconReading::NotAWord);
    EXPECT_EQ(readRun(tiny, "ABA", 3), LexiconReading::NotAWord);
    const Lexicon oneWay = buildLexicon({"CASA"});
    EXPECT_EQ(readRun(oneWay, "ASAC", 4), LexiconReading::OnlyBackwards);
    EXPECT_EQ(readRun(oneWay, "CAS", 3), LexiconReading::NotAWord);
}

// Each language load drops the index of the language before; the next use
// builds the index of the one just loaded.
TEST(LexiconTest, CurrentIndexFollowsTheLoadedLanguage) {
    testing_support::ScratchDir scratch;
    currentGame.language = 0;
    for (const char* word : {"CASA", "HOME"}) {
        testing_support::writeFile("sys/lang/dic.ita", std::string(word) + "\n");
        {
            QuietStdout quiet;
            loadDictionary(currentGame.language);
        }
        testSession.opponentLanguage = openOpponentLanguage(currentGame.language);
        EXPECT_EQ(testSession.opponentLanguage.full, nullptr);  // not built until it is needed
        EXPECT_TRUE(acceptsRun(fullLexicon(testSession.opponentLanguage), word, 4)) << word;
        EXPECT_EQ(fullLexicon(testSession.opponentLanguage).wordCount, 1u) << word;
    }
    EXPECT_FALSE(acceptsRun(fullLexicon(testSession.opponentLanguage), "CASA", 4));
}

// The index and the leave table are the Session's: a fresh Session holds
// neither, so a test after this one starts from neither.
TEST(LexiconTest, ProgramResetDropsTheIndexAndTheLeaveTable) {
    testing_support::ScratchDir scratch;
    currentGame.language = 0;
    testing_support::writeFile("sys/lang/dic.ita", "CASA\n");
    testing_support::writeFile("sys/lang/lve.ita", "exchange 2.50\n");
    {
        QuietStdout quiet;
        loadDictionary(currentGame.language);
    }
    testSession.opponentLanguage = openOpponentLanguage(currentGame.language);
    ASSERT_EQ(fullLexicon(testSession.opponentLanguage).wordCount, 1u);
    ASSERT_EQ(testSession.opponentLanguage.leave.exchange, 250);
    resetProgramState();
    EXPECT_EQ(testSession.opponentLanguage.full, nullptr);
    EXPECT_EQ(testSession.opponentLanguage.leave.exchange, 0);
    // The next use builds the index of what is loaded then: nothing.
    EXPECT_EQ(fullLexicon(testSession.opponentLanguage).wordCount, 0u);
    EXPECT_FALSE(acceptsRun(fullLexicon(testSession.opponentLanguage), "CASA", 4));
}

}  // namespace
