// The buttons the game sees from a sequence of raw held masks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host.h"
#include "platform/kit.h"

namespace {

using namespace kit;

struct Read {
    std::uint32_t raw;
    std::uint32_t held;
    std::uint32_t pressed;
};

// Holds `raw` for `count` reads, expecting `pressed` on the listed reads only.
void holdFor(std::vector<Read>& reads, std::uint32_t raw, int count, const std::vector<int>& pressedAt,
             std::uint32_t pressed, std::uint32_t held) {
    for (int i = 0; i < count; ++i) {
        bool due = false;
        for (int at : pressedAt) due = due || at == i;
        reads.push_back({raw, held, due ? pressed : 0});
    }
}

void expectReads(const std::vector<Read>& reads, KeyRepeat repeat = KeyRepeat{}) {
    for (std::size_t i = 0; i < reads.size(); ++i) {
        const KeyState state = nextKeyState(repeat, reads[i].raw);
        EXPECT_EQ(state.held, reads[i].held) << "read " << i;
        EXPECT_EQ(state.pressed, reads[i].pressed) << "read " << i;
    }
}

TEST(KeyRepeat, DownHeldRepeatsTwelveThenEverySix) {
    std::vector<Read> reads;
    holdFor(reads, BtnDown, 40, {0, 12, 18, 24, 30, 36}, BtnDown, BtnDown);
    expectReads(reads);
}

TEST(KeyRepeat, EveryRepeatingButtonRepeats) {
    for (std::uint32_t button : {BtnUp, BtnRight, BtnDown, BtnLeft, BtnL, BtnR}) {
        std::vector<Read> reads;
        holdFor(reads, button, 19, {0, 12, 18}, button, button);
        expectReads(reads);
    }
}

TEST(KeyRepeat, FaceButtonsStartAndSelectNeverRepeat) {
    for (std::uint32_t button : {BtnCross, BtnCircle, BtnSquare, BtnTriangle, BtnStart, BtnSelect}) {
        std::vector<Read> reads;
        holdFor(reads, button, 40, {0}, button, button);
        expectReads(reads);
    }
}

TEST(KeyRepeat, AnyChangeOfTheHeldSetRestartsTheCount) {
    std::vector<Read> reads;
    holdFor(reads, BtnDown, 10, {0}, BtnDown, BtnDown);
    // CROSS joins at read 10: only CROSS is new, and DOWN's count starts again.
    holdFor(reads, BtnDown | BtnCross, 13, {0}, BtnCross, BtnDown | BtnCross);
    reads[22].pressed = BtnDown;  // 12 reads after the change, DOWN alone repeats
    // CROSS lets go: nothing new, the count restarts once more.
    holdFor(reads, BtnDown, 13, {12}, BtnDown, BtnDown);
    expectReads(reads);
}

TEST(KeyRepeat, ReleaseAndPressAgainIsANewPress) {
    expectReads({{BtnLeft, BtnLeft, BtnLeft}, {0, 0, 0}, {BtnLeft, BtnLeft, BtnLeft}, {BtnLeft, BtnLeft, 0}});
}

TEST(KeyRepeat, HomeHidesEveryButton) {
    expectReads({
        {BtnCross | BtnHome, 0, 0},
        {BtnCross | BtnHome, 0, 0},
        {BtnCross, BtnCross, BtnCross},  // HOME let go: CROSS reads as newly down
        {BtnHome, 0, 0},
        {0, 0, 0},
    });
}

TEST(KeyRepeat, UnknownBitsAreNotButtons) { expectReads({{0x4 | 0x800 | 0x100000, 0, 0}}); }

TEST(KeyRepeat, ChosenMaskAndTimingApply) {
    KeyRepeat repeat;
    repeat.repeatMask = BtnCross;
    repeat.firstDelay = 2;
    repeat.interval = 3;
    std::vector<Read> reads;
    holdFor(reads, BtnCross | BtnUp, 9, {2, 5, 8}, BtnCross, BtnCross | BtnUp);
    reads[0].pressed = BtnCross | BtnUp;
    expectReads(reads, repeat);
}

TEST(KeyRepeat, ZeroIntervalRepeatsOnlyOnce) {
    KeyRepeat repeat;
    repeat.interval = 0;
    std::vector<Read> reads;
    holdFor(reads, BtnUp, 30, {0, 12}, BtnUp, BtnUp);
    expectReads(reads, repeat);
}

// readKeys in a headless run: the script's mask of the current frame.
TEST(ReadKeys, HeadlessReadsTheFramesMaskAndKeepsTheLatest) {
    KitOptions options;
    options.headless = true;
    options.heldAt = [](long frame) -> std::uint32_t { return frame >= 1 ? std::uint32_t{BtnDown} : 0u; };
    configure(options);
    initKit();
    EXPECT_EQ(readKeys().held, 0u);
    syncFrame();
    EXPECT_EQ(readKeys().pressed, static_cast<std::uint32_t>(BtnDown));
    EXPECT_EQ(keys().held, static_cast<std::uint32_t>(BtnDown));
    // A second read in the same frame sees no new press.
    EXPECT_EQ(readKeys().pressed, 0u);

    // configure() starts the key state again.
    configure(options);
    EXPECT_EQ(keys().held, 0u);
}

TEST(ReadKeys, SetKeyAutoRepeatChangesTheTiming) {
    KitOptions options;
    options.headless = true;
    options.heldAt = [](long) -> std::uint32_t { return BtnCross; };
    configure(options);
    setKeyAutoRepeat(BtnCross, 1, 1);
    EXPECT_EQ(readKeys().pressed, static_cast<std::uint32_t>(BtnCross));
    EXPECT_EQ(readKeys().pressed, static_cast<std::uint32_t>(BtnCross));
    EXPECT_EQ(readKeys().pressed, static_cast<std::uint32_t>(BtnCross));
    configure(options);  // back to the standard repeat
    readKeys();
    EXPECT_EQ(readKeys().pressed, 0u);
}

}  // namespace
