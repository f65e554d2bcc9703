// The whole-file reader and the language setting kept in sys/lang.cfg.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/process_wide.h"
#include "lang/language.h"
#include "lang/text_file.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Covers the reader that returns a whole file as zero-ended text, and the language setting built
// from a single number in sys/lang.cfg. The reader tests check that bytes come back unchanged,
// that a missing file differs from an empty one, and that an unusable file gives null with a
// reason. The setting tests run on the same fixture: a value that names no language leaves the
// current one in place, and a write replaces the whole file. Each test resets the program state,
// as the language lives in currentGame.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }
    ScratchDir scratch;
};

TEST_F(TextFileTest, KeepsEveryByteAndAddsOneZero) {
    // The literal is split after \xff because C and D are hexadecimal digits and would be taken
    // into the escape.
    const std::string bytes = std::string(
                                  "AB\xff"
                                  "CD") +
                              "\r\n\n";
    writeFile("t.txt", bytes);
    auto text = readTextFile("t.txt");
    ASSERT_NE(text, nullptr);
    // This string is built up to the first zero, so equality shows both that no byte was changed,
    // carriage return included, and that the zero stands right behind the last one.
    EXPECT_EQ(std::string(text.get()), bytes);
    EXPECT_EQ(text[bytes.size()], '\0');
}

TEST_F(TextFileTest, ZeroByteIsKeptAndEndsTheText) {
    // The length 5 is needed: without it the string would end at the inner zero and the file would
    // hold only AB.
    writeFile("t.txt", std::string("AB\0CD", 5));
    auto text = readTextFile("t.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), "AB");
    // Six bytes may be read: the five of the file and the added zero.
    EXPECT_EQ(std::string(text.get(), 6), std::string("AB\0CD\0", 6));
}

TEST_F(TextFileTest, EmptyFileGivesEmptyText) {
    writeFile("t.txt", "");
    auto text = readTextFile("t.txt");
    // An empty file is still a text, of one zero byte; null is kept for files that cannot be read.
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), "");
}

TEST_F(TextFileTest, MissingFileGivesNull) { EXPECT_EQ(readTextFile("nowhere.txt"), nullptr); }

TEST_F(TextFileTest, LargeFileReadsWhole) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>('A' + i % 26));
    writeFile("big.txt", bytes);
    auto text = readTextFile("big.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::strlen(text.get()), bytes.size());
    EXPECT_EQ(std::string(text.get()), bytes);
}

struct SettingCase {
    const char* name;
    const char* content;  // null: no file
    std::int16_t before;
    std::int16_t after;
    friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }
};

class LanguageSettingTest : public TextFileTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(LanguageSettingTest, ReadsOnlyALanguageIndex) {
    const SettingCase& c = GetParam();
    if (c.content) writeFile("sys/lang.cfg", c.content);
    currentGame.language = c.before;
    currentGame.language = readLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    EXPECT_EQ(currentGame.language, c.after);
}

