// The word meanings' tables the page reads: made from small dictionaries of
// both kinds, they give every word the meaning the dictionaries give it,
// write a meaning shared by several words once, keep of a long text what a
// panel line can show, and read nothing wrong from a damaged table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lang/meaning_table.h"
#include "lang/word_meanings.h"
#include "tests/support/meaning_fixtures.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::ScratchDir;
using testing_support::writeFile;
using namespace meaning_fixtures;

namespace {

std::string longGloss() {
    std::string gloss;
    while (gloss.size() < 900) gloss += "caff\xc3\xa8 ";  // two bytes a letter now and then
    return gloss;
}

class MeaningTables : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        writeWordNet("wn", {
                               {"noun", {"cat"}, "feline mammal usually having thick soft fur"},
                               {"verb", {"cat"}, "eject the contents of the stomach through the mouth"},
                               {"noun", {"mouse"}, "any of numerous small rodents"},
                               {"noun", {"essay"}, longGloss()},
                           });
        writeFile("wn/noun.exc", "mice mouse\n");
        writeFreedict({{"gatto",
                        "gatto /\xc9\xa1\xcb\x88"
                        "ato/\ncat\n"},
                       {"citt\xc3\xa0", "citt\xc3\xa0 /x/\ncity, town\n"}});
        dictionaries = MeaningFolders{scratch.path() + "/wn", scratch.path() + "/dictd"};
        setMeaningFolders(dictionaries);
        std::filesystem::create_directories("tables");
        for (LanguageIndex language = 0; language < LanguageCount; ++language) {
            const MeaningTable table = makeMeaningTable(
                Words[language], [language](const std::string& word) { return lookUpMeaning(language, word); });
            writeFile("tables/" + meaningTableName(language), table.text);
            made[language] = table;
        }
    }
    void TearDown() override { resetProgramState(); }

    static std::vector<std::string> shown(const WordMeaning& meaning) {
        std::vector<std::string> out;
        for (const WordSense& sense : meaning.senses) out.push_back(sense.lemma + "|" + sense.part + "|" + sense.text);
        return out;
    }

    // Each language's word list, out of order, with a repeat and words no
    // dictionary has.
    const std::vector<std::string> Words[LanguageCount] = {
        {"GATTO", "CITTA", "GATTI", "CANE", "GATTO"},
        {"MOUSE", "CATS", "CAT", "MICE", "ESSAYS", "DOG", "ESSAY"},
    };
    ScratchDir scratch;
    MeaningFolders dictionaries;
    MeaningTable made[LanguageCount];
};

TEST_F(MeaningTables, AWordMeansInTheTableWhatItMeansInTheDictionaries) {
    // Asked of the dictionaries first, then of the tables alone.
    std::vector<std::vector<std::string>> expected[LanguageCount];
    for (LanguageIndex language = 0; language < LanguageCount; ++language)
        for (const std::string& word : Words[language])
            expected[language].push_back(shown(lookUpMeaning(language, word)));

    setMeaningFolders(MeaningFolders{"", "", scratch.path() + "/tables"});
    for (LanguageIndex language = 0; language < LanguageCount; ++language) {
        EXPECT_TRUE(meaningsInstalled(language));
        EXPECT_FALSE(meaningsComing(language));
        for (std::size_t k = 0; k < Words[language].size(); ++k) {
            const std::string& word = Words[language][k];
            std::vector<std::string> want = expected[language][k];
            // The long text: what a panel line can show of it, 321 letters.
            if (word.starts_with("ESSAY")) {
                ASSERT_EQ(want.size(), 1u);
                std::string cut;
                int letters = 0;
                for (const char c : longGloss()) {
                    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && letters++ == 321) break;
                    cut += c;
                }
                want = {"essay|n.|" + cut};
            }
            EXPECT_EQ(shown(lookUpMeaning(language, word)), want) << word;
        }
    }
    EXPECT_FALSE(expected[1][0].empty());  // the dictionaries did give meanings
    EXPECT_TRUE(expected[1][5].empty());   // DOG

    // One line of senses a meaning: CAT and CATS share one, MOUSE and MICE another.
    EXPECT_EQ(made[1].wordsWithMeaning, 6u);
    EXPECT_EQ(made[1].meanings, 3u);
    EXPECT_NE(made[1].text.find("CATS =CAT\n"), std::string::npos);
    EXPECT_NE(made[1].text.find("MOUSE =MICE\n"), std::string::npos);
    EXPECT_EQ(made[0].wordsWithMeaning, 3u);
    EXPECT_NE(made[0].text.find("CITTA citt\xc3\xa0\t\tcity, town\n"), std::string::npos);
}

TEST_F(MeaningTables, AMissingOrDamagedTableGivesNothing) {
    // The dictionaries come first; a table serves a language without one.
    setMeaningFolders(MeaningFolders{dictionaries.wordnet, "", scratch.path() + "/tables"});
    EXPECT_EQ(shown(lookUpMeaning(0, "GATTO")), (std::vector<std::string>{"gatto||cat"}));

    setMeaningFolders(MeaningFolders{"", "", scratch.path() + "/none"});
    EXPECT_FALSE(meaningsInstalled(1));
    EXPECT_FALSE(meaningsComing(1));
    EXPECT_TRUE(lookUpMeaning(1, "CAT").senses.empty());

    // A reference to a reference, to nothing, to itself; lines of one and
    // two fields.
    writeFile("tables/meanings.eng",
              "AB =AC\nAC =AD\nAD ad\tn.\ta notice\nAE =ZZ\nAF =AF\nAG ag\nAH ah\tn.\nZA za\tn.\tlast\n");
    setMeaningFolders(MeaningFolders{"", "", scratch.path() + "/tables"});
    EXPECT_EQ(shown(lookUpMeaning(1, "AC")), (std::vector<std::string>{"ad|n.|a notice"}));
    for (const char* word : {"AB", "AE", "AF", "AG", "AH", "ZZ"})
        EXPECT_TRUE(lookUpMeaning(1, word).senses.empty()) << word;
}

}  // namespace
