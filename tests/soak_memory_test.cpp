// A thousand language reloads from the options screen (each rebuilds the
// computer's word index) and a thousand new games with the computer opening
// (its turn cut short by leaving, or every tenth game played out), driven
// through the frame loop: the resident memory of the process must stay flat
// once the first few have settled the allocator.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "core/process_wide.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/soak_game_folder.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace {

constexpr int Rounds = 1000;
constexpr int SettlingRounds = 10;
constexpr long AllowedGrowthKiB = 1024;

// VmRSS of this process in KiB, or -1 when it can't be read.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A press and a release; the plan is cleared first so that it does not grow
// with the run and blur the figure.
void tapButton(std::uint32_t button) {
    shell_testing::heldPlan.clear();
    shell_testing::frameWith(button);
    shell_testing::frameWith(0);
}

struct Growth {
    long settledKiB = 0;
    long finalKiB = 0;
    long grownKiB() const { return finalKiB - settledKiB; }
};

class SoakMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (testing_support::UnderAddressSanitizer)
            GTEST_SKIP() << "resident memory means nothing under AddressSanitizer: freed blocks stay in its quarantine";
        soak_testing::writeSoakGameFolder(soak_testing::ModestQuota);
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
        shell_testing::playComputerSeats();
        tapButton(0);  // the reset frame: the title from here on
    }
    void TearDown() override { resetProgramState(); }

    // Runs `round` Rounds times and takes the resident size after the
    // settling rounds and at the end.
    template <typename Round>
    Growth measure(Round round) {
        Growth growth;
        testing_support::QuietStdout quiet;
        for (int r = 0; r < Rounds; ++r) {
            round();
            if (r + 1 == SettlingRounds) growth.settledKiB = residentKiB();
        }
        growth.finalKiB = residentKiB();
        return growth;
    }

    void report(const char* what, const Growth& growth) {
        std::cout << what << ": resident " << growth.settledKiB << " KiB after " << SettlingRounds << ", "
                  << growth.finalKiB << " KiB after " << Rounds << ", grown " << growth.grownKiB() << " KiB"
                  << std::endl;
        RecordProperty(std::string(what) + "_growth_kib", std::to_string(growth.grownKiB()));
        ASSERT_GT(growth.settledKiB, 0) << "VmRSS could not be read";
        EXPECT_LT(growth.grownKiB(), AllowedGrowthKiB);
    }

    testing_support::ScratchDir dir;
};

TEST_F(SoakMemoryTest, LanguageReloadsFromTheOptionsScreenDoNotGrowTheProcess) {
    ASSERT_EQ(screens.screenState, ScreenTitle);
    int reloads = 0;
    const Growth growth = measure([&] {
        // Main menu entry 2 opens the options; the marker stays where it was left.
        while (screens.mainMenuCursor != 2) tapButton(kit::BtnDown);
        tapButton(kit::BtnCross);
        while (screens.optionsCursor != 5) tapButton(kit::BtnDown);
        tapButton(kit::BtnRight);   // the other language
        tapButton(kit::BtnCircle);  // saves and reloads
        ++reloads;
    });
    EXPECT_EQ(reloads, Rounds);
    EXPECT_EQ(screens.menuPage, 0);
    report("language reloads", growth);
}

TEST_F(SoakMemoryTest, NewGamesDoNotGrowTheProcess) {
    ASSERT_EQ(screens.screenState, ScreenTitle);
    for (SeatKind& kind : currentGame.seatKinds) kind = SeatComputer;  // the computer opens every game
    int games = 0, turnsPlayed = 0;
    const Growth growth = measure([&] {
        while (screens.mainMenuCursor != 0) tapButton(kit::BtnDown);
        tapButton(kit::BtnCross);  // the game-mode menu, on mode 0
        tapButton(kit::BtnCross);  // the game starts on the release frame
        if (screens.screenState == ScreenGame) ++games;
        // The computer searches and starts on its presses; now and then
        // its turn is played to the end.
        shell_testing::heldPlan.clear();
        const std::int16_t turn = currentGame.turnCount;
        const int frames = games % 10 == 0 ? 600 : 60;
        for (int f = 0; f < frames && currentGame.turnCount == turn; ++f) shell_testing::frameWith(0);
        if (currentGame.turnCount != turn) ++turnsPlayed;
        tapButton(kit::BtnStart);
        tapButton(kit::BtnCircle);  // back to the title
        tapButton(0);
    });
    EXPECT_EQ(games, Rounds);
    EXPECT_EQ(turnsPlayed, Rounds / 10);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    report("new games", growth);
}

}  // namespace
