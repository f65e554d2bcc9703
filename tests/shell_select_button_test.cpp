// SELECT means nothing on any screen or layer: a run that presses it on
// every other frame draws the same pictures, writes the same trace and ends
// in the same game as the run without it (behaviour choice 135).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "opponent/computer_seat.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"

using namespace shell_testing;

namespace {

using kit::BtnCircle, kit::BtnCross, kit::BtnDown, kit::BtnL, kit::BtnLeft, kit::BtnR, kit::BtnRight, kit::BtnSquare,
    kit::BtnStart, kit::BtnTriangle, kit::BtnUp;

// A route over the title's pages, the options, a game of a person and a
// computer (the board, the rack panel, the pause overlay, the computer's
// turn) and back to the title: each entry is held for a frame and let go
// for one, a 0 entry is a frame of nothing.
const std::vector<std::uint32_t> Route = {
    0,
    0,
    BtnDown,
    BtnCross,
    BtnDown,
    BtnDown,
    BtnCircle,  // the rules
    BtnDown,
    BtnCross,
    BtnDown,
    BtnLeft,
    BtnRight,
    BtnLeft,
    BtnCircle,  // the options
    BtnUp,
    BtnUp,
    BtnCross,
    BtnDown,
    BtnUp,
    BtnCross,
    0,  // the mode menu
    BtnRight,
    BtnDown,
    BtnR,
    BtnR | BtnRight,
    BtnR | BtnSquare,
    BtnR | BtnCross,  // the board, the rack
    BtnR | BtnTriangle,
    BtnR | BtnCross,
    BtnL | BtnUp,
    BtnL | BtnRight,  // the swap, the jokers
    BtnTriangle,
    BtnLeft,
    BtnUp,
    BtnCross,
    BtnCircle,  // a move refused
    BtnStart,
    BtnDown,
    BtnUp,
    BtnStart,  // the pause overlay
    BtnR | BtnCircle,
    BtnR | BtnDown,
    BtnR | BtnCircle,
    BtnR | BtnTriangle,  // the exchange
    BtnSquare,
    BtnCross,
    BtnR | BtnLeft,
    BtnR | BtnSquare,
    BtnCross,  // the computer's turn
};

struct RunRecord {
    std::vector<std::uint64_t> pictures;  // a hash of each frame's picture
    std::string trace;
    Game game;
    Screens screens;
    std::set<int> layers;  // the screens and layers the run went through
};

std::uint64_t pictureHash(const std::uint32_t* pixels) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < kit::ScreenWidth * kit::ScreenHeight; ++i) hash = (hash ^ pixels[i]) * 1099511628211ull;
    return hash;
}

class SelectButton : public HeadlessGameTest {
protected:
    // The route, with SELECT added to every other frame when `select`, then
    // frames of nothing while the computer plays, then the pause menu's way
    // back to the title.
    RunRecord play(bool select) {
        startHeadlessKit();
        playComputerSeats();
        RunRecord run;
        testing_support::CapturedStream out(1);
        long frame = 0;
        auto one = [&](std::uint32_t mask) {
            if (select && frame % 2 == 1) mask |= kit::BtnSelect;
            frameWith(mask);
            ++frame;
            run.pictures.push_back(pictureHash(kit::canvasPixels()));
            run.layers.insert(screens.screenState * 100 + screens.menuPage * 10 + screens.paused * 5 +
                              screens.rackMode);
        };
        for (std::uint32_t mask : Route) {
            one(mask);
            one(0);
        }
        for (int f = 0; f < 400; ++f) one(0);
        for (std::uint32_t mask : {static_cast<std::uint32_t>(BtnStart), static_cast<std::uint32_t>(BtnCircle), 0u}) {
            one(mask);
            one(0);
        }
        run.trace = out.text();
        run.game = currentGame;
        run.screens = screens;
        return run;
    }
};

TEST_F(SelectButton, PressingItOnEveryScreenChangesNothing) {
    const RunRecord without = play(false);
    // The route reaches what it means to: the rules, the options, the mode
    // menu, the board, the rack panel, the pause overlay, a computer's move.
    for (int layer : {120, 130, 110, 300, 301, 305}) EXPECT_EQ(without.layers.count(layer), 1u) << layer;
    EXPECT_GE(without.game.turnCount, 2);
    EXPECT_EQ(without.screens.screenState, ScreenTitle);

    const RunRecord with = play(true);
    EXPECT_EQ(with.trace, without.trace);
    EXPECT_TRUE(with.game == without.game);
    EXPECT_TRUE(with.screens == without.screens);
    ASSERT_EQ(with.pictures.size(), without.pictures.size());
    for (std::size_t f = 0; f < with.pictures.size(); ++f) ASSERT_EQ(with.pictures[f], without.pictures[f]) << f;
}

}  // namespace
