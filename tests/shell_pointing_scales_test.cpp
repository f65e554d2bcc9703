// A click lands on the square and the rack tile under it at every scale of
// the window, with the companion panel shown beside or below the picture
// and hidden: the window's point as the window system hands it over (its
// logical picture scaled to fit, centred between bars), to the logical
// picture's pixel, to the screen or the panel (platform/window_scale.h), to
// what lies there (shell/panel/pointing.h), to the game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/kit.h"
#include "platform/window_scale.h"
#include "shell/panel/panel_view.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;
using kit::detail::PanelPlace;

namespace {

constexpr int SquarePixels = 30;

// A window of `width` x `height` showing the logical picture scaled to fit
// (a whole scale or not) and centred.
struct Window {
    int width, height;
    int logicalWidth, logicalHeight;
    double scale() const {
        return std::min(static_cast<double>(width) / logicalWidth, static_cast<double>(height) / logicalHeight);
    }
    double left() const { return (width - logicalWidth * scale()) / 2; }
    double top() const { return (height - logicalHeight * scale()) / 2; }
    // The window's pixel that shows the logical pixel (x, y), at its middle.
    void windowPoint(int x, int y, int& wx, int& wy) const {
        wx = static_cast<int>(std::floor(left() + (x + 0.5) * scale()));
        wy = static_cast<int>(std::floor(top() + (y + 0.5) * scale()));
    }
    // The logical pixel the window system gives for a window's pixel.
    void logicalPoint(int wx, int wy, int& x, int& y) const {
        x = static_cast<int>(std::floor((wx + 0.5 - left()) / scale()));
        y = static_cast<int>(std::floor((wy + 0.5 - top()) / scale()));
    }
};

class PointingScales : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        currentGame.seatKinds[0] = SeatPerson;
        currentGame.seatKinds[1] = SeatPerson;
        currentGame.playerCount = 2;
        screens.screenState = ScreenStarting;
        {
            testing_support::QuietStdout quiet;  // the new game's trace
            frameWith(0);
        }
        ASSERT_EQ(screens.screenState, ScreenGame);
        std::memcpy(currentGame.seats[0].rack, "CASABDEF", RackSize);
        currentGame.seats[0].rackCount = RackSize;
    }
    void TearDown() override {
        kit::setPanelShown(false);
        HeadlessGameTest::TearDown();
    }

    // A press and a release at the window's pixel that shows logical (x, y).
    static void click(const Window& window, bool panelShown, PanelPlace place, int x, int y) {
        int wx = 0, wy = 0, lx = 0, ly = 0;
        window.windowPoint(x, y, wx, wy);
        window.logicalPoint(wx, wy, lx, ly);
        kit::detail::PointerPlace where;
        kit::DeskInput input;
        if (kit::detail::pointerPlace(lx, ly, panelShown, place, where)) {
            for (const auto kind : {kit::PointerEvent::Kind::Press, kit::PointerEvent::Kind::Release})
                input.pointer.push_back({kind, where.onPanel, where.x, where.y, 0});
        }
        frameWithDesk(input);
    }
};

TEST_F(PointingScales, AClickTakesTheSquareAndTheRackTileUnderItAtEveryScale) {
    struct Layout {
        const char* name;
        bool panelShown;
        PanelPlace place;
    };
    const Layout layouts[] = {{"hidden", false, PanelPlace::Beside},
                              {"beside", true, PanelPlace::Beside},
                              {"below", true, PanelPlace::Below}};
    // Whole scales, a scale between two, and windows of other shapes (bars
    // on the sides or above and below).
    const struct {
        double factor;
        int extraWidth, extraHeight;
    } windows[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1.5, 0, 0}, {2, 301, 0}, {2, 0, 157}, {2.37, 13, 40}};
    for (const Layout& layout : layouts) {
        kit::setPanelShown(layout.panelShown);
        frameWith(0);
        const kit::detail::PanelLayout whole = kit::detail::panelLayout(layout.place);
        const int logicalWidth = layout.panelShown ? whole.width : kit::ScreenWidth;
        const int logicalHeight = layout.panelShown ? whole.height : kit::ScreenHeight;
        for (const auto& w : windows) {
            const Window window{static_cast<int>(logicalWidth * w.factor) + w.extraWidth,
                                static_cast<int>(logicalHeight * w.factor) + w.extraHeight, logicalWidth,
                                logicalHeight};
            SCOPED_TRACE(std::string(layout.name) + " in " + std::to_string(window.width) + "x" +
                         std::to_string(window.height));
            // Squares of the screen's view, its corners included.
            for (const auto& [row, col] : {std::pair{4, 7}, std::pair{0, 0}, std::pair{8, 15}, std::pair{2, 11}}) {
                click(window, layout.panelShown, layout.place, col * SquarePixels + 1, row * SquarePixels + 28);
                EXPECT_EQ(screens.cursorRow, row) << row << "," << col;
                EXPECT_EQ(screens.cursorCol, col) << row << "," << col;
            }
            if (!layout.panelShown) {
                // Where the panel would be, nothing: the cursor stays.
                click(window, false, layout.place, whole.panelX + 100, whole.panelY + 100);
                EXPECT_EQ(screens.cursorRow, 2);
                continue;
            }
            // A rack tile of the panel: the move's word is that tile's letter.
            for (const int position : {2, 5}) {
                const PanelSpot* tile = nullptr;
                for (const PanelSpot& spot : testSession.panel.drawnView.spots)
                    if (spot.kind == PanelSpot::Kind::RackTile && spot.rackPosition == position) tile = &spot;
                ASSERT_NE(tile, nullptr) << position;
                const char letter = static_cast<char>(currentGame.seats[0].rack[position]);
                click(window, true, layout.place, whole.panelX + tile->x1 - 2, whole.panelY + tile->y0 + 1);
                EXPECT_EQ(testSession.moveEntry.line.word, std::string(1, letter)) << position;
                // The same tile again takes its letter back.
                const PanelSpot* laid = nullptr;
                for (const PanelSpot& spot : testSession.panel.drawnView.spots)
                    if (spot.kind == PanelSpot::Kind::RackTile && spot.rackPosition == 0) laid = &spot;
                ASSERT_NE(laid, nullptr);
                click(window, true, layout.place, whole.panelX + laid->x0 + 1, whole.panelY + laid->y1 - 2);
                EXPECT_EQ(testSession.moveEntry.line.word, "") << position;
            }
        }
    }
}

}  // namespace
