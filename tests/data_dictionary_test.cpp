// The dictionary builder: which listed words become playable words, their
// order, and the generated dictionaries in the game folder.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"
#include "tools/dictionary_builder.h"

using testing_support::readFile;
using testing_support::runCommand;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

struct FoldCase {
    const char* listed;
    const char* expected;  // nullptr: the word is dropped
};

TEST(FoldWord, FoldsAccentsAndDropsWhatCannotBePlayed) {
    const FoldCase cases[] = {
        {"casa", "CASA"},
        {"perché", "PERCHE"},
        {"città", "CITTA"},
        {"virtù", "VIRTU"},
        {"però", "PERO"},
        {"così", "COSI"},
        {"àáâãäå", "AAAAAA"},
        {"èéêëìíîï", "EEEEIIII"},
        {"òóôõöùúûü", "OOOOOUUUU"},
        {"façade", "FACADE"},
        {"señor", "SENOR"},
        {"ýÿ", "YY"},
        {"aÉ", "AE"},               // an accented capital inside a word folds too
        {"ab", "AB"},               // the shortest word kept
        {"abcdefghijklm", "ABCDEFGHIJKLM"},  // the longest word kept
        {"a", nullptr},
        {"abcdefghijklmn", nullptr},
        {"Roma", nullptr},          // proper noun
        {"Émile", nullptr},         // proper noun with an accented capital
        {"dell'anno", nullptr},
        {"well-being", nullptr},
        {"abc1", nullptr},
        {"straße", nullptr},        // a letter with no plain A to Z
        {"æon", nullptr},
        {"naïve's", nullptr},
        {"", nullptr},
        {"ab\xC3", nullptr},        // cut-off UTF-8 sequence
        {"a\xE9t\xE9", nullptr},    // Latin-1 bytes, not UTF-8
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.listed);
        const auto folded = tools::foldWord(c.listed);
        if (c.expected == nullptr) {
            EXPECT_FALSE(folded.has_value());
        } else {
            ASSERT_TRUE(folded.has_value());
            EXPECT_EQ(*folded, c.expected);
        }
    }
}

// Accents, a proper noun, an apostrophe, a 1-letter and a 14-letter word,
// duplicates (also after folding), a CR LF line and a last line without LF.
const char* const SmallWordList =
    "zucchero\n"
    "Milano\n"
    "abaco\n"
    "perché\n"
    "l'acqua\n"
    "e\n"
    "precipitevolis\n"
    "re\n"
    "abaco\n"
    "perche\n"
    "\n"
    "bue\r\n"
    "ape\n"
    "ad\n"
    "zia";

const char* const SmallDictionary =
    "AD\n"
    "RE\n"
    "APE\n"
    "BUE\n"
    "ZIA\n"
    "ABACO\n"
    "PERCHE\n"
    "ZUCCHERO\n";

TEST(BuildDictionary, SortsByLengthThenLetterAndDropsDuplicates) {
    EXPECT_EQ(tools::dictionaryText(tools::buildDictionary(SmallWordList)), SmallDictionary);
}

TEST(BuildDictionary, EmptyListGivesEmptyDictionary) {
    EXPECT_TRUE(tools::buildDictionary("").empty());
    EXPECT_EQ(tools::dictionaryText({}), "");
}

const std::string MakeDictionary = std::string(LEXITURA_BINARY_DIR) + "/tools/make_dictionary";

TEST(MakeDictionaryTool, WritesTheDictionaryFile) {
    ScratchDir scratch;
    writeFile("words", SmallWordList);
    ASSERT_EQ(runCommand(MakeDictionary + " words dic.ita"), 0);
    EXPECT_EQ(readFile("dic.ita"), SmallDictionary);
}

TEST(MakeDictionaryTool, RefusesBadArgumentsAndMissingList) {
    ScratchDir scratch;
    std::string err;
    EXPECT_EQ(runCommand(MakeDictionary + " only-one", nullptr, &err), 2);
    EXPECT_NE(err.find("usage"), std::string::npos);
    EXPECT_EQ(runCommand(MakeDictionary + " missing dic.ita", nullptr, &err), 1);
    EXPECT_NE(err.find("missing"), std::string::npos);
}

// The dictionaries the build put in the game folder.
class GeneratedDictionary : public testing::TestWithParam<const char*> {};

TEST_P(GeneratedDictionary, HoldsOnlyPlayableWordsInOrder) {
    const std::string text = readFile(std::string(LEXITURA_GAME_DIR) + "/sys/lang/dic." + GetParam());
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    std::string previous;
    std::size_t start = 0;
    std::size_t words = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string word = text.substr(start, end - start);
        ASSERT_GE(word.size(), 2u) << "line " << words + 1;
        ASSERT_LE(word.size(), 13u) << word;
        ASSERT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << word;
        if (!previous.empty()) {
            const bool inOrder = previous.size() < word.size() || (previous.size() == word.size() && previous < word);
            ASSERT_TRUE(inOrder) << previous << " before " << word;
        }
        previous = word;
        start = end + 1;
        ++words;
    }
    EXPECT_GT(words, 50000u);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GeneratedDictionary, testing::Values("ita", "eng"));

TEST(GeneratedDictionary, ItalianHoldsTheSelfTestWord) {
    const std::string text = readFile(std::string(LEXITURA_GAME_DIR) + "/sys/lang/dic.ita");
    EXPECT_NE(text.find("\nPROBLEMI\n"), std::string::npos);
}

}  // namespace
