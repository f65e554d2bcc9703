// The real program with --replay, headless: a scripted game's record shown
// again with its move marked on the picture, the trace that of a plain start,
// and a record that cannot be replayed said once with the title shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/replay/replay_screen.h"
#include "tests/support/test_support.h"

using testing_support::runCommand;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

const std::string Game = std::string(LEXITURA_GAME_DIR) + "/lexitura --headless --data " + LEXITURA_GAME_DIR;
// Two people open with SOLE from G9 to the right, then the run ends.
const std::string OpeningScript = std::string(LEXITURA_SOURCE_DIR) + "/docs/screenshots/two-openings.script";

std::vector<std::uint32_t> picture(const std::string& path) {
    kit::KitOptions options;
    options.headless = true;
    kit::configure(options);
    kit::setQuitOnLoadFailure(false);
    kit::Image* image = kit::loadImage(path.c_str());
    if (image == nullptr || image->width != kit::ScreenWidth || image->height != kit::ScreenHeight) return {};
    return image->pixels;
}

std::uint32_t squareCorner(const std::vector<std::uint32_t>& pixels, int row, int col) {
    return pixels[static_cast<std::size_t>((ReplayBoardTop + row * ReplaySquare) * kit::ScreenWidth + ReplayBoardLeft +
                                           col * ReplaySquare)];
}

class ReplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string err;
        ASSERT_EQ(runCommand(Game + " --script " + OpeningScript + " --state-dir state", nullptr, &err), 0) << err;
        for (const auto& entry : std::filesystem::directory_iterator("state/records")) record = entry.path().string();
        ASSERT_FALSE(record.empty());
        // A step on, a step on again (there is one turn), then the run ends.
        writeFile("steps.txt", "10 RIGHT\n11\n20 RIGHT\n21\n30 quit\n");
        ASSERT_EQ(runCommand(Game + " --script steps.txt", &plainTrace, nullptr), 0);
    }
    ScratchDir scratch;
    std::string record;
    std::string plainTrace;  // a plain start's, on the same script
};

TEST_F(ReplayRun, ShowsTheRecordedMoveAndWritesAPlainStartsTrace) {
    std::string out, err;
    ASSERT_EQ(runCommand(Game + " --script steps.txt --replay " + record + " --shot 5=deal.png --shot 25=end.png", &out,
                         &err),
              0)
        << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, plainTrace);
    const std::vector<std::uint32_t> deal = picture("deal.png"), end = picture("end.png");
    ASSERT_FALSE(deal.empty());
    ASSERT_FALSE(end.empty());
    // SOLE lies on G9 to J9, marked as the turn's; the deal shows no tile.
    for (int col = 6; col <= 9; ++col) {
        EXPECT_EQ(squareCorner(end, 8, col), ReplayLaidColour) << col;
        EXPECT_NE(squareCorner(deal, 8, col), ReplayLaidColour) << col;
        EXPECT_NE(squareCorner(deal, 8, col), ReplayTileColour) << col;
    }
    EXPECT_NE(squareCorner(end, 8, 10), ReplayLaidColour);
    // The record was only read.
    EXPECT_TRUE(std::filesystem::exists(record));
}

TEST_F(ReplayRun, ABadRecordIsSaidOnceAndTheTitleShows) {
    writeFile("state/records/game-20010101-000000.txt", "lexitura game record 1\nnothing more\n");
    std::string out, err;
    // The game's own records folder, so the file is moved aside.
    ASSERT_EQ(runCommand(Game + " --script steps.txt --state-dir state --replay state/records/game-20010101-000000.txt",
                         &out, &err),
              0);
    EXPECT_EQ(out, plainTrace);
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_NE(err.find("game-20010101-000000.txt is cut short; it is now "), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::exists("state/records/game-20010101-000000.txt.bad-1"));
}

// A record with a date line of 300,000 characters and a good checksum: the
// date is not of the form the game writes, so it is refused at once, said
// in one line, and the title shows.
TEST_F(ReplayRun, ARecordWithAHugeDateIsRefusedSayingSo) {
    std::string text = testing_support::readFile(record);
    const std::size_t dateEnd = text.find('\n', text.find("\ndate ") + 1);
    ASSERT_NE(dateEnd, std::string::npos);
    text.insert(dateEnd, std::string(300000, '9'));
    const std::size_t checkStart = text.rfind("check ");
    char check[32];
    std::snprintf(check, sizeof check, "check %08x\n", checksumOf(std::string_view(text).substr(0, checkStart)));
    writeFile("long-date.txt", text.substr(0, checkStart) + check);
    std::string out, err;
    ASSERT_EQ(runCommand(Game + " --script steps.txt --replay long-date.txt", &out, &err), 0);
    EXPECT_EQ(out, plainTrace);
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err.substr(0, 300);
    EXPECT_NE(err.find("long-date.txt does not read: line 2: a date not of the form 2026-12-21 10:40:05 UTC"),
              std::string::npos)
        << err.substr(0, 300);
}

TEST(ReplayCommandLine, WantsAFileAndGoesWithoutContinue) {
    ScratchDir scratch;
    std::string err;
    EXPECT_EQ(runCommand(Game + " --replay", nullptr, &err), kit::ExitBadCommandLine);
    EXPECT_NE(err.find("--replay needs a value"), std::string::npos) << err;
    EXPECT_EQ(runCommand(Game + " --replay a.txt --continue", nullptr, &err), kit::ExitBadCommandLine);
    EXPECT_NE(err.find("--continue and --replay cannot go together"), std::string::npos) << err;
}

}  // namespace
