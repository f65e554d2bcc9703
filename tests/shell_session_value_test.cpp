// The program is a value: a Session of its own plays the same game as the
// tests' one, frame for frame, while the other is still there; a Session
// reset in the middle of a game is a fresh one.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "opponent/computer_turn.h"
#include "opponent/turn_pacing.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/session.h"
#include "shell/session_language.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_support.h"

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

// Into a game whose first seat the computer plays, then long enough for its
// turn to be under way.
std::vector<std::uint32_t> computerOpensButtons() {
    std::vector<std::uint32_t> buttons = {0, 0, kit::BtnCross, 0, kit::BtnCross, 0};
    buttons.resize(buttons.size() + ThinkFrames + RackLeadFrames + 8, 0);
    return buttons;
}

// The buttons through `session`, from a fresh kit: what it holds after each
// frame. With `computerOpens` the computer plays the first seat.
Played play(Session& session, const std::vector<std::uint32_t>& buttons = Buttons, bool computerOpens = false) {
    startHeadlessKit();
    loadStartupResources(session);
    session.game.seatKinds[0] = computerOpens ? SeatComputer : SeatPerson;
    session.game.seatKinds[1] = SeatPerson;
    session.computerOpponent = computerOpens;
    Played played;
    testing_support::QuietStdout quiet;
    for (std::uint32_t mask : buttons) {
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

// Each Session plays its own computer's turn: a second one, played while the
// first's turn is under way, plays the same frames as the first did and
// leaves the first's turn where it was.
TEST_F(SessionValue, TwoSessionsEachPlayTheirOwnComputerTurn) {
    const std::vector<std::uint32_t> buttons = computerOpensButtons();
    Session first;
    const Played one = play(first, buttons, true);
    ASSERT_EQ(first.screens.screenState, ScreenGame);
    ASSERT_EQ(first.computer.phase, ComputerTurnPhase::Playing) << "the computer's turn is under way";
    struct TurnSeen {
        ComputerTurnPhase phase;
        long frames;
        std::size_t next;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> presses;  // held, pressed
    };
    const auto seen = [](const ComputerTurn& turn) {
        TurnSeen now{turn.phase, turn.frames, turn.next, {}};
        for (const SeatButtons& buttons : turn.script) now.presses.emplace_back(buttons.held, buttons.pressed);
        return now;
    };
    const TurnSeen before = seen(first.computer);
    ASSERT_FALSE(before.presses.empty());

    Session second;
    const Played two = play(second, buttons, true);
    ASSERT_EQ(one.games.size(), two.games.size());
    for (std::size_t f = 0; f < one.games.size(); ++f) {
        EXPECT_TRUE(one.games[f] == two.games[f]) << "frame " << f;
        EXPECT_TRUE(one.screens[f] == two.screens[f]) << "frame " << f;
    }
    for (const Session* session : {&second, &first}) {
        // The second's turn is where the first's was; the first's is as it was.
        const TurnSeen now = seen(session->computer);
        EXPECT_EQ(now.phase, before.phase);
        EXPECT_EQ(now.frames, before.frames);
        EXPECT_EQ(now.next, before.next);
        EXPECT_EQ(now.presses, before.presses);
    }
    EXPECT_TRUE(first.game == one.games.back());
    ASSERT_NE(first.opponentLanguage.full, nullptr);
    ASSERT_NE(second.opponentLanguage.full, nullptr);
    EXPECT_EQ(first.opponentLanguage.full->edges, second.opponentLanguage.full->edges);
}

// A language switch gives the Session the computer's data of the language
// loaded: its leave table read then, no index until one is needed; a copy
// taken before keeps the other language's.
TEST_F(SessionValue, ALanguageSwitchGivesTheComputerTheLanguageLoaded) {
    testing_support::writeFile("sys/lang/lve.eng", "exchange 1.25\n");
    Session session;
    testing_support::QuietStdout quiet;
    loadStartupResources(session);
    ASSERT_EQ(session.game.language, 0);
    EXPECT_EQ(session.opponentLanguage.language, 0);
    fullLexicon(session.opponentLanguage);
    const OpponentLanguage before = session.opponentLanguage;
    switchSessionLanguage(session, 1);
    EXPECT_EQ(session.game.language, 1);
    EXPECT_EQ(session.opponentLanguage.language, 1);
    EXPECT_EQ(session.opponentLanguage.leave.exchange, 125);
    EXPECT_EQ(session.opponentLanguage.full, nullptr);
    EXPECT_EQ(before.language, 0);
    EXPECT_EQ(before.leave.exchange, 0);
    EXPECT_NE(before.full, nullptr);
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
    EXPECT_EQ(played.computer.phase, ComputerTurnPhase::Idle);
    EXPECT_EQ(played.opponentLanguage.full, nullptr);
    // And it plays as the first game did.
    Session again;
    const Played first = play(again);
    const Played second = play(played);
    EXPECT_TRUE(first.games.back() == second.games.back());
    EXPECT_TRUE(first.screens.back() == second.screens.back());
}

}  // namespace
