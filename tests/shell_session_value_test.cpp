// The program is a value: a Session of its own plays the same game as the
// tests' one, frame for frame, while the other is still there; a Session
// reset in the middle of a game is a fresh one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/session.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_fixture.h"

using namespace shell_testing;

namespace {

// Into a game of two people, then moves of the rack and the board, a
// refused CROSS, the pause overlay and back.
const std::vector<std::uint32_t> Buttons = {0,
                                            0,
                                            kit::BtnCross,
                                            0,
                                            kit::BtnCross,
                                            0,
                                            kit::BtnR | kit::BtnRight,
                                            kit::BtnR,
                                            kit::BtnR | kit::BtnSquare,
                                            0,
                                            kit::BtnDown,
                                            0,
                                            kit::BtnRight,
                                            0,
                                            kit::BtnCross,
                                            0,
                                            kit::BtnStart,
                                            0,
                                            kit::BtnStart,
                                            0,
                                            kit::BtnR | kit::BtnTriangle,
                                            0,
                                            kit::BtnLeft,
                                            0};

struct Played {
    std::vector<Game> games;
    std::vector<Screens> screens;
};

// The buttons through `session`, from a fresh kit: what it holds after each frame.
Played play(Session& session) {
    startHeadlessKit();
    loadStartupResources(session);
    session.game.seatKinds[1] = SeatPerson;
    Played played;
    testing_support::QuietStdout quiet;
    for (std::uint32_t mask : Buttons) {
        holdNow(mask);
        runFrame(session);
        played.games.push_back(session.game);
        played.screens.push_back(session.screens);
    }
    return played;
}

class SessionValue : public HeadlessGameTest {};

TEST_F(SessionValue, TwoSessionsPlayTheSameGameFrameByFrame) {
    Session first;
    const Played one = play(first);
    ASSERT_EQ(first.screens.screenState, ScreenGame);
    ASSERT_GE(first.game.turnCount, 1) << "the exchange passed the turn";
    // A second Session while the first is still there, the same buttons
    // and the same clocks: every frame the same.
    Session second;
    const Played two = play(second);
    ASSERT_EQ(one.games.size(), two.games.size());
    for (std::size_t f = 0; f < one.games.size(); ++f) {
        EXPECT_TRUE(one.games[f] == two.games[f]) << "frame " << f;
        EXPECT_TRUE(one.screens[f] == two.screens[f]) << "frame " << f;
    }
    // The first was not touched by the second's frames.
    EXPECT_TRUE(first.game == one.games.back());
    EXPECT_TRUE(first.screens == one.screens.back());
}

TEST_F(SessionValue, AResetInTheMiddleOfAGameIsAFreshSession) {
    Session played;
    play(played);
    ASSERT_EQ(played.screens.screenState, ScreenGame);
    played = Session{};
    const Session fresh;
    EXPECT_TRUE(played.game == fresh.game);
    EXPECT_TRUE(played.screens == fresh.screens);
    EXPECT_FALSE(played.hint.asked);
    EXPECT_TRUE(played.panel.drawnView == fresh.panel.drawnView);
    EXPECT_EQ(played.replay.steps.size(), 0u);
    // And it plays as the first game did.
    Session again;
    const Played first = play(again);
    const Played second = play(played);
    EXPECT_TRUE(first.games.back() == second.games.back());
    EXPECT_TRUE(first.screens.back() == second.screens.back());
}

}  // namespace
