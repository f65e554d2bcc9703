// A language's texts file: keyed lines, each text held to what is filled
// into it, and the files that are refused with the load-failure box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lang/language_texts.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/refused_file.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::RefusedFile;
using testing_support::refusedFileName;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Tests the reading of a language's texts, from a single text up to the whole file. textFits holds
// one text to its conversions, parseLanguageTexts turns keyed lines into a list or a message, and
// loadLanguageTexts picks the file by language number and ends the program when it is missing or
// refused. The tests that load a file set up a headless kit first, so that the failure box closes
// by itself.
constexpr WantedText Wanted[] = {{"bag", "i"}, {"from", "ss"}, {"title", ""}, {"joker", "c"}};

// Gives the texts and leaves problem empty, or gives an empty list and sets problem.
std::vector<std::string> parsed(const std::string& text, std::string& problem) {
    return parseLanguageTexts(text, Wanted, problem);
}

const std::string WholeFile = "bag=Bag: %i tiles\nfrom=%s from %s\ntitle=Lexitura\njoker=No %c left\n";

struct Fit {
    const char* text;
    const char* conversions;
    bool fits;
    friend void PrintTo(const Fit& c, std::ostream* os) { *os << '"' << c.text << "\" for \"" << c.conversions << '"'; }
};

class TextFitsTest : public ::testing::TestWithParam<Fit> {};

TEST_P(TextFitsTest, HoldsExactlyItsConversions) {
    EXPECT_EQ(textFits(GetParam().text, GetParam().conversions), GetParam().fits);
}

// %d passes where i is wanted, since both print an int. A width is refused, as in %5i, and so is
// %%, though snprintf would take no argument for it.
INSTANTIATE_TEST_SUITE_P(Texts, TextFitsTest,
                         ::testing::Values(Fit{"Bag: %i tiles", "i", true}, Fit{"Bag: %d tiles", "i", true},
                                           Fit{"plain", "", true}, Fit{"%s from %s", "ss", true},
                                           Fit{"Hint %d: %s from %s, %d points", "issi", true},
                                           Fit{"In %s c'\xe8 una %c", "sc", true},
                                           // Another conversion, another order, one too many or too few.
                                           Fit{"Bag: %s tiles", "i", false}, Fit{"%i from %s", "si", false},
                                           Fit{"%s and %s", "s", false}, Fit{"%s", "ss", false},
                                           Fit{"no number", "i", false},
                                           // What snprintf would take as more than a text to fill.
                                           Fit{"Bag: %n", "", false}, Fit{"Bag: %5i", "i", false},
                                           Fit{"100%", "", false}, Fit{"100%%", "", false}, Fit{"%x", "", false}));

// The keys come in the reverse of the wanted order, and the last line has no line feed.
TEST(LanguageTextsParse, TakesEveryKeyInTheWantedOrder) {
    std::string problem;
    const std::vector<std::string> texts =
        parsed("# a comment\n\njoker=No %c left\r\ntitle= Lexitura  \nfrom=%s from %s\nbag=Bag: %i tiles", problem);
    EXPECT_EQ(problem, "");
    // A carriage return before the line feed goes; the spaces of a text stay.
    EXPECT_EQ(texts, (std::vector<std::string>{"Bag: %i tiles", "%s from %s", " Lexitura  ", "No %c left"}));
}

// The key ends at the first equals sign, so title=a=b gives a=b. The substr takes the last line of
// WholeFile, the one for joker.
TEST(LanguageTextsParse, AnEqualsSignInTheTextIsPartOfIt) {
    std::string problem;
    const std::vector<std::string> texts =
        parsed("title=a=b\n" + WholeFile.substr(WholeFile.find("joker")) + "bag=%i\nfrom=%s%s\n", problem);
    EXPECT_EQ(problem, "");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2], "a=b");
}

struct Malformed {
    const char* name;
    std::string text;
    const char* problem;
    friend void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }
};

class LanguageTextsMalformedTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(LanguageTextsMalformedTest, SaysWhatIsWrongAndWhere) {
    std::string problem;
    EXPECT_TRUE(parsed(GetParam().text, problem).empty());
    EXPECT_EQ(problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LanguageTextsMalformedTest,
    ::testing::Values(Malformed{"empty", "", "no text bag"}, Malformed{"onlyComments", "# bag=1\n", "no text bag"},
                      Malformed{"missingKey", "bag=%i\nfrom=%s%s\ntitle=t\n", "no text joker"},
                      Malformed{"noEquals", "bag=%i\nfrom %s %s\n", "line 2: no \"key=text\""},
                      Malformed{"noKey", "=text\n", "line 1: no \"key=text\""},
                      Malformed{"unknownKey", WholeFile + "\n# more\nbags=%i\n", "line 7: no text is called bags"},
                      Malformed{"twice", WholeFile + "title=again\n", "line 5: title a second time"},
                      Malformed{"otherConversion", "bag=Bag: %s tiles\n", "line 1: bag must hold %i and no other %"},
                      Malformed{"percentInAPlainText", "title=100%\n", "line 1: title must hold no %"},
                      Malformed{"tooFew", "bag=%i\nfrom=%s\n", "line 2: from must hold %s, %s and no other %"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

// The file of the language asked for, and the refusals as every data file
// gets them: the load-failure box naming the file and what is wrong.
class LanguageTextsLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        kit::KitOptions options;
        options.headless = true;
        options.quitFrame = 0;  // the load-failure box closes at once
        kit::configure(options);
    }
    void TearDown() override { resetProgramState(); }

    // Built anew with the fixture for each test, before SetUp runs, and destroyed after TearDown.
    ScratchDir scratch;
};

TEST_F(LanguageTextsLoadTest, ReadsTheFileOfTheLanguageAndWritesNoTrace) {
    writeFile("sys/lang/txt.ita", WholeFile);
    // The English file holds Italian words and a title of its own, so a mix-up of the two files
    // shows in the result.
    writeFile("sys/lang/txt.eng", "bag=Sacchetto %i\nfrom=%s da %s\ntitle=Titolo\njoker=%c\n");
    ::testing::internal::CaptureStdout();
    const std::vector<std::string> english = loadLanguageTexts(1, Wanted);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(english, (std::vector<std::string>{"Sacchetto %i", "%s da %s", "Titolo", "%c"}));
    EXPECT_EQ(loadLanguageTexts(0, Wanted)[2], "Lexitura");
}

using LanguageTextsLoadDeathTest = LanguageTextsLoadTest;

TEST_F(LanguageTextsLoadDeathTest, AMissingFileEndsThroughTheLoadFailureBox) {
    // The load ends the program, so it runs in a child process. The text is a pattern matched
    // against the error output, hence the escaped dot.
    EXPECT_EXIT(loadLanguageTexts(1, Wanted), ::testing::ExitedWithCode(1),
                "Fatal error: Unable to locate the following file: sys/lang/txt\\.eng");
}

class LanguageTextsRefusedTest : public LanguageTextsLoadTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(LanguageTextsRefusedTest, EndsThroughTheLoadFailureBox) {
    testing_support::expectRefused(
        "sys/lang/txt.ita", [](std::int16_t language) { loadLanguageTexts(language, Wanted); }, GetParam());
}

// The problems are worded as the parser words them: one for a missing key, one for a wrong
// conversion, one for a line with no equals sign.
INSTANTIATE_TEST_SUITE_P(Files, LanguageTextsRefusedTest,
                         ::testing::Values(RefusedFile{"empty", "", "no text bag"},
                                           RefusedFile{"badConversion", "bag=%s\n",
                                                       "line 1: bag must hold %i and no other %"},
                                           RefusedFile{"notKeyed", "Bag: %i tiles\n", "line 1: no \"key=text\""}),
                         refusedFileName);

}  // namespace
