// The common vocabulary's sources: scowl's common lists, the headwords and
// the translations of a dictd dictionary, the regular Italian forms, and the
// dictionary deciding which candidates are words.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/vocabulary_builder.h"

namespace {

using Words = std::vector<std::string>;

// Both the list's name and its size count: 35 passes and 40 does not, other families fail at any
// size, and so does the size 3.
TEST(VocabularyTest, OnlyTheCommonEnglishListsAreRead) {
    struct Case {
        const char* name;
        bool common;
    };
    for (const Case& c :
         {Case{"english-words.10", true}, Case{"american-words.35", true}, Case{"english-words.40", false},
          Case{"english-words.70", false}, Case{"english-abbreviations.10", false}, Case{"british-words.10", false},
          Case{"american-proper-names.35", false}, Case{"english-words.3", false}})
        EXPECT_EQ(tools::isCommonEnglishList(c.name), c.common) << c.name;
}

TEST(VocabularyTest, HeadwordsOfAnIndexLeaveOutTheDatabaseEntries) {
    // Each line holds a headword, an offset and a length, parted by tabs. Names starting with "00"
    // are the database's own and drop out, a phrase is split into its words, and accents stay.
    const std::string index =
        "00databasealphabet\tgIf\tl\n"
        "00-database-info\tc\tir\n"
        "abbaglio\tCGJ\tM\n"
        "a meno che\tB\tb\n"
        "perché\tD\tE\n";
    EXPECT_EQ(tools::indexHeadwords(index), (Words{"abbaglio", "a", "meno", "che", "perché"}));
}

// A number as a dictd index writes it, in base 64 (A-Z a-z 0-9 + /).
std::string number64(std::size_t value) {
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // The loop runs at least once, so 0 gives "A". Digits go in at the front, the highest ending
    // up first: 70 is 1 * 64 + 6, which gives "BG".
    do {
        text.insert(text.begin(), digits[value % 64]);
        value /= 64;
    } while (value > 0);
    return text;
}

TEST(VocabularyTest, TranslationsAreTheLinesAfterAnEntrysFirst) {
    const std::string first = "dog /dɒɡ/\ncane\n";
    const std::string second = "house /haʊs/\n1. casa, abitazione\n2. (theatre) sala\n";
    const std::string text = std::string(70, '#') + first + second;  // offsets past one digit
    // Lengths are in bytes, which size() counts, so the phonetic signs take more than one each.
    // The last three entries must add nothing: a database entry, a length far past the end of the
    // text, and an offset that is no base 64 digit.
    const std::string index = "dog\t" + number64(70) + "\t" + number64(first.size()) + "\nhouse\t" +
                              number64(70 + first.size()) + "\t" + number64(second.size()) +
                              "\n00databaseinfo\tA\tB\nbeyond\tBA\tZZZZ\nbad\t*\tB\n";
    EXPECT_EQ(tools::translationWords(index, text), (Words{"cane", "casa", "abitazione", "theatre", "sala"}));
}

TEST(VocabularyTest, ItalianWordsBringTheirRegularForms) {
    struct Case {
        const char* word;
        Words forms;
    };
    // The forms are candidates, made by rule and not checked here, so CITTE is expected although
    // it is no word. Order and repeats count in the comparison: FUOCI comes twice.
    const Case cases[] = {
        {"gatto", {"GATTO", "GATTI", "GATTA", "GATTE"}},
        {"casa", {"CASA", "CASE"}},
        {"amica", {"AMICA", "AMICHE", "AMICE"}},
        {"fuoco", {"FUOCO", "FUOCHI", "FUOCI", "FUOCI", "FUOCA", "FUOCE"}},
        {"città", {"CITTA", "CITTE"}},
        {"parlare",
         {"PARLARE", "PARLARI", "PARLO", "PARLI", "PARLA", "PARLIAMO", "PARLATE", "PARLANO", "PARLATO", "PARLATA",
          "PARLATI", "PARLANDO"}},
        {"Roma", {}},  // a proper noun does not fold
    };
    for (const Case& c : cases) EXPECT_EQ(tools::italianForms(c.word), c.forms) << c.word;
}

TEST(VocabularyTest, TheDictionaryDecidesWhichCandidatesAreWords) {
    const Words dictionary = {"AMO", "CASA", "CASE", "GATTO"};
    // The result is sorted and free of repeats: CASE is given twice and comes out once. GATTI is
    // dropped because the dictionary lacks it, and CASA is not added, being no candidate.
    EXPECT_EQ(tools::withinDictionary({"GATTO", "CASE", "GATTI", "CASE", "AMO"}, dictionary),
              (Words{"AMO", "CASE", "GATTO"}));
}

TEST(VocabularyTest, TheLettersPluralsAndTheExcludedWordsGo) {
    // The plurals taken are a capital consonant and an S; a vowel before the S, a third letter or
    // small letters rule a word out.
    for (const char* plural : {"CS", "MS", "SS"}) EXPECT_TRUE(tools::isLetterPlural(plural)) << plural;
    for (const char* word : {"AS", "IS", "US", "OX", "CSS", "S", "cs"})
        EXPECT_FALSE(tools::isLetterPlural(word)) << word;
    // A # starts a comment anywhere in a line, and blanks and the carriage return are trimmed.
    // "#CAT" is therefore no entry, and CAT survives below.
    const Words excluded = tools::excludedWords("# names of letters\nEM\n\n  MU  \r\nBANI # rare\n#CAT\n");
    EXPECT_EQ(excluded, (Words{"EM", "MU", "BANI"}));
    const Words words = {"AS", "BANI", "CAT", "CS", "EM", "MS", "US"};
    // The last argument says whether letter plurals go as well: with false, CS and MS stay and
    // only the listed words are removed.
    EXPECT_EQ(tools::withoutExcluded(words, excluded, true), (Words{"AS", "CAT", "US"}));
    EXPECT_EQ(tools::withoutExcluded(words, excluded, false), (Words{"AS", "CAT", "CS", "MS", "US"}));
}

TEST(VocabularyTest, TheBuiltEnglishVocabularyHoldsNoLetterNamesAbbreviationsOrRareWords) {
    // This reads the vocabulary file in the game's folder, not a sample, so the file must be
    // there; the test stops here if it cannot be opened.
    std::ifstream in(std::string(LEXITURA_GAME_DIR) + "/sys/lang/voc.eng");
    ASSERT_TRUE(in);
    std::set<std::string> vocabulary;
    for (std::string word; std::getline(in, word);) vocabulary.insert(word);
    for (const char* gone : {"CS", "MS", "BANI", "EM", "MU", "HES", "SWUM"})
        EXPECT_EQ(vocabulary.count(gone), 0u) << gone;
    for (const char* kept : {"AS", "US", "CAT", "HOUSE", "GARDEN", "OX"}) EXPECT_EQ(vocabulary.count(kept), 1u) << kept;
}

}  // namespace
