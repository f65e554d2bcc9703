// The dictionary builder: which listed words become playable words, their
// order, and the generated dictionaries in the game folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "tools/dictionary_builder.h"

using testing_support::readFile;
using testing_support::runCommand;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// One word as a list spells it, in UTF-8 unless a case breaks that on purpose, with its folded
// form.
struct FoldCase {
    const char* listed;
    const char* expected;  // nullptr: the word is dropped
};

// foldWord returns an optional, empty for a dropped word. The limits of 2 and 13 count letters,
// not bytes: the eight accented letters that fold to EEEEIIII take 16 bytes in UTF-8 and are still
// kept.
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
        {"ab", "AB"},                        // the shortest word kept
        {"abcdefghijklm", "ABCDEFGHIJKLM"},  // the longest word kept
        {"a", nullptr},
        {"abcdefghijklmn", nullptr},
        {"Roma", nullptr},   // proper noun
        {"Émile", nullptr},  // proper noun with an accented capital
        {"kHz", nullptr},    // a capital inside: a unit or an abbreviation
        {"emTeX", nullptr},
        {"aÉ", nullptr},
        {"dell'anno", nullptr},
        {"well-being", nullptr},
        {"abc1", nullptr},
        {"straße", nullptr},  // a letter with no plain A to Z
        {"æon", nullptr},
        {"naïve's", nullptr},
        {"", nullptr},
        {"ab\xC3", nullptr},      // cut-off UTF-8 sequence
        {"a\xE9t\xE9", nullptr},  // Latin-1 bytes, not UTF-8
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.listed);
        const auto folded = tools::foldWord(c.listed);
        if (c.expected == nullptr) {
            EXPECT_FALSE(folded.has_value());
        } else {
            // An ASSERT, since the next line dereferences the optional, which is undefined when it
            // is empty. It ends the whole test, so the cases after a failing one do not run.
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

// Of the 15 lines above, five are dropped (Milano, l'acqua, e, precipitevolis and the empty line)
// and two repeat an earlier word (the second abaco, and perche after perché), which leaves these
// eight.
const char* const SmallDictionary =
    "AD\n"
    "RE\n"
    "APE\n"
    "BUE\n"
    "ZIA\n"
    "ABACO\n"
    "PERCHE\n"
    "ZUCCHERO\n";

// Length decides before the alphabet, so ZIA comes ahead of ABACO; within one length the order is
// by letter, as in APE, BUE, ZIA. The comparison is on the full text, so the line feed after the
// last word is checked too.
TEST(BuildDictionary, SortsByLengthThenLetterAndDropsDuplicates) {
    EXPECT_EQ(tools::dictionaryText(tools::buildDictionary(SmallWordList)), SmallDictionary);
}

// No words must give no bytes at all, not a lone line feed.
TEST(BuildDictionary, EmptyListGivesEmptyDictionary) {
    EXPECT_TRUE(tools::buildDictionary("").empty());
    EXPECT_EQ(tools::dictionaryText({}), "");
}

// Checks the rule word by word and then on a whole list. KG, HMM and SCHW are the three without a
// vowel, hence the count of 3 below.
TEST(VowelRule, WordsWithoutAVowelAreRemoved) {
    const struct {
        const char* word;
        bool kept;
    } cases[] = {
        {"KG", false}, {"HMM", false}, {"SCHW", false}, {"CASA", true},
        {"UFO", true}, {"AD", true},   {"TRE", true},   {"BLU", true},
    };
    std::vector<std::string> words;
    std::vector<std::string> kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(tools::hasVowel(c.word), c.kept);
        words.push_back(c.word);
        if (c.kept) kept.push_back(c.word);
    }
    // The call edits the vector in place and returns how many words it took out, so it has to run
    // before the comparison with the expected rest.
    EXPECT_EQ(tools::removeWordsWithoutVowel(words), 3u);
    EXPECT_EQ(words, kept);  // the order of the rest is kept
}

