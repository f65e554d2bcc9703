// The message page and the free-memory probe.
#include <gtest/gtest.h>

#include <limits>

#include "platform/host.h"
#include "platform/kit.h"
#include "shell/start/message_screen.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;

namespace {

// Checks how the memory probe turns a largest free block into a trial size, and how its page
// behaves on the screen. The arithmetic is tested as a plain function over a table, without the
// kit. The page tests plan CROSS for a given frame number, call the blocking function and then
// compare the frame count and the canvas.
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

struct TrialCase {
    std::int64_t largestBlock;
    std::int32_t firstFailing;
};

void PrintTo(const TrialCase& c, std::ostream* os) { *os << "block " << c.largestBlock; }

class TrialSizes : public ::testing::TestWithParam<TrialCase> {};

TEST_P(TrialSizes, AreTheFirstSizeAboveTheLargestBlock) {
    EXPECT_EQ(firstFailingTrialSize(GetParam().largestBlock), GetParam().firstFailing);
}

// Trial sizes go 2, 1002, 2002 and so on, and the result is strictly above the block: 2 gives
// 1002, and 25165824 lies between 25165002 and 25166002. Zero and negative blocks both give -998,
// one step below 2.
INSTANTIATE_TEST_SUITE_P(Blocks, TrialSizes,
                         ::testing::Values(TrialCase{0, -998}, TrialCase{-5, -998}, TrialCase{1, 2}, TrialCase{2, 1002},
                                           TrialCase{1001, 1002}, TrialCase{1002, 2002}, TrialCase{1003, 2002},
                                           TrialCase{25165824, 25166002},
                                           // Beyond 32 bits the figures are clamped, never wrapped.
                                           TrialCase{Int32Max, static_cast<std::int32_t>(Int32Max)},
                                           TrialCase{std::int64_t{1} << 40, static_cast<std::int32_t>(Int32Max)}));

using MessageScreenTest = HeadlessGameTest;

TEST_F(MessageScreenTest, ModesGiveTheTotalOrTheTrialOutcome) {
    const kit::MemoryStatus status = kit::memoryStatus();
    const long before = kit::frameCount();
    EXPECT_EQ(probeFreeMemory(1), status.maxAvailable);
    EXPECT_EQ(probeFreeMemory(7), status.maxAvailable);
    // Mode 2 is compared with the function tested above, fed with the block size read before any
    // probe ran.
    EXPECT_EQ(probeFreeMemory(2), firstFailingTrialSize(status.maxBlock));
    EXPECT_EQ(kit::frameCount(), before);  // no page shown
}

TEST_F(MessageScreenTest, ModeZeroShowsTheTotalUntilCross) {
    const long start = kit::frameCount();
    // Three frames pass without a button and the fourth sees CROSS, so the count ends at start +
    // 4.
    heldPlan[start + 3] = kit::BtnCross;
    EXPECT_EQ(probeFreeMemory(0), kit::memoryStatus().maxAvailable);
    EXPECT_EQ(kit::frameCount(), start + 4);
    // The closing CROSS is no longer new for whoever reads next.
    EXPECT_EQ(kit::keys().pressed, 0u);
}

TEST_F(MessageScreenTest, PageIsRedWithItsLine) {
    const long start = kit::frameCount();
    heldPlan[start] = kit::BtnCross;  // pressed on the first pass
    showMessageScreen("hello");
    EXPECT_EQ(kit::frameCount(), start + 1);
    const std::uint32_t* pixels = kit::canvasPixels();
    // The first box must hold ink of the text line; everything from y 60 down must be plain
    // background.
    EXPECT_TRUE(boxHasOtherThan(pixels, 10, 30, 60, 48, 0xff0000ff));
    EXPECT_FALSE(boxHasOtherThan(pixels, 0, 60, kit::ScreenWidth, kit::ScreenHeight, 0xff0000ff));
}

}  // namespace
