// The menu texts: entries from the lines of sys/lang/mnu.<code>, the load's
// four progress lines, and the files that are refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "core/process_wide.h"
#include "lang/menu_strings.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/refused_file.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::expectRefused;
using testing_support::RefusedFile;
using testing_support::refusedFileName;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

class MenuStringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        kit::KitOptions options;
        options.headless = true;
        options.quitFrame = 0;  // the load-failure box closes at once
        kit::configure(options);
    }
    void TearDown() override { resetProgramState(); }

    // Loads and returns what the load wrote on standard output.
    static std::string load() {
        ::testing::internal::CaptureStdout();
        loadMenuStrings(currentGame.language);
        return ::testing::internal::GetCapturedStdout();
    }

    ScratchDir scratch;
};

// Lines "L0\n" .. "L<count-1>\n".
std::string numberedLines(int count, const char* lineEnd = "\n") {
    std::string text;
    for (int k = 0; k < count; ++k) text += "L" + std::to_string(k) + lineEnd;
    return text;
}

TEST_F(MenuStringsTest, OneEntryPerLineWithFourProgressLines) {
    writeFile("sys/lang/mnu.ita", numberedLines(16));
    EXPECT_EQ(load(), "1\n1\n1\n1\n");
    ASSERT_EQ(menuStrings.size(), 16u);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(menuStrings[k], "L" + std::to_string(k));
}

TEST_F(MenuStringsTest, TextAfterTheLastLineFeedIsNoEntry) {
    writeFile("sys/lang/mnu.ita", numberedLines(16) + "tail");
    load();
    ASSERT_EQ(menuStrings.size(), 16u);
    EXPECT_EQ(menuStrings[15], "L15");
}

TEST_F(MenuStringsTest, CarriageReturnsStayInTheEntries) {
    writeFile("sys/lang/mnu.ita", numberedLines(17, "\r\n"));
    load();
    ASSERT_EQ(menuStrings.size(), 17u);
    EXPECT_EQ(menuStrings[0], "L0\r");
    EXPECT_EQ(menuStrings[16], "L16\r");
}

TEST_F(MenuStringsTest, LanguageChoosesTheFileAndReplacesEntries) {
    writeFile("sys/lang/mnu.ita", numberedLines(16));
    std::string english;
    for (int k = 0; k < 18; ++k) english += "E" + std::to_string(k) + "\n";
    writeFile("sys/lang/mnu.eng", english);
    load();
    currentGame.language = 1;
    load();
    ASSERT_EQ(menuStrings.size(), 18u);
    EXPECT_EQ(menuStrings[0], "E0");
    EXPECT_EQ(menuStrings[17], "E17");
}

TEST_F(MenuStringsTest, EmptyLinesBeyondTheUsedEntriesAreHarmless) {
    // 18 line feeds, 17 pieces: every entry in use is there.
    writeFile("sys/lang/mnu.ita", "\n" + numberedLines(17));
    EXPECT_EQ(load(), "1\n1\n1\n1\n");
    ASSERT_EQ(menuStrings.size(), 17u);
    EXPECT_EQ(menuStrings[0], "L0");
    EXPECT_EQ(menuStrings[16], "L16");
}

using MenuStringsDeathTest = MenuStringsTest;

class MenuStringsRefusedTest : public MenuStringsTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(MenuStringsRefusedTest, EndsThroughTheLoadFailureBox) {
    expectRefused("sys/lang/mnu.ita", loadMenuStrings, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Files, MenuStringsRefusedTest,
    ::testing::Values(RefusedFile{"empty", "", "0 of the 16 lines"},
                      // Three one-letter lines, the last without a line feed: two entries only.
                      RefusedFile{"twoEntries", "a\nb\nc", "2 of the 16 lines"},
                      RefusedFile{"fifteenLines", numberedLines(15), "15 of the 16 lines"},
                      RefusedFile{"sixteenWithoutLastLineFeed", numberedLines(15) + "L15", "15 of the 16 lines"},
                      // 16 line feeds but an empty line: only 15 pieces.
                      RefusedFile{"emptyLine", numberedLines(8) + "\n" + numberedLines(7), "15 of the 16 lines"}),
    refusedFileName);

TEST_F(MenuStringsDeathTest, MissingFileEndsThroughTheLoadFailureBox) {
    currentGame.language = 1;
    EXPECT_EXIT(loadMenuStrings(currentGame.language), ::testing::ExitedWithCode(1), "sys/lang/mnu\\.eng");
}

TEST_F(MenuStringsDeathTest, RefusedFileStillWritesTheProgressLinesUpToTheEntries) {
    // The progress lines come as the load goes; the refusal comes where the
    // entries are taken, after the third.
    for (const char* text : {"a\nb\nc", ""}) {
        SCOPED_TRACE(std::string("file \"") + text + "\"");
        writeFile("sys/lang/mnu.ita", text);
        // The child's standard output goes to a file, to see it.
        EXPECT_EXIT(
            {
                if (!std::freopen("out.txt", "w", stdout)) std::abort();
                loadMenuStrings(currentGame.language);
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(testing_support::readFile("out.txt"), "1\n1\n1\n");
    }
}

}  // namespace
