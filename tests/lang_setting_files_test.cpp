// The language setting when it lives in the player's configuration folder:
// which file is read, where it is written, and what a failure says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/process_wide.h"
#include "lang/language.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Exercises reading and writing the language setting when there are two places for it: a file in
// the player's configuration folder and sys/lang.cfg in the game folder. The fixture puts both
// inside one scratch folder, so tests create either file by relative path and hand the pair to the
// reader or writer. Reads start from language 0, which the reset leaves. Write tests look at the
// files afterwards and at the single line a failure puts on standard error.
class SettingFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        // The player's file comes first and the game folder's second. The first is an absolute
        // path to the place that writeFile reaches as home/.config/lexitura/lang.cfg, so the two
        // spellings must stay in step.
        files = {scratch.path() + "/home/.config/lexitura/lang.cfg", LanguageSettingPath};
    }
    void TearDown() override { resetProgramState(); }
    ScratchDir scratch;
    LanguageSettingFiles files;
};

struct ReadCase {
    const char* name;
    const char* userContent;    // null: no file
    const char* folderContent;  // null: no file
    std::int16_t after;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class SettingFilesRead : public SettingFilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingFilesRead, TheUsersFileWinsWhenItExists) {
    const ReadCase& c = GetParam();
    if (c.userContent) writeFile("home/.config/lexitura/lang.cfg", c.userContent);
    if (c.folderContent) writeFile("sys/lang.cfg", c.folderContent);
    currentGame.language = readLanguageSetting(files, currentGame.language);
    EXPECT_EQ(currentGame.language, c.after);
}

// The language starts at 0, so an expected 1 proves that a file was read. In bothTheOtherWay and
// usersIsNoNumber the folder's file holds 1, so a 0 proves that it was passed over.
INSTANTIATE_TEST_SUITE_P(Files, SettingFilesRead,
                         ::testing::Values(ReadCase{"both", "1", "0", 1}, ReadCase{"bothTheOtherWay", "0", "1", 0},
                                           ReadCase{"onlyTheUsers", "1", nullptr, 1},
                                           ReadCase{"onlyTheFolders", nullptr, "1", 1},
                                           ReadCase{"neither", nullptr, nullptr, 0},
                                           // An unusable file of the player's still stands for the player's choice.
                                           ReadCase{"usersIsNoNumber", "e", "1", 0}),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(SettingFilesTest, WritesTheUsersFileCreatingItsFolderAndLeavesTheGameFolderAlone) {
    writeFile("sys/lang.cfg", "0");
    currentGame.language = 1;
    testing::internal::CaptureStderr();
    writeLanguageSetting(files, currentGame.language);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(readFile("home/.config/lexitura/lang.cfg"), "1");
    EXPECT_EQ(readFile("sys/lang.cfg"), "0");

    // The second write finds the folder and the file already there and must replace the old digit.
    currentGame.language = 0;
    writeLanguageSetting(files, currentGame.language);
    EXPECT_EQ(readFile("home/.config/lexitura/lang.cfg"), "0");
}

TEST_F(SettingFilesTest, AFailedWriteIsOneLineAndTheChoiceHolds) {
    // With a regular file in the place of .config, the lexitura folder cannot be made below it, so
    // the write fails whatever the user's rights are.
    writeFile("home/.config", "a file where the folder should be");
    currentGame.language = 1;
    testing::internal::CaptureStderr();
    writeLanguageSetting(files, currentGame.language);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(currentGame.language, 1);
    EXPECT_NE(err.find("cannot save the language setting in " + scratch.path() + "/home/.config/lexitura/lang.cfg"),
              std::string::npos)
        << err;
    // The first line feed is the last character, so there is exactly one line. An empty text would
    // pass this comparison too, as npos equals 0 - 1; the search above rules that out.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST_F(SettingFilesTest, TheGameFoldersOwnFileFailingIsOneLineToo) {
    files = LanguageSettingFiles{};  // a writable folder, but no sys/ in it
    currentGame.language = 1;
    testing::internal::CaptureStderr();
    writeLanguageSetting(files, currentGame.language);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot save the language setting in sys/lang.cfg"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    // The missing folder is made for the player's file, but sys/ is not made for the game's own.
    EXPECT_FALSE(std::filesystem::exists("sys/lang.cfg"));
}

}  // namespace
