// A headless run: frames, the quit request, pictures on request, and the
// clocks and memory figures that make every run repeat exactly.
#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/kit.h"
#include "support/test_support.h"

namespace {

using namespace kit;
using testing_support::ScratchDir;

void sync() { syncFrame(); }

// Each call builds fresh options, so a quit frame or shot list set in one test does not reach the
// next through them.
KitOptions headless() {
    KitOptions options;
    options.headless = true;
    return options;
}

TEST(HeadlessRun, FramesCountSyncs) {
    configure(headless());
    EXPECT_EQ(frameCount(), 0);
    for (int i = 0; i < 5; ++i) syncFrame();
    EXPECT_EQ(frameCount(), 5);
    configure(headless());
    EXPECT_EQ(frameCount(), 0);
}

TEST(HeadlessRun, QuitArrivesWhenItsFrameBegins) {
    KitOptions options = headless();
    // The first sync begins frame 1 and the second begins frame 2, so the request turns true at
    // the second sync and stays true after it.
    options.quitFrame = 2;
    configure(options);
    EXPECT_FALSE(quitRequested());
    sync();
    EXPECT_FALSE(quitRequested());
    sync();
    EXPECT_TRUE(quitRequested());
    sync();
    EXPECT_TRUE(quitRequested());

    configure(headless());  // -1: never
    for (int i = 0; i < 10; ++i) sync();
    EXPECT_FALSE(quitRequested());
}

TEST(HeadlessRun, CalendarTimeIsStartPlusWholeSecondsOfFrames) {
    KitOptions options = headless();
    options.startTime = 1234;
    configure(options);
    // The frame counts add up, since nothing configures the kit again between entries: the checks
    // fall at frames 0, 59, 60, 119 and 120. At frame 119 the clock still reads 1234 + 119 / 60 =
    // 1235, one frame before it steps to 1236.
    const std::pair<int, std::int64_t> checks[] = {{0, 1234}, {59, 1234}, {1, 1235}, {59, 1235}, {1, 1236}};
    for (const auto& [frames, expected] : checks) {
        for (int i = 0; i < frames; ++i) sync();
        EXPECT_EQ(calendarTime(), expected) << "frame " << frameCount();
    }
}

TEST(HeadlessRun, ProcessorClockIsFramesTimes16667PlusEarlierReads) {
    configure(headless());
    EXPECT_EQ(processorClock(), 0u);
    EXPECT_EQ(processorClock(), 1u);
    sync();
    sync();
    // Two reads came before this one, and each moved the clock on by one: 33334 + 2 = 33336.
    EXPECT_EQ(processorClock(), 2u * 16667u + 2u);
    // Enough frames to carry the clock past 2^32: the next read expects 5000133337 - 4294967296 =
    // 705166041.
    for (int i = 0; i < 300000; ++i) sync();
    // 300002 frames: 300002 * 16667 + 3 = 5000133337, which wraps at 32 bits.
    EXPECT_EQ(processorClock(), static_cast<std::uint32_t>(5000133337ULL));
    configure(headless());  // the read count starts again too
    EXPECT_EQ(processorClock(), 0u);
}

TEST(HeadlessRun, MemoryFiguresAreFixed) {
    configure(headless());
    const MemoryStatus status = memoryStatus();
    // Both figures are 24 MiB: 24 * 1024 * 1024 = 25165824.
    EXPECT_EQ(status.maxAvailable, 25165824);
    EXPECT_EQ(status.maxBlock, 25165824);
}

TEST(HeadlessRun, ShotsWriteThePictureOfTheirFrame) {
    ScratchDir scratch;
    KitOptions options = headless();
    // A frame's picture is what has been drawn when the sync that ends it comes, so the green
    // clear after the first sync belongs to frame 1 and the blue one to frame 2.
    options.shots = {{1, "one.png"}, {2, "two.png"}};
    configure(options);
    initGraphics();
    clearScreen(0xff0000ff);
    sync();  // presents frame 0: no shot
    clearScreen(0xff00ff00);
    sync();  // frame 1
    clearScreen(0xffff0000);
    sync();  // frame 2
    // The pictures are loaded only after the third sync, because that is the one that presents
    // frame 2.
    Image* one = loadImage("one.png");
    Image* two = loadImage("two.png");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->width, ScreenWidth);
    EXPECT_EQ(one->height, ScreenHeight);
    EXPECT_EQ(one->pixels[0], 0xff00ff00u);
    EXPECT_EQ(two->pixels[ScreenWidth * ScreenHeight - 1], 0xffff0000u);
}

}  // namespace
