// The word list: how lines are filed into the lists, the load's trace, and
// lookups with their trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "lang/dictionary.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

const std::string ClosingLines = "\nCharged Dictionary!  !\n\n";

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }

    // Writes the Italian word list, loads it and returns the load's output.
    static std::string load(const std::string& text) {
        writeFile("sys/lang/dic.ita", text);
        ::testing::internal::CaptureStdout();
        loadDictionary(currentGame.language);
        return ::testing::internal::GetCapturedStdout();
    }

    // Looks word up; returns the result and fills the lookup's output.
    static int lookup(std::string& word, std::string* output = nullptr) {
        ::testing::internal::CaptureStdout();
        int found = lookupWord(word.data());
        std::string out = ::testing::internal::GetCapturedStdout();
        if (output) *output = out;
        return found;
    }

    static int lookup(const char* text, std::string* output = nullptr) {
        std::string word = text;
        return lookup(word, output);
    }

    // Every non-empty list as "r j: W1 W2 ...", in list order.
    static std::vector<std::string> filledLists() {
        std::vector<std::string> filled;
        for (int r = 0; r < DictionaryLengths; ++r)
            for (int j = 0; j < DictionaryLetters; ++j) {
                const auto list = dictionaryListWords(dictionary, r, j);
                if (list.empty()) continue;
                std::string line = std::to_string(r) + " " + std::to_string(j) + ":";
                for (const auto& w : list) line += " " + w;
                filled.push_back(line);
            }
        return filled;
    }

    ScratchDir scratch;
};

using Lists = std::vector<std::string>;

TEST_F(DictionaryTest, SortedTextFillsItsListsWithOneTraceLinePerWord) {
    std::string out = load("ab\naz\nbe\ncc\nzz\nabc\nbcd\n");
    EXPECT_EQ(out, "0 0 0 AB\n0 0 1 AZ\n0 1 0 BE\n0 2 0 CC\n0 25 0 ZZ\n1 0 0 ABC\n1 1 0 BCD\n" + ClosingLines);
    EXPECT_EQ(filledLists(), (Lists{"0 0: AB AZ", "0 1: BE", "0 2: CC", "0 25: ZZ", "1 0: ABC", "1 1: BCD"}));
}

struct FilingCase {
    const char* name;
    std::string text;
    Lists lists;
    std::string trace;  // before the closing lines
    friend void PrintTo(const FilingCase& c, std::ostream* os) { *os << c.name; }
};

class DictionaryFilingTest : public DictionaryTest, public ::testing::WithParamInterface<FilingCase> {};

TEST_P(DictionaryFilingTest, FilesLinesByTheRule) {
    const FilingCase& c = GetParam();
    EXPECT_EQ(load(c.text), c.trace + ClosingLines);
    EXPECT_EQ(filledLists(), c.lists);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DictionaryFilingTest,
    ::testing::Values(
        // A letter before the list's letter goes into the list being filled.
        FilingCase{"earlierLetter",
                   "AB\nBE\nAA\nCC\n",
                   {"0 0: AB", "0 1: BE AA", "0 2: CC"},
                   "0 0 0 AB\n0 1 0 BE\n0 1 1 AA\n0 2 0 CC\n"},
        // A shorter line goes into the list being filled.
        FilingCase{"shorterLine", "ABC\nAB\n", {"1 0: ABC AB"}, "1 0 0 ABC\n1 0 1 AB\n"},
        // One-letter words land in the two-letter row.
        FilingCase{"oneLetter", "A\nAB\nB\n", {"0 0: A AB", "0 1: B"}, "0 0 0 A\n0 0 1 AB\n0 1 0 B\n"},
        // A line of 14 letters ends everything.
        FilingCase{"tooLong", "AB\nABCDEFGHIJKLMN\nBC\n", {"0 0: AB"}, "0 0 0 AB\n"},
        // A first byte past "Z" ends everything too.
        FilingCase{"pastZ", "AB\n[X\nBC\n", {"0 0: AB"}, "0 0 0 AB\n"},
        // 13 letters is the longest word kept.
        FilingCase{"longest", "ABCDEFGHIJKLM\n", {"11 0: ABCDEFGHIJKLM"}, "11 0 0 ABCDEFGHIJKLM\n"},
        // A first byte from 0x80 on counts as negative: into the list being filled.
        FilingCase{"highByte", "AB\n\xe8X\n", {"0 0: AB \xe8X"}, "0 0 0 AB\n0 0 1 \xe8X\n"},
        // Carriage returns stay: AB\r is three bytes long.
        FilingCase{"carriageReturns", "AB\r\nCDE\r\n", {"1 0: AB\r", "2 2: CDE\r"}, "1 0 0 AB\r\n2 2 0 CDE\r\n"},
        // Empty lines change nothing; the last line needs no line feed.
        FilingCase{"blankLinesAndNoFinalLineFeed",
                   "\n\nab\n\n\nbe\n\nabc",
                   {"0 0: AB", "0 1: BE", "1 0: ABC"},
                   "0 0 0 AB\n0 1 0 BE\n1 0 0 ABC\n"},
        FilingCase{"empty", "", {}, ""}, FilingCase{"onlyLineFeeds", "\n\n\n", {}, ""},
        // Only lowercase a..z are raised; other bytes stay.
        FilingCase{"upperCasing", "a1\nz{\n", {"0 0: A1", "0 25: Z{"}, "0 0 0 A1\n0 25 0 Z{\n"}),
    [](const ::testing::TestParamInfo<FilingCase>& info) { return std::string(info.param.name); });