// Accepted contents start from the other language, so the change is seen. Refused ones expect the
// value they started with: "e" starts from 1, so a reader that took it for 0 would fail here. The
// number is read after leading white space and ends at the first character that is no digit, so
// "\t\n 1abc" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Contents, LanguageSettingTest,
    ::testing::Values(SettingCase{"one", "1", 0, 1}, SettingCase{"spaces", "  1", 0, 1},
                      SettingCase{"lineFeed", "1\n", 0, 1}, SettingCase{"tabsAndTail", "\t\n 1abc", 0, 1},
                      SettingCase{"plusSign", "+1", 0, 1}, SettingCase{"zero", "0", 1, 0},
                      SettingCase{"letter", "e", 1, 1}, SettingCase{"absent", nullptr, 1, 1},
                      SettingCase{"empty", "", 1, 1}, SettingCase{"notALanguage", "7", 0, 0},
                      SettingCase{"negative", "-1", 1, 1}, SettingCase{"outOfRange", "99999", 1, 1},
                      SettingCase{"outOfRangeNegative", "-99999", 0, 0}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(TextFileTest, WritesBareDigitsAndTruncates) {
    // Longer than what is written next, so a write that did not drop the old contents would leave
    // a tail behind the digit.
    writeFile("sys/lang.cfg", "0 and a long tail\n");
    currentGame.language = 1;
    writeLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    EXPECT_EQ(readFile("sys/lang.cfg"), "1");
    currentGame.language = 0;
    writeLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    EXPECT_EQ(readFile("sys/lang.cfg"), "0");
}

TEST_F(TextFileTest, WriteFailureSaysWhyInOneLineAndKeepsTheSettingInMemory) {
    // No sys/ folder: the file can't be created.
    currentGame.language = 1;
    ::testing::internal::CaptureStderr();
    writeLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "lexitura: cannot save the language setting in sys/lang.cfg: No such file or directory\n");
    EXPECT_EQ(currentGame.language, 1);
    EXPECT_EQ(readTextFile("sys/lang.cfg"), nullptr);
}

TEST_F(TextFileTest, ASettingLinkIsReplacedAndItsTargetKept) {
    writeFile("sys/elsewhere", "0");
    // The link's target is relative to the link's own folder, so it names sys/elsewhere.
    std::filesystem::create_symlink("elsewhere", "sys/lang.cfg");
    currentGame.language = 1;
    writeLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    EXPECT_EQ(readFile("sys/elsewhere"), "0");
    EXPECT_FALSE(std::filesystem::is_symlink("sys/lang.cfg"));
    EXPECT_EQ(readFile("sys/lang.cfg"), "1");
}

TEST_F(TextFileTest, ASettingThatIsNoRegularFileIsIgnoredWithOneLine) {
    std::filesystem::create_directories("sys/lang.cfg");
    currentGame.language = 1;
    ::testing::internal::CaptureStderr();
    currentGame.language = readLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "lexitura: ignoring sys/lang.cfg: is a directory\n");
    // The language was set to 1 before the read, so this tells keeping the setting from falling
    // back to 0.
    EXPECT_EQ(currentGame.language, 1);
    // The directory must go before the pipe can take its name; remove() manages it because it is
    // empty.
    std::filesystem::remove("sys/lang.cfg");
    // Opening a pipe for reading normally blocks until someone opens it for writing, which would
    // hang the program at its start. Mode 0600 lets the owner read it, so missing rights are not
    // the reason for the refusal.
    ASSERT_EQ(mkfifo("sys/lang.cfg", 0600), 0);  // must not wait for a writer
    ::testing::internal::CaptureStderr();
    currentGame.language = readLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "lexitura: ignoring sys/lang.cfg: is a named pipe\n");
    EXPECT_EQ(currentGame.language, 1);
}

TEST_F(TextFileTest, ReaderNamesWhyAFileCannotBeUsed) {
    std::filesystem::create_directories("d");
    // One byte over the limit for data files, the smallest size that is refused.
    writeFile("big", std::string(MaxDataFileBytes + 1, 'A'));
    std::string problem;
    EXPECT_EQ(readTextFile("d", MaxDataFileBytes, problem), nullptr);
    EXPECT_EQ(problem, "is a directory");
    EXPECT_EQ(readTextFile("big", MaxDataFileBytes, problem), nullptr);
    EXPECT_EQ(problem, "is larger than 1 MiB");
    // The limit belongs to the call: the same file passes under the dictionaries' larger one. The
    // reason left by the refusal before is cleared on success.
    auto text = readTextFile("big", MaxDictionaryBytes, problem);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(std::strlen(text.get()), MaxDataFileBytes + 1);
}

TEST_F(TextFileTest, CodeFollowsTheSetting) {
    currentGame.language = 0;
    EXPECT_STREQ(languageCode(currentGame.language), "ita");
    currentGame.language = 1;
    EXPECT_STREQ(languageCode(currentGame.language), "eng");
}

}  // namespace
