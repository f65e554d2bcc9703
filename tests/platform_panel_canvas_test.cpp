// The companion panel's canvas: drawing between beginPanelDrawing() and
// endPanelDrawing() lands on the panel, clipped at its edges, and never on
// the game's screen; the panel is shown only when the shell says so.
#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/headless_canvas.h"

namespace {

using namespace kit;
using platform_testing::screenAt;

constexpr std::uint32_t Green = 0xff00ff00;
constexpr std::uint32_t Red = 0xff0000ff;
constexpr std::uint32_t Blue = 0xffff0000;

class PanelCanvas : public platform_testing::HeadlessCanvas {
protected:
    void TearDown() override { endPanelDrawing(); }
    static std::uint32_t panelAt(int x, int y) { return panelPixels()[y * PanelWidth + x]; }
};

TEST_F(PanelCanvas, DrawingBetweenBeginAndEndLandsOnThePanelOnly) {
    clearScreen(Green);
    beginPanelDrawing();
    EXPECT_TRUE(drawingPanel());
    clearScreen(Blue);
    fillRect(10, 10, 20, 20, Red);
    Image dot;
    dot.width = dot.height = 2;
    dot.pixels.assign(4, Red);
    dot.x = PanelWidth - 2;
    dot.y = PanelHeight - 2;
    drawImage(dot);
    endPanelDrawing();
    EXPECT_FALSE(drawingPanel());

    EXPECT_EQ(panelAt(0, 0), Blue);
    EXPECT_EQ(panelAt(10, 10), Red);
    EXPECT_EQ(panelAt(19, 19), Red);
    EXPECT_EQ(panelAt(20, 20), Blue);
    EXPECT_EQ(panelAt(PanelWidth - 1, PanelHeight - 1), Red);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(screenAt(x, y), Green) << x << "," << y;

    // After the end the screen is drawn on again.
    fillRect(0, 0, 1, 1, Red);
    EXPECT_EQ(screenAt(0, 0), Red);
    EXPECT_EQ(panelAt(0, 0), Blue);
}

// Rectangles and text that run past the panel's edges are cut there: the
// panel is narrower than the screen, so a row must not run into the next.
TEST_F(PanelCanvas, DrawingIsClippedAtThePanelsEdges) {
    beginPanelDrawing();
    clearScreen(Blue);
    fillRect(PanelWidth - 5, 3, PanelWidth + 200, 4, Red);  // past the right edge
    fillRect(-50, PanelHeight - 1, 3, PanelHeight + 40, Red);
    Font* font = loadFont("flash0:/font/ltn0.pgf");
    ASSERT_NE(font, nullptr);
    setFontStyle(font, 0.95f, 0xffffffff, 0xff000000);
    setCurrentFont(font);
    drawText(PanelWidth - 8, 40, "WWWWWWWW");
    endPanelDrawing();
    EXPECT_EQ(panelAt(PanelWidth - 1, 3), Red);
    EXPECT_EQ(panelAt(0, 4), Blue) << "the rectangle ran into the next row";
    EXPECT_EQ(panelAt(2, PanelHeight - 1), Red);
    for (int y = 38; y < 60; ++y) EXPECT_EQ(panelAt(0, y), Blue) << "text wrapped round to the left edge, row " << y;
}

TEST_F(PanelCanvas, ShownOnlyWhenTheShellSaysSoAndHiddenAgainByANewRun) {
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(shownPanelPixels(), nullptr);
    setPanelShown(true);
    EXPECT_EQ(shownPanelPixels(), panelPixels());
    KitOptions options;
    options.headless = true;
    configure(options);
    EXPECT_FALSE(panelShown());
}

// The desk keys come through the raw mask beside the buttons: newly down
// once, never repeated, and never seen in the game's masks.
TEST(DeskKeys, NewlyDownOnceAndNeverInTheGamesMasks) {
    struct Read {
        std::uint32_t raw;
        std::uint32_t held, pressed, desk;
    };
    const Read reads[] = {
        {DeskPanel, 0, 0, DeskPanel},
        {DeskPanel, 0, 0, 0},                              // still down: not again
        {DeskPanel | BtnUp, BtnUp, BtnUp, 0},              // a button beside it
        {BtnUp | DeskWordCheck, BtnUp, 0, DeskWordCheck},  // no button change for the game
        {BtnUp | DeskWordCheck | DeskUnseen, BtnUp, 0, DeskUnseen},
        {0, 0, 0, 0},
        {DeskPanel | BtnHome, 0, 0, DeskPanel},  // HOME hides the buttons, not the desk keys
    };
    KeyRepeat repeat;
    int index = 0;
    for (const Read& read : reads) {
        const KeyState state = nextKeyState(repeat, read.raw);
        EXPECT_EQ(state.held, read.held) << "read " << index;
        EXPECT_EQ(state.pressed, read.pressed) << "read " << index;
        EXPECT_EQ(state.desk, read.desk) << "read " << index;
        ++index;
    }
}

// A held button repeats as if no desk key had come and gone.
TEST(DeskKeys, LeaveTheRepeatCountAlone) {
    KeyRepeat plain, withDesk;
    for (int read = 0; read < 30; ++read) {
        const std::uint32_t desk = (read % 3 == 0) ? DeskPanel : 0u;
        EXPECT_EQ(nextKeyState(withDesk, BtnUp | desk).pressed, nextKeyState(plain, BtnUp).pressed) << "read " << read;
    }
}

}  // namespace