TEST_F(DictionaryTest, LookupTracesEveryComparisonUpToTheMatch) {
    load("CANE\nCASA\nCOSA\n");
    std::string word = "casa";
    std::string out;
    EXPECT_EQ(lookup(word, &out), 1);
    EXPECT_EQ(word, "CASA");
    EXPECT_EQ(out, "2 2 0 CASA CANE\n2 2 1 CASA CASA\n");
}

TEST_F(DictionaryTest, LookupNotFoundTracesTheWholeList) {
    load("CANE\nCASA\nCOSA\n");
    std::string out;
    EXPECT_EQ(lookup("CERO", &out), 0);
    EXPECT_EQ(out, "2 2 0 CERO CANE\n2 2 1 CERO CASA\n2 2 2 CERO COSA\n");
    // An empty list compares nothing.
    EXPECT_EQ(lookup("DADO", &out), 0);
    EXPECT_EQ(out, "");
}

TEST_F(DictionaryTest, WordsWithNoListAreNotSearched) {
    load("AB\nABCDEFGHIJKLM\n");
    for (const char* word : {"A", "", "ABCDEFGHIJKLMN", "1B", "[B", "\xe8X"}) {
        std::string out;
        EXPECT_EQ(lookup(word, &out), 0) << word;
        EXPECT_EQ(out, "") << word;
    }
    std::string out;
    EXPECT_EQ(lookup("abcdefghijklm", &out), 1);
    EXPECT_EQ(out, "11 0 0 ABCDEFGHIJKLM ABCDEFGHIJKLM\n");
}

TEST_F(DictionaryTest, MisfiledWordsAreNeverFound) {
    load("AB\nBE\nAA\nCC\n");
    std::string out;
    EXPECT_EQ(lookup("AA", &out), 0);
    EXPECT_EQ(out, "0 0 0 AA AB\n");
    load("ABC\nAB\n");
    EXPECT_EQ(lookup("AB"), 0);
    load("AB\r\n");
    EXPECT_EQ(lookup("AB", &out), 0);
    EXPECT_EQ(out, "");
}

TEST_F(DictionaryTest, ALoadReplacesTheWholeList) {
    load("AB\nCASA\n");
    EXPECT_EQ(lookup("CASA"), 1);
    writeFile("sys/lang/dic.eng", "HOUSE\n");
    currentGame.language = 1;
    ::testing::internal::CaptureStdout();
    loadDictionary(currentGame.language);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "3 7 0 HOUSE\n" + ClosingLines);
    EXPECT_EQ(lookup("CASA"), 0);
    EXPECT_EQ(lookup("AB"), 0);
    EXPECT_EQ(lookup("HOUSE"), 1);
    EXPECT_EQ(filledLists(), (Lists{"3 7: HOUSE"}));
}

// ---- The block of words the lists point into ---------------------------------

// The block holds the stored words and nothing else: no empty line, no line
// end, none of the text the filing rule ignores. A reload's block is its own.
TEST_F(DictionaryTest, TheBlockHoldsOnlyTheStoredWords) {
    load("\n\nAB\n\n\nAZ\nBE\nABCDEFGHIJKLMN\n" + std::string(20000, 'C') + "\n");
    EXPECT_EQ(std::string(dictionary.words.begin(), dictionary.words.end()), std::string("AB\0AZ\0BE\0", 9));
    EXPECT_EQ(dictionary.words.capacity(), 9u);

    std::string big;
    for (int i = 0; i < 5000; ++i) big += "ABCDEFGHIJKLM\n";
    load(big);
    ASSERT_EQ(dictionary.words.size(), 5000u * 14);
    load("COSA\nCASA\r\n");
    EXPECT_EQ(std::string(dictionary.words.begin(), dictionary.words.end()), std::string("COSA\0CASA\r\0", 11));
    EXPECT_EQ(dictionary.words.capacity(), 11u);
    EXPECT_EQ(filledLists(), (Lists{"2 2: COSA", "3 2: CASA\r"}));
    for (int r = 0; r < DictionaryLengths; ++r)
        for (int j = 0; j < DictionaryLetters; ++j)
            EXPECT_LE(dictionary.lists[r][j].end, dictionary.words.size()) << r << " " << j;
}

