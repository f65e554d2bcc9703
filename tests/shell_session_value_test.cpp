// The program is a value: a Session of its own plays the same game as the
// tests' one, frame for frame, while the other is still there, its turns'
// followers included; a Session reset in the middle of a game is a fresh
// one, its kept game, history and clocks too.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/timed_rules.h"
#include "opponent/computer_turn.h"
#include "opponent/turn_pacing.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/keeping/game_keeping.h"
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
    std::vector<std::string> histories;
};

// The panel's history as text: who moved, what and for how much.
std::string historyText(const GameHistory& history) {
    std::string text = std::to_string(history.gameNumber) + " refusals " + std::to_string(history.refusals) + ":";
    for (const HistoryEntry& entry : history.entries)
        text += " " + std::to_string(entry.seat) + (entry.exchange ? "x" : "m") + std::to_string(entry.total);
    return text;
}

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
        played.histories.push_back(historyText(session.history));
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
        EXPECT_EQ(one.histories[f], two.histories[f]) << "frame " << f;
    }
    // Each followed its own turns: the refused CROSS and the exchange.
    EXPECT_EQ(first.history.refusals, 1);
    ASSERT_EQ(first.history.entries.size(), 1u);
    EXPECT_TRUE(first.history.entries[0].exchange);
    EXPECT_EQ(historyText(first.history), one.histories.back());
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
        EXPECT_EQ(one.histories[f], two.histories[f]) << "frame " << f;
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

// A temporary folder of the machine's, not the current one: the game
// folder stays where the kit loads from.
struct TemporaryFolder {
    std::string path;
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexitura-session-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// What follows the turns is the Session's too: a game kept in a state
// folder, its history and a timed game's clocks go with a reset, and the
// folder's lock with them, so a fresh Session may take the folder again.
TEST_F(SessionValue, AFreshSessionHoldsNoKeptGameHistoryOrClockAndLetsTheFolderGo) {
    const TemporaryFolder scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string folder = scratch.path + "/state";
    Session played;
    setKeepingFolder(played.keeping, folder);
    readKeptGameAtStart(played.keeping);
    ASSERT_GE(played.keeping.claim.lock, 0) << played.keeping.claim.refusal;
    play(played);
    startTimedGame(played.timed, 5);
    ASSERT_EQ(played.history.entries.size(), 1u);
    EXPECT_TRUE(played.keeping.liveIsKept) << "the exchange was the game's first turn";
    {
        // Another Session meanwhile finds the folder taken.
        Session beside;
        setKeepingFolder(beside.keeping, folder);
        readKeptGameAtStart(beside.keeping);
        EXPECT_FALSE(beside.keeping.claim.refusal.empty());
        EXPECT_TRUE(beside.keeping.folder.empty()) << "a refused folder keeps nothing";
    }

    played = Session{};
    EXPECT_TRUE(played.history.entries.empty());
    EXPECT_EQ(played.history.gameNumber, 0);
    EXPECT_TRUE(played.keeping.folder.empty());
    EXPECT_FALSE(keptGameWaiting(played.keeping));
    EXPECT_FALSE(played.keeping.liveIsKept);
    EXPECT_FALSE(played.timed.active);
    EXPECT_TRUE(played.desk.path.empty());

    // The lock went with the old Session's keeping.
    Session again;
    setKeepingFolder(again.keeping, folder);
    readKeptGameAtStart(again.keeping);
    EXPECT_TRUE(again.keeping.claim.refusal.empty()) << again.keeping.claim.refusal;
    EXPECT_GE(again.keeping.claim.lock, 0);
}

}  // namespace