// A name is accepted only with one of the two exact prefixes and a whole number of at most 70
// after the dot. The 100 case matters because compared as text "100" would sort before "70" and
// pass; an empty size and "7x" must fail as well.
TEST(EnglishSourceLists, OnlyTheEnglishAndAmericanWordListsUpToSize70) {
    const struct {
        const char* fileName;
        bool read;
    } cases[] = {
        {"english-words.10", true},
        {"english-words.70", true},
        {"american-words.35", true},
        {"american-words.70", true},
        {"english-words.80", false},
        {"american-words.95", false},
        {"english-abbreviations.10", false},
        {"american-abbreviations.70", false},
        {"english-contractions.35", false},
        {"english-proper-names.50", false},
        {"american-proper-names.50", false},
        {"english-upper.10", false},
        {"american-upper.70", false},
        {"british-words.10", false},
        {"variant_1-words.10", false},
        {"english-words.", false},
        {"english-words.7x", false},
        {"english-words.100", false},
        {"english-words", false},
        {"README", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(tools::isEnglishSourceList(c.fileName), c.read);
    }
}

// Full path of the built tool. The tests append their arguments, each string beginning with a
// space.
const std::string MakeDictionary = std::string(LEXITURA_BINARY_DIR) + "/tools/make_dictionary";

// The last argument is the file to write; what stands before it is read as a source.
TEST(MakeDictionaryTool, WritesTheDictionaryFile) {
    ScratchDir scratch;
    writeFile("words", SmallWordList);
    ASSERT_EQ(runCommand(MakeDictionary + " words dic.ita"), 0);
    EXPECT_EQ(readFile("dic.ita"), SmallDictionary);
}

// A scowl folder in small: every list that must be left out holds a word
// the folding would keep, so only the choice of lists keeps it out.
TEST(MakeDictionaryTool, ReadsOnlyTheEnglishSourceListsOfAScowlFolder) {
    ScratchDir scratch;
    writeFile("scowl/english-words.10", "cat\ncat's\nOK\n");
    writeFile("scowl/american-words.70", "color\nkHz");  // no LF after the last line
    writeFile("scowl/english-words.35", "dog\n");
    writeFile("scowl/english-words.80", "zymurgy\n");
    writeFile("scowl/british-words.10", "colour\n");
    writeFile("scowl/english-abbreviations.10", "ctn\ncm\n");
    writeFile("scowl/english-contractions.35", "hadnt\n");
    writeFile("scowl/english-proper-names.50", "englisher\n");
    writeFile("scowl/english-upper.10", "christian\n");
    ASSERT_EQ(runCommand(MakeDictionary + " scowl dic.eng"), 0);
    // In the three lists that are read, cat's, OK and kHz fall to the folding. The words left come
    // from separate files but are sorted as one list: CAT and DOG with three letters, then COLOR
    // with five.
    EXPECT_EQ(readFile("dic.eng"), "CAT\nDOG\nCOLOR\n");
}

TEST(MakeDictionaryTool, VowelRuleAndSeveralSources) {
    ScratchDir scratch;
    writeFile("first", "casa\nkg\n");
    writeFile("second", "tv\nblu");
    std::string out;
    // The option goes before the sources. KG comes from the first list and TV from the second, so
    // the reported 2 shows that the rule covers the merged words and not just one file.
    ASSERT_EQ(runCommand(MakeDictionary + " --require-vowel first second dic.ita", &out), 0);
    EXPECT_EQ(readFile("dic.ita"), "BLU\nCASA\n");
    EXPECT_NE(out.find("2 without a vowel"), std::string::npos) << out;
    // The same output name again: the file must be replaced, and without the option KG and TV stay
    // and come first as the shortest words.
    ASSERT_EQ(runCommand(MakeDictionary + " first second dic.ita"), 0);
    EXPECT_EQ(readFile("dic.ita"), "KG\nTV\nBLU\nCASA\n");
}

// Exit status 2 means the command line is wrong, 1 that a source could not be used; the message
// for status 1 names that source.
TEST(MakeDictionaryTool, RefusesBadArgumentsAndMissingList) {
    ScratchDir scratch;
    std::string err;
    EXPECT_EQ(runCommand(MakeDictionary + " only-one", nullptr, &err), 2);
    EXPECT_NE(err.find("usage"), std::string::npos);
    // The option does not count as a source or an output, so one name after it is still too few.
    EXPECT_EQ(runCommand(MakeDictionary + " --require-vowel only-one", nullptr, &err), 2);
    EXPECT_EQ(runCommand(MakeDictionary + " missing dic.ita", nullptr, &err), 1);
    EXPECT_NE(err.find("missing"), std::string::npos);
    // This folder exists but holds no list that may be read. That has to be an error rather than
    // an empty dictionary.
    writeFile("empty-scowl/british-words.10", "colour\n");
    EXPECT_EQ(runCommand(MakeDictionary + " empty-scowl dic.eng", nullptr, &err), 1);
    EXPECT_NE(err.find("empty-scowl"), std::string::npos);
}

// The dictionaries the build put in the game folder.
class GeneratedDictionary : public testing::TestWithParam<const char*> {};

// Walks the file line by line and checks each word's length, its letters and its place after the
// word before it.
TEST_P(GeneratedDictionary, HoldsOnlyPlayableWordsInOrder) {
    const std::string text = readFile(std::string(LEXITURA_GAME_DIR) + "/sys/lang/dic." + GetParam());
    ASSERT_FALSE(text.empty());
    // The loop below relies on this: without a final line feed, find would return npos for the
    // last word, end + 1 would wrap to 0 and the walk would start again from the top.
    ASSERT_EQ(text.back(), '\n');
    std::string previous;
    std::size_t start = 0;
    std::size_t words = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string word = text.substr(start, end - start);
        // Reports the line number instead of the word, because the word may be empty here. There
        // is one word to a line, so the line is words + 1.
        ASSERT_GE(word.size(), 2u) << "line " << words + 1;
        ASSERT_LE(word.size(), 13u) << word;
        ASSERT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << word;
        if (!previous.empty()) {
            // Both comparisons are strict, so a repeated word fails as well as a misplaced one.
            const bool inOrder = previous.size() < word.size() || (previous.size() == word.size() && previous < word);
            ASSERT_TRUE(inOrder) << previous << " before " << word;
        }
        previous = word;
        start = end + 1;
        ++words;
    }
    EXPECT_GT(words, 50000u);
}