// One list of 40,000 words: every index in the trace, the lookup's lines
// written across many blocks, the last word found after all the others.
TEST_F(DictionaryTest, AHugeListIsScannedToItsEnd) {
    std::string text;
    std::vector<std::string> words;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c = 'A'; c <= 'Z'; ++c) {
                if (words.size() == 40000) break;
                words.push_back(std::string("ZZ") + a + b + c);
                text += words.back() + "\n";
            }
    ASSERT_EQ(words.size(), 17576u);  // every three-letter tail once
    for (std::size_t i = words.size(); i < 40000; ++i) {
        words.push_back(words[i % 17576]);
        text += words.back() + "\n";
    }
    const std::string loadOut = load(text);
    EXPECT_EQ(dictionary.lists[3][25].count, 40000u);
    EXPECT_NE(loadOut.find("\n3 25 39999 " + words.back() + "\n"), std::string::npos);

    std::string out;
    EXPECT_EQ(lookup("ZZZZZ", &out), 1);  // the last of the distinct tails
    std::string expected;
    for (std::size_t i = 0; i < 17576; ++i) expected += "3 25 " + std::to_string(i) + " ZZZZZ " + words[i] + "\n";
    EXPECT_EQ(out, expected);

    EXPECT_EQ(lookup("ZZAAB", &out), 1);
    EXPECT_EQ(out, "3 25 0 ZZAAB ZZAAA\n3 25 1 ZZAAB ZZAAB\n");
    EXPECT_EQ(lookup("ZZAA1", &out), 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 40000);
    EXPECT_EQ(out.substr(out.rfind("3 25 ")), "3 25 39999 ZZAA1 " + words.back() + "\n");
}

// Words filed by hand, out of the block's order: each list keeps its own
// words in the order they came, and the lists after it move up.
TEST_F(DictionaryTest, WordsAppendedByHandKeepEveryListApart) {
    const struct {
        int r, j;
        const char* word;
    } appended[] = {{11, 25, "ZYXWVUTSRQPON"},
                    {0, 0, "AB"},
                    {2, 2, "CASA"},
                    {0, 0, "AZ"},
                    {11, 25, "ZZ"},
                    {0, 25, "ZO"},
                    {2, 2, "CANE"},
                    {0, 1, "BE"}};
    for (const auto& a : appended) appendDictionaryWord(dictionary, a.r, a.j, a.word);
    EXPECT_EQ(filledLists(), (Lists{"0 0: AB AZ", "0 1: BE", "0 25: ZO", "2 2: CASA CANE", "11 25: ZYXWVUTSRQPON ZZ"}));
    EXPECT_EQ(lookup("CANE"), 1);
    EXPECT_EQ(lookup("AZ"), 1);
    EXPECT_EQ(lookup("zyxwvutsrqpon"), 1);
    EXPECT_EQ(lookup("BA"), 0);
    std::size_t begin = 0;
    for (int r = 0; r < DictionaryLengths; ++r)
        for (int j = 0; j < DictionaryLetters; ++j) {
            EXPECT_EQ(dictionary.lists[r][j].begin, begin) << r << " " << j;
            begin = dictionary.lists[r][j].end;
        }
    EXPECT_EQ(begin, dictionary.words.size());
}

// Only the words a lookup can reach are visited, straight from the block.
TEST_F(DictionaryTest, FindableWordsLeaveTheMisfiledOnesOut) {
    load("AB\nBE\nAA\nCC\nABC\nAB\nZZZ\n");
    std::vector<std::string> visited;
    forEachFindableWord([&](const char* word, int length) {
        EXPECT_EQ(word[length], '\0');
        visited.emplace_back(word, static_cast<std::size_t>(length));
    });
    EXPECT_EQ(visited, (Lists{"AB", "BE", "CC", "ABC", "ZZZ"}));
}

TEST_F(DictionaryTest, MissingFileEndsThroughTheLoadFailureBox) {
    kit::KitOptions options;
    options.headless = true;
    options.quitFrame = 0;
    kit::configure(options);
    currentGame.language = 1;
    EXPECT_EXIT(loadDictionary(currentGame.language), ::testing::ExitedWithCode(1), "sys/lang/dic\\.eng");
}

}  // namespace
