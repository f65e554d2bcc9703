// The readers of the installed dictionaries on small databases written
// here: the English word database (a headword's forms, its exception lists,
// the search of its sorted index, damaged files) and the Italian-English
// dictionary (the game's spelling of its headwords, regular forms, its
// gzip-packed text, damaged files); then, where Debian's packages are
// installed, the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lang/english_lemmas.h"
#include "lang/freedict_reader.h"
#include "lang/italian_lemmas.h"
#include "lang/sorted_lines.h"
#include "lang/word_meanings.h"
#include "lang/wordnet_reader.h"
#include "platform/file_range.h"
#include "tests/support/meaning_fixtures.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::ScratchDir;
using testing_support::writeFile;
using namespace meaning_fixtures;

namespace {

const std::vector<Synset> SmallEnglish = {
    {"noun", {"cat", "true_cat"}, "feline mammal usually having thick soft fur; \"cats purr\""},
    {"noun", {"cat"}, "an informal term for a youth or man; \"a nice cat\""},
    {"verb", {"cat"}, "eject the contents of the stomach through the mouth"},
    {"noun", {"mouse"}, "any of numerous small rodents"},
    {"noun", {"play"}, "a dramatic work intended for performance by actors on a stage"},
    {"verb", {"play"}, "participate in games or sport; \"we played hockey\""},
    {"adj", {"good"}, "having desirable or positive qualities"},
    {"noun", {"box"}, "a container"},
    {"noun", {"box"}, "a tight spot"},
};

class WordMeanings : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        writeWordNet("wn", SmallEnglish);
        writeFile("wn/noun.exc", "mice mouse\nbad_line\n");
        writeFile("wn/adj.exc", "better good well\n");
        setMeaningFolders(MeaningFolders{scratch.path() + "/wn", scratch.path() + "/dictd"});
    }
    void TearDown() override { resetProgramState(); }

    // The senses as "lemma part text" lines.
    static std::vector<std::string> senses(LanguageIndex language, const std::string& word) {
        std::vector<std::string> out;
        for (const WordSense& sense : lookUpMeaning(language, word).senses)
            out.push_back(sense.lemma + " " + sense.part + " " + sense.text);
        return out;
    }

    ScratchDir scratch;
};

using Lines = std::vector<std::string>;