// The values are the file extensions of the two dictionaries.
INSTANTIATE_TEST_SUITE_P(BothLanguages, GeneratedDictionary, testing::Values("ita", "eng"));

// A plain TEST may share the fixture's name, since the parameterised suite is registered with the
// prefix BothLanguages/.
TEST(GeneratedDictionary, ItalianHoldsTheSelfTestWord) {
    const std::string text = readFile(std::string(LEXITURA_GAME_DIR) + "/sys/lang/dic.ita");
    // The line feeds on both sides make this a whole-line match, so a longer word that contains
    // PROBLEMI does not count.
    EXPECT_NE(text.find("\nPROBLEMI\n"), std::string::npos);
}

// Abbreviations and units are left out, and English is spelt the American
// way; plain words stay.
TEST(GeneratedDictionary, LeavesOutAbbreviations) {
    const struct {
        const char* language;
        const char* word;
        bool held;
    } cases[] = {
        {"eng", "AC", false},     {"eng", "DC", false},   {"eng", "CM", false},   {"eng", "CTN", false},
        {"eng", "KHZ", false},    {"eng", "ISNT", false}, {"eng", "HOUSE", true}, {"eng", "COLOR", true},
        {"eng", "COLOUR", false}, {"ita", "KG", false},   {"ita", "CASA", true},  {"ita", "BLU", true},
    };
    // The added line feed lets the first word of the file match the whole-line search below too;
    // two-letter words such as AC sort to the top, where this matters.
    const std::string italian = "\n" + readFile(std::string(LEXITURA_GAME_DIR) + "/sys/lang/dic.ita");
    const std::string english = "\n" + readFile(std::string(LEXITURA_GAME_DIR) + "/sys/lang/dic.eng");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.word);
        // The conversion to std::string compares the text; two const char pointers would compare
        // addresses. Both branches are lvalues of one type, so the reference binds to the loaded
        // dictionary without a copy.
        const std::string& text = std::string(c.language) == "ita" ? italian : english;
        // Without both line feeds AC would be found inside ACID and a word rightly left out would
        // seem to be held.
        EXPECT_EQ(text.find("\n" + std::string(c.word) + "\n") != std::string::npos, c.held);
    }
}

}  // namespace