TEST_F(WordMeanings, EnglishFormsFindTheirHeadwordAndItsFirstSenses) {
    const struct {
        const char* played;
        Lines expected;
    } cases[] = {
        // A plural: the noun's first sense, then the verb's.
        {"CATS",
         {"cat n. feline mammal usually having thick soft fur",
          "cat v. eject the contents of the stomach through the mouth"}},
        {"PLAYED", {"play v. participate in games or sport"}},
        {"PLAYING", {"play v. participate in games or sport"}},
        {"PLAYS",
         {"play n. a dramatic work intended for performance by actors on a stage",
          "play v. participate in games or sport"}},
        // Only a noun: its first two senses.
        {"BOXES", {"box n. a container", "box n. a tight spot"}},
        // The exception lists: an irregular plural and comparative.
        {"MICE", {"mouse n. any of numerous small rodents"}},
        {"BETTER", {"good adj. having desirable or positive qualities"}},
        {"DOG", {}},
        {"CATSS", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(senses(1, c.played), c.expected) << c.played;
}

TEST_F(WordMeanings, TheEnglishCandidatesFollowTheRegularEndings) {
    IrregularForms none;
    EXPECT_EQ(englishLemmaCandidates("played", WordPart::Verb, none), (Lines{"played", "playe", "play"}));
    EXPECT_EQ(englishLemmaCandidates("churches", WordPart::Noun, none), (Lines{"churches", "churche", "church"}));
    EXPECT_EQ(englishLemmaCandidates("ladies", WordPart::Noun, none), (Lines{"ladies", "ladie", "lady"}));
    EXPECT_EQ(englishLemmaCandidates("fast", WordPart::Adverb, none), (Lines{"fast"}));
    IrregularForms forms;
    addIrregularForms("went go\n\nran run\n", forms);
    EXPECT_EQ(englishLemmaCandidates("went", WordPart::Verb, forms), (Lines{"go", "went"}));
}

TEST_F(WordMeanings, TheSortedIndexIsSearchedToEveryLine) {
    // Many lines of different lengths, the last without its line feed.
    std::string text;
    std::vector<std::string> keys;
    for (int k = 0; k < 600; ++k) {
        char key[16];
        std::snprintf(key, sizeof key, "k%04d", k * 7);
        keys.push_back(key);
        text += std::string(key) + " " + std::string(static_cast<std::size_t>(k % 50), 'x') + (k < 599 ? "\n" : "");
    }
    writeFile("sorted.txt", text);
    for (const std::string& key : keys) {
        const auto line = findSortedLine("sorted.txt", key);
        ASSERT_TRUE(line.has_value()) << key;
        EXPECT_EQ(line->substr(0, key.size() + 1), key + " ");
    }
    for (const char* absent : {"k0001", "a", "k9999", "k", "", "zzz"})
        EXPECT_FALSE(findSortedLine("sorted.txt", absent).has_value()) << absent;
    EXPECT_FALSE(findSortedLine("nowhere.txt", "k0000").has_value());
    writeFile("empty.txt", "");
    EXPECT_FALSE(findSortedLine("empty.txt", "k0000").has_value());
}

TEST_F(WordMeanings, DamagedEnglishFilesGiveNothingAndNoCrash) {
    // A sense offset that points into the middle of another line, one past
    // the end and one that is no number; a line far past the limit; an
    // index out of order; a data file cut short.
    std::string index = "cat n 3 0 3 0 00000005 99999999 0000000x  \n";
    index += "dog n 1 0 1 0 00000000  \n";
    index += "eel n 9 0 9 0 00000000  \n";  // more senses than it lists
    writeFile("wn/index.noun", index);
    writeFile("wn/data.noun", "00000000 05 n 01 dog 0 000 | a domestic animal  \n");
    // Only the verb's sense is left of CAT.
    EXPECT_EQ(senses(1, "CAT"), Lines{"cat v. eject the contents of the stomach through the mouth"});
    EXPECT_EQ(senses(1, "EEL"), Lines{});
    EXPECT_EQ(senses(1, "DOG"), Lines{"dog n. a domestic animal"});

    setMeaningFolders(MeaningFolders{scratch.path() + "/wn", ""});
    writeFile("wn/index.noun", "dog n 1 0 1 0 00000000 " + std::string(MaxSortedLineBytes + 10, 'y'));
    EXPECT_EQ(senses(1, "DOG"), Lines{});
    writeFile("wn/index.noun", "zebra n 1 0 1 0 00000000\ndog n 1 0 1 0 00000000\naardvark\n");
    senses(1, "DOG");  // found or not, the search ends
    writeFile("wn/index.noun", "dog n 1 0 1 0 00000000\n");
    writeFile("wn/data.noun", "00000000 05 n 01 dog 0 000 | a dom");
    setMeaningFolders(MeaningFolders{scratch.path() + "/wn", ""});
    EXPECT_EQ(senses(1, "DOG"), Lines{"dog n. a dom"});
    writeFile("wn/data.noun", "0000");
    setMeaningFolders(MeaningFolders{scratch.path() + "/wn", ""});
    EXPECT_EQ(senses(1, "DOG"), Lines{});
}

TEST_F(WordMeanings, AMissingOrUnusableFolderMeansNoMeanings) {
    for (const std::string& folder : {std::string(), scratch.path() + "/nowhere", scratch.path() + "/wn/index.noun"}) {
        setMeaningFolders(MeaningFolders{folder, folder});
        EXPECT_FALSE(meaningsInstalled(1)) << folder;
        EXPECT_FALSE(meaningsInstalled(0)) << folder;
        EXPECT_EQ(senses(1, "CAT"), Lines{});
        EXPECT_EQ(senses(0, "GATTO"), Lines{});
    }
    // A directory where a database file should be is not read.
    std::filesystem::create_directories("dir/index.noun");
    setMeaningFolders(MeaningFolders{scratch.path() + "/dir", ""});
    EXPECT_FALSE(meaningsInstalled(1));
    // Words the game cannot play are never looked up.
    setMeaningFolders(MeaningFolders{scratch.path() + "/wn", ""});
    EXPECT_EQ(senses(1, "cat"), Lines{});
    EXPECT_EQ(senses(1, "C/T"), Lines{});
}

const std::vector<std::pair<std::string, std::string>> SmallItalian = {
    {"gatto", "gatto /ɡˈatːo/\ncat\n"},
    // A name filed under the word it starts with comes after the word's own entry.
    {"città", "Città /tʃitːˈa/\nVatican City\n"},
    {"città", "città /tʃitːˈa/\ncity, town\n"},
    {"banco", "banco /bˈanko/\n1. bench\n2. counter, desk\n"},
    {"bello", "bello /bˈɛllo/\nbeautiful, handsome\n"},
    {"casa", "casa /kˈaːsa/\nhouse, home\n"},
    {"parlare", "parlare /parlˈare/\nspeak, talk\n"},
    {"essere", "essere /ˈɛssere/\nbe\n"},
    {"essere", "essere /ˈɛssere/\nbeing\n"},
};

TEST_F(WordMeanings, ItalianWordsAreFoundInTheGamesSpellingAndTheirRegularForms) {
    writeFreedict(SmallItalian);
    const struct {
        const char* played;
        Lines expected;
    } cases[] = {
        {"GATTO", {"gatto  cat"}},
        {"GATTI", {"gatto  cat"}},
        {"CITTA", {"città  city, town"}},
        {"BANCHI", {"banco  bench", "banco  counter, desk"}},
        {"BELLA", {"bello  beautiful, handsome"}},
        {"CASE", {"casa  house, home"}},
        {"PARLATO", {"parlare  speak, talk"}},
        {"PARLANDO", {"parlare  speak, talk"}},
        {"PARLIAMO", {"parlare  speak, talk"}},
        // Two entries of one headword: a sense from each.
        {"ESSERE", {"essere  be", "essere  being"}},
        {"CANE", {}},
        {"DATABASEINFO", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(senses(0, c.played), c.expected) << c.played;
    EXPECT_EQ(foldToGameLetters("perché"), "PERCHE");
    EXPECT_EQ(foldToGameLetters("Ìo"), "IO");
    EXPECT_EQ(foldToGameLetters("a casa"), "");
    EXPECT_EQ(foldToGameLetters("l'uomo"), "");
    EXPECT_EQ(foldToGameLetters("\xe0"), "");  // Latin-1, not UTF-8
    EXPECT_EQ(italianLemmaCandidates("GATTI"),
              (Lines{"GATTI", "GATTO", "GATTE", "GATTIO", "GATTARE", "GATTERE", "GATTIRE"}));
}

TEST_F(WordMeanings, DamagedItalianFilesGiveNothingAndNoCrash) {
    // Index lines that point past the text, have no length, bad digits.
    writeFreedict(SmallItalian, "cane\tZZZZ\tB\ncavallo\tA\ncervo\tA!\tB\nzz\t\t\n");
    EXPECT_EQ(senses(0, "CANE"), Lines{});
    EXPECT_EQ(senses(0, "CAVALLO"), Lines{});
    EXPECT_EQ(senses(0, "GATTO"), Lines{"gatto  cat"});
    EXPECT_EQ(dictdNumber("BAA"), 4096u);
    EXPECT_EQ(dictdNumber("/"), 63u);
    EXPECT_FALSE(dictdNumber("").has_value());
    EXPECT_FALSE(dictdNumber("A=").has_value());
    EXPECT_FALSE(dictdNumber("AAAAAAAAA").has_value());

    // The packed text cut short, not gzip at all, or missing.
    std::string packed = testing_support::readFile("dictd/freedict-ita-eng.dict.dz");
    for (const std::string& broken :
         {packed.substr(0, packed.size() / 2), std::string("plain text, not packed"), std::string()}) {
        writeFile("dictd/freedict-ita-eng.dict.dz", broken);
        setMeaningFolders(MeaningFolders{"", scratch.path() + "/dictd"});
        EXPECT_EQ(senses(0, "GATTO"), Lines{});
    }
    std::remove("dictd/freedict-ita-eng.dict.dz");
    setMeaningFolders(MeaningFolders{"", scratch.path() + "/dictd"});
    EXPECT_TRUE(meaningsInstalled(0));  // the index is there; the text is not
    EXPECT_EQ(senses(0, "GATTO"), Lines{});
}

TEST_F(WordMeanings, TheFileRangeReaderStaysWithinTheFile) {
    writeFile("f.txt", "0123456789");
    std::string bytes;
    std::uint64_t size = 0;
    EXPECT_EQ(kit::readFileRange("f.txt", 4, 3, bytes, size), "");
    EXPECT_EQ(bytes, "456");
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(kit::readFileRange("f.txt", 8, 100, bytes, size), "");
    EXPECT_EQ(bytes, "89");
    EXPECT_EQ(kit::readFileRange("f.txt", 10, 100, bytes, size), "");
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(kit::readFileRange("f.txt", ~0ull, 100, bytes, size), "");
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(kit::readFileRange(".", 0, 100, bytes, size), "is a directory");
    EXPECT_NE(kit::readFileRange("nowhere", 0, 100, bytes, size), "");
}

// Debian's wordnet-base and dict-freedict-ita-eng, where they are installed
// (scripts/install-deps.sh --test installs them).
TEST(InstalledMeanings, TheDebianDictionariesGiveMeaningsOfPlayedForms) {
    resetProgramState();
    setMeaningFolders(MeaningFolders{"/usr/share/wordnet", "/usr/share/dictd"});
    if (!meaningsInstalled(1) || !meaningsInstalled(0)) {
        resetProgramState();
        GTEST_SKIP() << "wordnet-base or dict-freedict-ita-eng is not installed (scripts/install-deps.sh --test)";
    }
    const WordMeaning cats = lookUpMeaning(1, "CATS");
    ASSERT_FALSE(cats.senses.empty());
    EXPECT_EQ(cats.senses[0].lemma, "cat");
    EXPECT_NE(cats.senses[0].text.find("feline"), std::string::npos) << cats.senses[0].text;
    const WordMeaning played = lookUpMeaning(1, "PLAYED");
    ASSERT_FALSE(played.senses.empty());
    EXPECT_EQ(played.senses[0].lemma, "play");
    EXPECT_EQ(lookUpMeaning(1, "MICE").senses.at(0).lemma, "mouse");
    EXPECT_TRUE(lookUpMeaning(1, "QXZ").senses.empty());

    const WordMeaning gatti = lookUpMeaning(0, "GATTI");
    ASSERT_FALSE(gatti.senses.empty());
    EXPECT_EQ(gatti.senses[0].lemma, "gatto");
    EXPECT_EQ(gatti.senses[0].text, "cat");
    EXPECT_EQ(lookUpMeaning(0, "CITTA").senses.at(0).lemma, "città");
    resetProgramState();
}

}  // namespace
